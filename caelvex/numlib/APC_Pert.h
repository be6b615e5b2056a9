// Series engine of the perturbation theories of the Sun and the planets: sums the rows of one
// (body, perturber) group in multiples of the body's anomaly M and the perturber's anomaly M'.
// Source: Montenbruck and Pfleger, Astronomy on the Personal Computer, 4th ed. (Springer, 2000),
// ch. 6 (Planetary Orbits).
// Failure: none; a NaN angle gives NaN sums.
#pragma once

#include "APC_PlanetTables.h"

namespace apc {

// Sums of a body's series: longitude and latitude in arcseconds, radius in the theory's unit.
struct PertSums {
    double dl = 0.0, dr = 0.0, db = 0.0;
};

// The cosines and sines of k M + phase for the multiples k = lo..hi of one angle M (|k| <= 16),
// each from its neighbour nearer k = 0 by the addition theorem. A body's theory sums several
// groups in the same angle: they share one table, extended as far as each group needs.
struct Multiples {
    double cosM, sinM;
    int lo, hi;  // the multiples filled in so far
    double c[33], s[33];  // k at index k + 16
};

// The table of an angle with k = -1..1 filled in (a group may use them beyond its ranges).
Multiples MultiplesOf(double M, double phase = 0.0);

// Adds one group's sums to s. The rows use multiples k in kmin..kmax of the body's anomaly
// (table K) and j in jmin..jmax of the perturber's (table J); the tables are extended to them.
void AddPertGroup(PertSums& s, double T, Multiples& K, int kmin, int kmax, Multiples& J, int jmin, int jmax,
                  const PertRows& rows);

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
