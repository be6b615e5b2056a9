// Central line of a solar eclipse: for one instant, whether and how the Moon's shadow falls on
// the Earth and, while the shadow axis meets the Earth, the geographic position of that point and
// the duration of the central phase there.
// Source: Montenbruck and Pfleger, Astronomy on the Personal Computer, 4th ed. (Springer, 2000),
// ch. 9 (Solar Eclipses).
#pragma once

#include <iosfwd>

#include "APC_VecMat3D.h"

namespace apc {

enum enPhase {
    PhaseNone = 0,
    PhasePartial = 1,
    PhaseAnnularNonCentral = 2,  // the shadow axis misses the Earth
    PhaseTotalNonCentral = 3,
    PhaseAnnularCentral = 4,
    PhaseTotalCentral = 5        // central exactly when the phase is greater than 3
};

// Search window of an eclipse path: the hour moved to the nearest multiple of the step, six
// hours on either side (MJD, UT), the step in days, and ET - UT in seconds. The proposal for
// ET - UT is the program's Delta T model (ETminUT); the prompt goes to out and one answer is read
// from in (the value stays the proposal when in holds no number, as for a program without a
// console). Returns false, writing nothing,
// for a step that is not positive or an hour that is not finite.
bool GetInput(std::istream& in, std::ostream& out, int year, int month, int day, int step_min,
              double hour, double& Mjd_start, double& step, double& Mjd_end, double& ETminUT_sec);

// Situation at the UT instant Mjd_UT; for a central phase also east longitude lambda and geodetic
// latitude phi (radians) of the point on the central line and the duration of the central phase
// (minutes; 0 where the shadow axis met the Earth only at this instant and not 6 s before). For
// every other phase all three are 0.
void Central(double Mjd_UT, double ETminUT_sec, double& lambda, double& phi, double& duration,
             enPhase& phase);

// Point of the shadow axis on the Earth's surface (km; zero vector when not central), unit vector
// of the axis (in coordinates scaled to a spherical Earth), umbra diameter (km; negative for a
// total eclipse) and the phase, at T, Julian centuries of dynamical time since J2000.
void Intersect(double T, Vec3D& r_obs, Vec3D& e, double& D_umbra, enPhase& phase);

}  // namespace apc
