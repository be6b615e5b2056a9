#pragma once

// Apparent geocentric place of the Sun for a UTC Julian day: right ascension in hours [0, 24),
// declination, apparent ecliptic longitude and latitude and the true obliquity in degrees.
// The precision flag selects the Sun's aberration from the full variation series (true) or the
// constant one (false); it changes the longitude and latitude only. Every output is written.
void GetSolarRaDecByJulian(double JD, bool bHighPrecision, double& RA, double& Dec,
                           double& Lambda, double& Beta, double& Epsilon);
