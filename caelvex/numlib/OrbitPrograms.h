// Shared pieces of the three orbit programs (PosVel, ClassElements, Improve): their status codes,
// the one-line vector and angle functions and the cosine/sine-to-angle rule.
// The programs take angles in degrees, right ascension in hours, velocities in AU per day / k.
// Source: Bate, Mueller and White, Fundamentals of Astrodynamics (Dover, 1971), ch. 2.
#pragma once

#include "MathConstants.h"

namespace apc {

// Degrees to radians, as the programs convert their angles (to 10 decimals).
const double Q1z = kRadiansPerDegreeTo10Decimals;

// Result of an orbit program. The programs never end the process; the caller shows the text.
enum OrbitStatus {
    OrbitOK = 0,
    OrbitNoConvergence = 1,      // an iteration reached its bound or met a non-finite value
    OrbitTooFewObservations = 2, // fewer than 3 observations
    OrbitTooManyObservations = 3,// more than the tables hold
    OrbitZeroChange = 4,         // a zero change of a state component (PC = 0 or a zero component)
    OrbitSingular = 5,           // the normal equations have no unique solution
    OrbitNoStoredState = 6,      // a further pass without a successful first pass
    OrbitSunUnavailable = 7,     // the Sun's place could not be computed for an observation
    OrbitNotFinite = 8           // a result is not a finite number
};

// Plain-language text of a status, for a message box.
const char* OrbitStatusText(int status);

inline double FNVS2(double a, double b, double c) { return a * a + b * b + c * c; }
double FNMG2(double a, double b, double c);
inline double FNDP2(double a, double b, double c, double d, double e, double f)
{
    return a * d + b * e + c * f;
}
// Arcsine and arccosine written with the arc tangent; the argument is clamped to [-1, 1] so that
// rounding just past 1 never gives a NaN. The arccosine keeps its constant 1.5707963263.
double FNASN2(double x);
double FNACN2(double x);
// Inverse hyperbolic sine.
double FNGSH(double x);

// Angle in [0, 2 pi) of a cosine cx and sine sx, picking the better-conditioned inverse.
// degToRad is the program's own degree factor (180 and 360 degrees are formed with it).
double ArcFromCosSin(double cx, double sx, double degToRad);

}  // namespace apc
