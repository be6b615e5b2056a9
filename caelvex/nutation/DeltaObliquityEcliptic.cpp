#include "DeltaObliquityEcliptic.h"

#include "NutationTerms.h"

#include <cmath>

double delta_epsilon(double JD)
{
    const NutationArguments a = ComputeNutationArguments(JD);
    double sum = 0.0;  // units of 0.0001"
    for (const NutationTerm& term : kNutationTerms) {
        if (term.C == 0.0) {
            continue;  // no part in the obliquity
        }
        sum = sum + (term.C + term.Cdot * a.T) * std::cos(NutationTermArgument(term, a));
    }
    return sum / 36000000.0;
}
