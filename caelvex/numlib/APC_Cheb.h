// Chebyshev approximation of a vector-valued function of time over fixed-length windows,
// refitted lazily whenever an evaluation leaves the current window.
// Source: Chebyshev approximation as in Press et al., Numerical Recipes, 2nd ed., sec. 5.8.
// Failure: none is reported; a function value that is not finite makes the series not finite.
#pragma once

#include "APC_VecMat3D.h"

namespace apc {

typedef Vec3D (*Cheb3DFunct)(double t);

class Cheb3D {
public:
    // Degree n >= 0 and window length span > 0 in the time unit of f. Fits nothing yet.
    Cheb3D(Cheb3DFunct Func, int n, double span);
    ~Cheb3D();
    Cheb3D(const Cheb3D&) = delete;
    Cheb3D& operator=(const Cheb3D&) = delete;

    // Coefficients of f on [ta, tb] from n+1 evaluations at the Chebyshev nodes.
    void Fit(double ta, double tb);
    // f(t) from the series; first fits the window [d - 0.01, d + 1.01]·span, d = floor(t/span),
    // when nothing is fitted yet or t lies outside the current window.
    Vec3D Value(double t);

private:
    Cheb3DFunct f;
    int n;
    bool valid;
    double span;
    double ta, tb;
    double* Cx;
    double* Cy;
    double* Cz;
};

}  // namespace apc
