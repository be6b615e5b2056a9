// Constants shared by every module of the numerical astronomy library.
// Everything of the library lives in namespace apc: its short names (x, y, z, r, pi, AU, F, ...)
// must not meet the program's own globals or the macros of <windows.h>.
// Source: the constants of Montenbruck and Pfleger, Astronomy on the Personal Computer, 4th ed.
// (Springer, 2000); kGauss is the Gaussian gravitational constant of the IAU (1976) system; R_Earth
// the WGS-84 equatorial radius.
#pragma once

#include "MathConstants.h"

namespace apc {

const double pi = kPi;
const double pi2 = 2 * kPi;
const double Rad = kPi / 180;            // radians per degree
const double Deg = 180 / kPi;            // degrees per radian
const double Arcs = 648000 / kPi;        // arcseconds per radian

const double R_Earth = 6378.137;  // km
const double R_Sun = 696000.0;    // km
const double R_Moon = 1738.0;     // km

const double MJD_J2000 = 51544.5;
const double T_J2000 = 0.0;
const double T_B1950 = -0.500002108;

const double kGauss = 0.01720209895;
const double GM_Sun = kGauss * kGauss;   // AU^3/d^2
const double AU = 149597870.0;           // km
const double c_light = 173.14;           // AU per day

const int APC_MaxFilename = 256;

}  // namespace apc
