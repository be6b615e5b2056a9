#pragma once

// Nutation in longitude (delta psi) in degrees for a Julian day (used as given): the sine part of
// the 63-term IAU 1980 series. A NaN or infinite JD gives NaN.
// Source: Meeus, Astronomical Algorithms, 2nd ed., ch. 22 (table 22.A, the IAU 1980 theory).
double delta_psi(double JD);
