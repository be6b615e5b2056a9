/*
 * Evaluates Venus's place 63.83 seconds after the given Julian day and returns 0.
 */
#include "RAandDecforVenus.h"

#include "GetPlanetRADecByJulian.h"

int RAandDecforVenus(double JD, double* RA, double* Dec)
{
    const double shift = 0.0007387731481481481;  // 63.83 s in days
    GetPlanetRaDecByJulian(JD + shift, Planet::Venus, *RA, *Dec);
    return 0;
}
