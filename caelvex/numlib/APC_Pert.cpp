#include "APC_Pert.h"

#include <cmath>

#include "APC_Const.h"
#include "APC_Math.h"

namespace apc {

namespace {

const int o = 16;  // index of k = 0 in the tables

// Fills the table from its filled multiples outwards to kmin..kmax.
void Extend(Multiples& m, int kmin, int kmax)
{
    int k = m.hi;
    double c = m.c[o + k], s = m.s[o + k];
    for (; k < kmax; k++) {
        AddThe(c, s, m.cosM, m.sinM, c, s);
        m.c[o + k + 1] = c;
        m.s[o + k + 1] = s;
    }
    m.hi = k;
    k = m.lo;
    c = m.c[o + k];
    s = m.s[o + k];
    for (; k > kmin; k--) {
        AddThe(c, s, m.cosM, -m.sinM, c, s);
        m.c[o + k - 1] = c;
        m.s[o + k - 1] = s;
    }
    m.lo = k;
}

}  // namespace

Multiples MultiplesOf(double M, double phase)
{
    Multiples m;
    m.cosM = std::cos(M);
    m.sinM = std::sin(M);
    m.lo = m.hi = 0;
    if (phase == 0.0) {
        m.c[o] = 1.0;
        m.s[o] = 0.0;
    } else {
        m.c[o] = std::cos(phase);
        m.s[o] = std::sin(phase);
    }
    Extend(m, -1, 1);
    return m;
}

// The sums of one group, kept apart from the body's until the group is complete. A row with
// n > 0 takes the previous row's cosine and sine times T.
void AddPertGroup(PertSums& s, double T, Multiples& K, int kmin, int kmax, Multiples& J, int jmin, int jmax,
                  const PertRows& rows)
{
    Extend(K, kmin, kmax);
    Extend(J, jmin, jmax);
    double dl = 0.0, dr = 0.0, db = 0.0;
    double termCos = 0.0, termSin = 0.0;
    for (int i = 0; i < rows.count; i++) {
        const PertRow& w = rows.rows[i];
        if (w.n == 0) {
            AddThe(K.c[o + w.k], K.s[o + w.k], J.c[o + w.j], J.s[o + w.j], termCos, termSin);
        } else {
            termCos *= T;
            termSin *= T;
        }
        dl += w.lc * termCos + w.ls * termSin;
        dr += w.rc * termCos + w.rs * termSin;
        db += w.bc * termCos + w.bs * termSin;
    }
    s.dl += dl;
    s.dr += dr;
    s.db += db;
}

double Anomaly(double a, double b, double T) { return pi2 * Frac(a + b * T); }

double Longitude(double lambda0, double M, double sigma1, double sigma2, double T, double dl)
{
    return pi2 * Frac(lambda0 + M / pi2 + ((sigma1 + sigma2 * T) * T + dl) / 1296000.0);
}

}  // namespace apc
