// Constants shared by every module of the numerical astronomy library.
// Everything of the library lives in namespace apc: its short names (x, y, z, r, pi, AU, F, ...)
// must not meet the program's own globals or the macros of <windows.h>.
#pragma once

namespace apc {

const double pi = 3.141592653589793;
const double pi2 = 6.283185307179586;
const double Rad = 0.017453292519943295;   // radians per degree
const double Deg = 57.29577951308232;      // degrees per radian
const double Arcs = 206264.80624709636;    // arcseconds per radian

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
