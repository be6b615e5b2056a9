#pragma once

// Geocentric apparent place of the Moon (true equinox of date, no parallax) for a UTC Julian
// day: right ascension in hours [0, 24), declination in degrees. Both outputs are written.
void GetLunarRaDecByJulian(double JD, double& RA, double& Dec);
