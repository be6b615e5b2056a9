#pragma once

// Geocentric apparent place of the Moon (true equinox of date, no parallax) for a UTC Julian
// day: right ascension in hours [0, 24), declination in degrees. Both outputs are written.
// The UTC Julian day becomes TT with the program's Delta T (CAADynamicalTime::UTC2TT).
// Source: Meeus, Astronomical Algorithms, 2nd ed., ch. 47 (the Moon's longitude and latitude),
// ch. 22 (nutation, true obliquity) and ch. 13 (ecliptic to equatorial).
// Failure: nothing is reported; a NaN or infinite Julian day gives NaN outputs.
void GetLunarRaDecByJulian(double JD, double& RA, double& Dec);
