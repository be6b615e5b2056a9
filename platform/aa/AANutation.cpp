// The layer's nutation is the program's own (delta_psi, delta_epsilon, epsilon_mean, which
// return degrees); here it is only converted to the units of this interface.
#include "AANutation.h"

#include "DeltaObliquityEcliptic.h"
#include "MeanObliquityEcliptic.h"
#include "NutationLongitude.h"

double CAANutation::NutationInLongitude(double JD)
{
    return delta_psi(JD) * 3600;
}

double CAANutation::NutationInObliquity(double JD)
{
    return delta_epsilon(JD) * 3600;
}

double CAANutation::MeanObliquityOfEcliptic(double JD)
{
    return epsilon_mean(JD);
}

double CAANutation::TrueObliquityOfEcliptic(double JD)
{
    return epsilon_mean(JD) + delta_epsilon(JD);
}
