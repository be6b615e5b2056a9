/*
 * Converts the obliquity sum from 0.0001 arcseconds to degrees: 10000 * 3600 = 36000000.
 */
#include "DeltaObliquityEcliptic.h"

#include "NutationSums.h"

double delta_epsilon(double JD)
{
    return NutationSumsAt(JD).obliquity / 36000000.0;
}
