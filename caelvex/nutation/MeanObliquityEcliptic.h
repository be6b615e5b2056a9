#pragma once

// Mean obliquity of the ecliptic in degrees for a Julian day (used as given, no time-scale
// change): the degree-10 polynomial in U = (JD - 2451545.0) / 3652500, units of 10,000 Julian
// years from J2000.0. No range limit; a NaN or infinite JD gives NaN.
// Source: Laskar's polynomial, Meeus, Astronomical Algorithms, 2nd ed., ch. 22 (eq. 22.3).
double epsilon_mean(double JD);
