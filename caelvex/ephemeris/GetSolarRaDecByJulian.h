#pragma once

// Apparent geocentric place of the Sun for a UTC Julian day: right ascension in hours [0, 24),
// declination, apparent ecliptic longitude and latitude and the true obliquity in degrees.
// The precision flag selects the Sun's aberration from the full variation series (true) or the
// constant one (false); it changes the longitude and latitude only. Every output is written.
// The UTC Julian day becomes TT with the program's Delta T (CAADynamicalTime::UTC2TT).
// Source: Meeus, Astronomical Algorithms, 2nd ed., ch. 25 (the Sun's apparent place on VSOP87),
// ch. 22 (nutation, true obliquity) and ch. 13 (ecliptic to equatorial).
// Failure: nothing is reported; a NaN or infinite Julian day gives NaN outputs.
void GetSolarRaDecByJulian(double JD, bool bHighPrecision, double& RA, double& Dec,
                           double& Lambda, double& Beta, double& Epsilon);
