// Geocentric position of the Moon. T: Julian centuries since J2000.
// Source: Montenbruck and Pfleger, Astronomy on the Personal Computer, 4th ed. (Springer, 2000),
// ch. 8 (The Orbit of the Moon: MoonPos, MoonEqu) and ch. 3 (MiniMoon).
// Failure: none; a NaN T gives NaN.
#pragma once

#include "APC_VecMat3D.h"

namespace apc {

// Mean ecliptic and equinox of date, km (polar form valid: longitude, latitude, distance).
Vec3D MoonPos(double T);
// True equator and equinox of date, km.
Vec3D MoonEqu(double T);
// Low-precision right ascension and declination (radians).
void MiniMoon(double T, double& RA, double& Dec);

}  // namespace apc
