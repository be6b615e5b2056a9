/*
 * Samples a vector function into three coefficient arrays that share one time window, then sums
 * them at a requested time. Value calls Fit itself when its window does not serve, so an
 * evaluation can change the stored series.
 */
#include "APC_Cheb.h"

#include <cmath>

namespace apc {

Cheb3D::Cheb3D(Cheb3DFunct Func, int Degree, double Span)
    : f(Func), n(Degree), valid(false), span(Span), ta(0.0), tb(0.0),
      Cx(new double[Degree + 1]), Cy(new double[Degree + 1]), Cz(new double[Degree + 1])
{
}

Cheb3D::~Cheb3D()
{
    delete[] Cx;
    delete[] Cy;
    delete[] Cz;
}

void Cheb3D::Fit(double t_a, double t_b)
{
    double* T = new double[n + 1];
    for (int k = 0; k <= n; ++k) Cx[k] = Cy[k] = Cz[k] = 0.0;
    for (int j = 0; j <= n; ++j) {
        const double tau = std::cos((2 * j + 1) * pi / (2 * n + 2));
        const double t = ((t_b - t_a) / 2.0) * tau + ((t_b + t_a) / 2.0);
        const Vec3D v = f(t);
        T[0] = 1.0;
        if (n >= 1) T[1] = tau;
        for (int k = 2; k <= n; ++k) T[k] = 2.0 * tau * T[k - 1] - T[k - 2];
        for (int k = 0; k <= n; ++k) {
            Cx[k] += T[k] * v[x];
            Cy[k] += T[k] * v[y];
            Cz[k] += T[k] * v[z];
        }
    }
    // The factor 2/(n+1) is applied to k = 0 as well, which is why Value halves that coefficient;
    // the two must change together.
    for (int k = 0; k <= n; ++k) {
        Cx[k] *= 2.0 / (n + 1);
        Cy[k] *= 2.0 / (n + 1);
        Cz[k] *= 2.0 / (n + 1);
    }
    ta = t_a;
    tb = t_b;
    valid = true;
    delete[] T;
}

Vec3D Cheb3D::Value(double t)
{
    if (!valid || t < ta || t > tb) {
        // floor also handles negative times: span 10 and t = -3 give d = -1 and the window [-10.1,
        // 0.1].
        const double d = std::floor(t / span);
        Fit((d - 0.01) * span, ((1 + d) + 0.01) * span);
    }
    const double tau = (2.0 * t - ta - tb) / (tb - ta);
    Vec3D f1, f2;
    // Clenshaw's recurrence runs from the highest degree down, so no polynomial values are needed
    // here.
    for (int i = n; i >= 1; --i) {
        const Vec3D old_f1 = f1;
        f1 = 2.0 * tau * f1 - f2 + Vec3D(Cx[i], Cy[i], Cz[i]);
        f2 = old_f1;
    }
    return tau * f1 - f2 + 0.5 * Vec3D(Cx[0], Cy[0], Cz[0]);
}

}  // namespace apc
