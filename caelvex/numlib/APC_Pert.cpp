#include "APC_Pert.h"

#include <cmath>

#include "APC_Const.h"
#include "APC_Math.h"

namespace apc {

namespace {

const int o = 16;           // index offset of the multiple tables
const int dim = 2 * o + 1;  // multiples -16 .. +16

// Sums the rows of one group in the body's anomaly M (with phase phi) and the perturber's
// anomaly M'. Every multiple comes from the addition theorem.
class Pert {
public:
    void Init(double T, double M, int kmin, int kmax, double Mp, int jmin, int jmax, double phi_);
    void Term(int k, int j, int n, double lc, double ls, double rc, double rs, double bc, double bs);
    double dl() const { return dlSum; }
    double dr() const { return drSum; }
    double db() const { return dbSum; }

private:
    double tCent;
    double cosM, sinM;
    double cosK[dim], sinK[dim];
    double cosJ[dim], sinJ[dim];
    double dlSum, dbSum, drSum;
    double termCos, termSin;
};

void Pert::Init(double T, double M, int kmin, int kmax, double Mp, int jmin, int jmax, double phi_)
{
    dlSum = dbSum = drSum = 0.0;
    tCent = T;
    cosM = std::cos(M);
    sinM = std::sin(M);

    cosK[o] = std::cos(phi_);
    sinK[o] = std::sin(phi_);
    for (int k = 0; k < kmax; k++)
        AddThe(cosK[o + k], sinK[o + k], cosM, sinM, cosK[o + k + 1], sinK[o + k + 1]);
    for (int k = 0; k > kmin; k--)
        AddThe(cosK[o + k], sinK[o + k], cosM, -sinM, cosK[o + k - 1], sinK[o + k - 1]);

    cosJ[o] = 1.0;
    sinJ[o] = 0.0;
    cosJ[o + 1] = std::cos(Mp);
    sinJ[o + 1] = std::sin(Mp);
    cosJ[o - 1] = cosJ[o + 1];
    sinJ[o - 1] = -sinJ[o + 1];
    for (int j = 1; j < jmax; j++)
        AddThe(cosJ[o + j], sinJ[o + j], cosJ[o + 1], sinJ[o + 1], cosJ[o + j + 1], sinJ[o + j + 1]);
    for (int j = -1; j > jmin; j--)
        AddThe(cosJ[o + j], sinJ[o + j], cosJ[o - 1], sinJ[o - 1], cosJ[o + j - 1], sinJ[o + j - 1]);
}

void Pert::Term(int k, int j, int n, double lc, double ls, double rc, double rs, double bc, double bs)
{
    if (n == 0) {
        AddThe(cosK[o + k], sinK[o + k], cosJ[o + j], sinJ[o + j], termCos, termSin);
    } else {
        termCos *= tCent;
        termSin *= tCent;
    }
    dlSum += lc * termCos + ls * termSin;
    drSum += rc * termCos + rs * termSin;
    dbSum += bc * termCos + bs * termSin;
}

}  // namespace

// A fresh engine over the group's rows, its sums added to the body's.
void AddPertGroup(PertSums& s, double T, double M, int kmin, int kmax, double Mp, int jmin,
                  int jmax, const PertRows& rows, double phase)
{
    Pert pert;
    pert.Init(T, M, kmin, kmax, Mp, jmin, jmax, phase);
    for (int i = 0; i < rows.count; i++) {
        const PertRow& w = rows.rows[i];
        pert.Term(w.k, w.j, w.n, w.lc, w.ls, w.rc, w.rs, w.bc, w.bs);
    }
    s.dl += pert.dl();
    s.dr += pert.dr();
    s.db += pert.db();
}

double Anomaly(double a, double b, double T) { return pi2 * Frac(a + b * T); }

double Longitude(double lambda0, double M, double sigma1, double sigma2, double T, double dl)
{
    return pi2 * Frac(lambda0 + M / pi2 + ((sigma1 + sigma2 * T) * T + dl) / 1296000.0);
}

}  // namespace apc
