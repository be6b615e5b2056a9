// Heliocentric positions of the planets from analytical perturbation series (mean ecliptic and
// equinox of date, AU) and Keplerian positions from fixed mean elements.
// T: Julian centuries since J2000.
// Source: Montenbruck and Pfleger, Astronomy on the Personal Computer, 4th ed. (Springer, 2000),
// ch. 6 (Planetary Orbits).
// Failure: none; a NaN T gives NaN coordinates.
#pragma once

#include "APC_VecMat3D.h"

namespace apc {

enum PlanetType : int {
    Sun = 0, Mercury = 1, Venus = 2, Earth = 3, Mars = 4,
    Jupiter = 5, Saturn = 6, Uranus = 7, Neptune = 8, Pluto = 9
};

Vec3D MercuryPos(double T);
Vec3D VenusPos(double T);
Vec3D MarsPos(double T);
Vec3D JupiterPos(double T);
Vec3D SaturnPos(double T);
Vec3D UranusPos(double T);
Vec3D NeptunePos(double T);
Vec3D PlutoPos(double T);

// The series of the planet; the Earth is the negated solar vector; Sun and unknown values give 0.
Vec3D PertPosition(PlanetType Planet, double T);

// Two-body heliocentric ecliptic position (AU) and velocity (AU/d) from mean elements of J2000;
// zero vectors for the Sun and for values outside the planets.
void State(PlanetType Planet, double T, Vec3D& r, Vec3D& v);
Vec3D KepPosition(PlanetType Planet, double T);
Vec3D KepVelocity(PlanetType Planet, double T);

}  // namespace apc
