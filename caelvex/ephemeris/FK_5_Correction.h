#pragma once

// Reduction of a position of the VSOP87 theory (dynamical ecliptic and equinox) to the FK5 frame.
// JD a Julian day (used as given); L and B the heliocentric ecliptic longitude and latitude in
// radians. Both return radians, to be added to the angle they correct. The longitude correction
// grows without bound as B nears +-90 degrees (tan B); planets stay far from there.
// Source: Meeus, Astronomical Algorithms, 2nd ed., ch. 32 (eq. 32.3), with L' = L - 1.397 T -
// 0.00031 T^2 degrees, T in Julian centuries from J2000.0.
// Failure: nothing is reported; a NaN or infinite argument gives NaN.

// Correction of the longitude: -0.09033" + 0.03916" (cos L' + sin L') tan B.
double FK_5_deltaLong(double JD, double L, double B);

// Correction of the latitude: 0.03916" (cos L' - sin L'); B is accepted and not used.
double FK_5_deltaLat(double JD, double L, double B);
