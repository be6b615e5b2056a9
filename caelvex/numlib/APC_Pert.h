// Series engine of the perturbation theories of the Sun and the planets: sums the rows of one
// (body, perturber) group in multiples of the body's anomaly M and the perturber's anomaly M'.
#pragma once

#include "APC_PlanetTables.h"

namespace apc {

// Sums of a body's series: longitude and latitude in arcseconds, radius in the theory's unit.
struct PertSums {
    double dl = 0.0, dr = 0.0, db = 0.0;
};

// Adds one group's sums to s. The rows use multiples k in kmin..kmax of M (counted from the
// phase, when the theory gives one) and j in jmin..jmax of Mp; |k|, |j| <= 16.
void AddPertGroup(PertSums& s, double T, double M, int kmin, int kmax, double Mp, int jmin,
                  int jmax, const PertRows& rows, double phase = 0.0);

// Mean anomaly 2 pi Frac(a + b T), radians.
double Anomaly(double a, double b, double T);

// Longitude of the final expression, radians:
// 2 pi Frac(lambda0 + M/(2 pi) + ((sigma1 + sigma2 T) T + dl)/1296000), dl in arcseconds.
double Longitude(double lambda0, double M, double sigma1, double sigma2, double T, double dl);

// The group of a whole row array.
template <int N>
PertRows RowsOf(const PertRow (&rows)[N])
{
    return PertRows{rows, N};
}

}  // namespace apc
