// Geocentric position of the Sun. T: Julian centuries since J2000.
// Source: Montenbruck and Pfleger, Astronomy on the Personal Computer, 4th ed. (Springer, 2000):
// SunPos and SunEqu from the perturbation series of the Earth, and MiniSun of ch. 3.
// Failure: none; a NaN T gives NaN.
#pragma once

#include "APC_VecMat3D.h"

namespace apc {

// Mean ecliptic and equinox of date, AU (polar form valid: longitude, latitude, distance).
Vec3D SunPos(double T);
// True equator and equinox of date, AU.
Vec3D SunEqu(double T);
// Low-precision right ascension and declination (radians).
void MiniSun(double T, double& RA, double& Dec);

}  // namespace apc
