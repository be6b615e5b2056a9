#pragma once

// Apparent right ascension and declination of Venus (degrees, as GetPlanetRaDecByJulian gives
// them) for the Julian day JD shifted forward by 63.83 seconds. Returns 0.
int RAandDecforVenus(double JD, double* RA, double* Dec);
