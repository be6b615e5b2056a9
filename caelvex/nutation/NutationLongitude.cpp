#include "NutationLongitude.h"

#include "NutationTerms.h"

#include <cmath>

double delta_psi(double JD)
{
    const NutationArguments a = ComputeNutationArguments(JD);
    double sum = 0.0;  // units of 0.0001"
    for (const NutationTerm& term : kNutationTerms) {
        sum = sum + (term.S + term.Sdot * a.T) * std::sin(NutationTermArgument(term, a));
    }
    return sum / 36000000.0;
}
