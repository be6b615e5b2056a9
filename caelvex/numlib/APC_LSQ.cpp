/*
 * Solves overdetermined linear systems by rotating each equation into a triangular system R x = d
 * as it arrives. The constructor clears R and d through Init, Accumulate then updates them once
 * per equation, and Solve only reads them, substituting backwards from the last unknown.
 */
#include "APC_LSQ.h"

#include <cmath>

namespace apc {

const char* const SolverLSQSingularMessage = " ERROR: Singular matrix R in SolverLSQ::Solve()";

// n is declared before d and R, so it is already set when they are sized with it.
SolverLSQ::SolverLSQ(int nEst) : n(nEst < 0 ? 0 : nEst), d(new double[n]), R(new double*[n])
{
    for (int i = 0; i < n; ++i) R[i] = new double[n];
    Init();
}

SolverLSQ::~SolverLSQ()
{
    delete[] d;
    for (int i = 0; i < n; ++i) delete[] R[i];
    delete[] R;
}

void SolverLSQ::Init()
{
    for (int i = 0; i < n; ++i) {
        d[i] = 0.0;
        for (int j = 0; j < n; ++j) R[i][j] = 0.0;
    }
}

void SolverLSQ::Accumulate(const double* A_in, double a)
{
    double* A = new double[n];
    for (int i = 0; i < n; ++i) A[i] = A_in[i];
    for (int i = 0; i < n; ++i) {
        double c, s;
        // Two zeros would make h zero and the divisions undefined; the identity rotation is used
        // instead.
        if (R[i][i] == 0.0 && A[i] == 0.0) {
            c = 1.0;
            s = 0.0;
        } else {
            double h = std::sqrt(R[i][i] * R[i][i] + A[i] * A[i]);
            if (R[i][i] < 0.0) h = -h;  // the diagonal keeps its sign
            c = R[i][i] / h;
            s = A[i] / h;
            R[i][i] = h;
        }
        A[i] = 0.0;
        for (int j = i + 1; j < n; ++j) {
            // A diagonal of 3 meeting a coefficient of 4 gives h = 5, c = 0.6, s = 0.8.
            const double h = c * R[i][j] + s * A[j];
            A[j] = -s * R[i][j] + c * A[j];
            R[i][j] = h;
        }
        const double h = c * d[i] + s * a;
        a = -s * d[i] + c * a;
        d[i] = h;
    }
    delete[] A;
}

bool SolverLSQ::Solve(double* x) const
{
    for (int i = 0; i < n; ++i)
        if (R[i][i] == 0.0) return false;
    if (n == 0) return true;
    x[n - 1] = d[n - 1] / R[n - 1][n - 1];
    for (int i = n - 2; i >= 0; --i) {
        double sum = 0.0;
        for (int j = i + 1; j < n; ++j) sum += R[i][j] * x[j];
        x[i] = (d[i] - sum) / R[i][i];
    }
    return true;
}

}  // namespace apc
