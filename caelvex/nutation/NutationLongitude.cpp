/*
 * Converts the longitude sum from 0.0001 arcseconds to degrees, dividing by 36000000.
 */
#include "NutationLongitude.h"

#include "NutationSums.h"

double delta_psi(double JD)
{
    return NutationSumsAt(JD).longitude / 36000000.0;
}
