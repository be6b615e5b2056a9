// Precession and nutation matrices and the rotations between equator and ecliptic.
// T, T1, T2: Julian centuries since J2000. A matrix maps old-frame coordinates r to M r.
// Source: Montenbruck and Pfleger, Astronomy on the Personal Computer, 4th ed. (Springer, 2000),
// ch. 2 (Coordinate Systems: precession of IAU 1976, the leading nutation terms, the obliquity).
// Failure: none; a NaN T gives a matrix of NaN.
#pragma once

#include "APC_VecMat3D.h"

namespace apc {

// Mean ecliptic and equinox of T1 to those of T2.
Mat3D PrecMatrix_Ecl(double T1, double T2);
// Mean equator and equinox of T1 to those of T2 (IAU 1976).
Mat3D PrecMatrix_Equ(double T1, double T2);
// Mean to true equator and equinox of T (leading terms of IAU 1980 nutation).
Mat3D NutMatrix(double T);
Mat3D Equ2EclMatrix(double T);
Mat3D Ecl2EquMatrix(double T);

}  // namespace apc
