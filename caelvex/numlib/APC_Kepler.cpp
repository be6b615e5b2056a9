// Two-body motion.
#include "APC_Kepler.h"

#include <cmath>
#include <iostream>

#include "APC_Math.h"

namespace apc {

namespace {

// About 2.2e-14: the shared stopping limit of the iterations and series below, wide enough that
// rounding in the last bits does not keep them running.
const double eps = 100.0 * eps_mach;

}  // namespace

double EccAnom(double M, double e)
{
    const int maxit = 15;
    int i = 0;

    M = Modulo(M, 2.0 * pi);
    // For high e the slope 1 - e cos E is nearly zero at small E, and a Newton step from M could
    // overshoot far; starting from pi avoids this.
    double E = (e < 0.8) ? M : pi;

    double f;
    do {
        f = E - e * std::sin(E) - M;
        // With M = 1 and e = 0.5 the first step has f = -0.421 and slope 0.730, so E goes from 1
        // to 1.576. The loop tests the f from before the step, so the returned E is one step
        // better than the tested one.
        E = E - f / (1.0 - e * std::cos(E));
        ++i;
        if (i == maxit) {
            std::cerr << " Convergence problems in EccAnom" << std::endl;
            break;
        }
    } while (std::fabs(f) > eps);
    return E;
}

double HypAnom(double Mh, double e)
{
    const int maxit = 15;
    int i = 0;

    // For large H, e sinh H is about e exp(H) / 2, hence H is near ln(2 Mh / e). The 1.8 keeps the
    // logarithm positive down to Mh = 0; the sign is put back afterwards because the equation is
    // odd in H.
    double H = std::log(2.0 * std::fabs(Mh) / e + 1.8);
    if (Mh < 0.0) H = -H;

    double f;
    do {
        // At the root e sinh H equals H + Mh. The stopping limit grows with that sum, since the
        // rounding error of large terms could stay above a fixed limit.
        f = e * std::sinh(H) - H - Mh;
        H = H - f / (e * std::cosh(H) - 1.0);
        ++i;
        if (i == maxit) {
            std::cerr << " Convergence problems in HypAnom" << std::endl;
            break;
        }
    } while (std::fabs(f) > eps * (1.0 + std::fabs(H + Mh)));
    return H;
}

void Ellip(double GM, double M, double a, double e, Vec3D& r, Vec3D& v)
{
    const double k = std::sqrt(GM / a);
    const double E = EccAnom(M, e);
    const double cosE = std::cos(E), sinE = std::sin(E);
    // The product form keeps the digits that 1 - e * e would lose for e close to 1.
    const double fac = std::sqrt((1.0 - e) * (1.0 + e));
    const double rho = 1.0 - e * cosE;

    r = Vec3D(a * (cosE - e), a * fac * sinE, 0.0);
    v = Vec3D(-k * sinE / rho, k * fac * cosE / rho, 0.0);
}

void Hyperb(double GM, double t0, double t, double a, double e, Vec3D& r, Vec3D& v)
{
    // Either sign of a is accepted. The sign of t - t0 passes through Mh and H into y, so times
    // before perihelion give negative y.
    a = std::fabs(a);
    const double k = std::sqrt(GM / a);
    const double Mh = k * (t - t0) / a;
    const double H = HypAnom(Mh, e);
    const double coshH = std::cosh(H), sinhH = std::sinh(H);
    const double fac = std::sqrt((e + 1.0) * (e - 1.0));
    const double rho = e * coshH - 1.0;

    r = Vec3D(a * (e - coshH), a * fac * sinhH, 0.0);
    v = Vec3D(-k * sinhH / rho, k * fac * coshH / rho, 0.0);
}

// Sums the series of sin E / E, (1 - cos E) / E^2 and (E - sin E) / E^3 in E2 = E^2 with one
// running term that feeds all three in turn. E2 = 0 gives 1, 1/2 and 1/6, and a negative E2 gives
// the hyperbolic counterparts, so Parab needs no case split at e = 1.
void Stumpff(double E2, double& c1, double& c2, double& c3)
{
    c1 = c2 = c3 = 0.0;
    double add = 1.0;
    double n = 1.0;
    do {
        c1 += add;  add /= (2.0 * n);
        c2 += add;  add /= (2.0 * n + 1.0);
        c3 += add;  add *= -E2;
        n += 1.0;
        // An infinite argument would never let the terms shrink.
        if (!std::isfinite(add)) break;
    } while (std::fabs(add) >= eps);
}

void Parab(double GM, double t0, double t, double q, double e, Vec3D& r, Vec3D& v)
{
    const int maxit = 15;
    int i = 0;
    double E2 = 0.0;
    double fac = 0.5 * e;
    double c1 = 0.0, c2 = 0.0, c3 = 0.0, u = 0.0, u2 = 0.0;
    const double k = std::sqrt(GM / (q * (1.0 + e)));
    const double tau = std::sqrt(GM) * (t - t0);

    double E20;
    // Fixed-point iteration: fac yields u and E2, and E2 yields a better fac. For e = 1, E2 stays
    // 0 and the first pass already ends the loop.
    do {
        ++i;
        E20 = E2;
        const double A = 1.5 * std::sqrt(fac / (q * q * q)) * tau;
        const double B = std::pow(std::sqrt(A * A + 1.0) + A, 0.3333333333333333);
        // Solves u^3 + 3u = 2A in closed form: A = 2 gives B = 1.618 and u = 1.618 - 0.618 = 1,
        // and indeed 1 + 3 = 4.
        u = B - 1.0 / B;
        u2 = u * u;
        E2 = u2 * (1.0 - e) / fac;
        Stumpff(E2, c1, c2, c3);
        fac = 3.0 * e * c3;
        if (i == maxit) {
            std::cerr << " Convergence problems in Parab" << std::endl;
            break;
        }
    } while (std::fabs(E2 - E20) >= eps);

    // For e = 1 both c2 and fac are 1/2, which leaves the plain parabola: R = q (1 + u^2), x = q
    // (1 - u^2), y = 2 q u.
    const double R = q * (1.0 + u2 * c2 * e / fac);
    r = Vec3D(q * (1.0 - u2 * c2 / fac), q * std::sqrt((1.0 + e) / fac) * u * c1, 0.0);
    v = Vec3D(-k * r[y] / R, k * (r[x] / R + e), 0.0);
}

void Kepler(double GM, double t0, double t, double q, double e, const Mat3D& PQR, Vec3D& r, Vec3D& v)
{
    const double M0 = 0.1;  // degree of the parabolic approximation
    const double delta = std::fabs(1.0 - e);
    const double invax = delta / q;
    const double tau = std::sqrt(GM) * (t - t0);
    // Mean anomaly, with 1/a = delta / q. For q = 1 and e = 0.95, tau = 5 gives 0.056 and the
    // near-parabolic branch, tau = 10 gives 0.112 and the ellipse. At e = 1 M is 0, so Parab is
    // taken and 1 / invax is not evaluated.
    const double M = tau * std::sqrt(invax * invax * invax);

    Vec3D r_orb, v_orb;
    if (M < M0 && delta < 0.1)
        Parab(GM, t0, t, q, e, r_orb, v_orb);
    else if (e < 1.0)
        Ellip(GM, M, 1.0 / invax, e, r_orb, v_orb);
    else
        Hyperb(GM, t0, t, 1.0 / invax, e, r_orb, v_orb);

    r = PQR * r_orb;
    v = PQR * v_orb;
}

Mat3D GaussVec(double Omega, double i, double omega)
{
    // Kepler multiplies this matrix by column vectors, so the rightmost factor acts first:
    // perihelion, then tilt, then node. The factors do not commute.
    return R_z(-Omega) * R_x(-i) * R_z(-omega);
}

void Elements(double GM, const Vec3D& r, const Vec3D& v, double& a, double& e, double& i,
              double& Omega, double& omega, double& M)
{
    const Vec3D h = Cross(r, v);
    const double H = Norm(h);

    Omega = std::atan2(h[x], -h[y]);
    i = std::atan2(std::sqrt(h[x] * h[x] + h[y] * h[y]), h[z]);
    const double u = std::atan2(r[z] * H, -r[x] * h[y] + r[y] * h[x]);

    const double R = Norm(r);
    const double v2 = Dot(v, v);
    // Energy equation: a circular orbit has v2 = GM / R and gives a = R. The root of GM * a below
    // needs a > 0, that is, a bound orbit.
    a = 1.0 / (2.0 / R - v2 / GM);

    const double eCosE = 1.0 - R / a;
    const double eSinE = Dot(r, v) / std::sqrt(GM * a);
    const double e2 = eCosE * eCosE + eSinE * eSinE;
    e = std::sqrt(e2);
    const double E = std::atan2(eSinE, eCosE);
    M = E - eSinE;

    // Both arguments carry the same factor e, which cancels in atan2, so nothing is divided by a
    // small e.
    const double nu = std::atan2(std::sqrt(1.0 - e2) * eSinE, eCosE - e2);
    omega = u - nu;

    // Omega and M come from a single atan2 and omega from the difference of two, so one added turn
    // is enough to make each non-negative.
    if (Omega < 0.0) Omega += 2.0 * pi;
    if (omega < 0.0) omega += 2.0 * pi;
    if (M < 0.0) M += 2.0 * pi;
}

void Elements(double GM, double Mjd_a, double Mjd_b, const Vec3D& r_a, const Vec3D& r_b,
              double& Mjd_p, double& q, double& e, double& i, double& Omega, double& omega)
{
    const double s_a = Norm(r_a);
    const Vec3D e_a = r_a / s_a;
    const double s_b = Norm(r_b);
    const double fac = Dot(r_b, e_a);
    // The part of r_b at right angles to r_a; with e_a it spans the orbital plane. The two
    // positions must not lie on one line through the origin, or s_0 is 0 and no plane is defined.
    const Vec3D r_0 = r_b - fac * e_a;
    const double s_0 = Norm(r_0);
    const Vec3D e_0 = r_0 / s_0;

    Vec3D W = Cross(e_a, e_0);
    i = pi / 2 - W[theta];
    Omega = Modulo(pi / 2 + W[phi], 2.0 * pi);

    double u;
    if (i == 0.0)
        u = std::atan2(r_a[y], r_a[x]);
    else
        u = std::atan2(e_0[x] * W[y] - e_0[y] * W[x], -e_a[x] * W[y] + e_a[y] * W[x]);

    const double tau = std::sqrt(GM) * std::fabs(Mjd_b - Mjd_a);
    const double eta = FindEta(r_a, r_b, tau);
    // s_a * s_0 is twice the triangle area and eta turns it into twice the sector area; divided by
    // tau this is the square root of p.
    const double p = std::pow(s_a * s_0 * eta / tau, 2);

    const double cos_dnu = fac / s_b;
    const double sin_dnu = s_0 / s_b;
    // The conic equation p / r = 1 + e cos nu at the first position gives e cos nu; its value at
    // the second then yields e sin nu. sin_dnu is not negative, so the arc is taken as at most 180
    // degrees.
    const double ecos_nu = p / s_a - 1.0;
    const double esin_nu = (ecos_nu * cos_dnu - (p / s_b - 1.0)) / sin_dnu;

    e = std::sqrt(ecos_nu * ecos_nu + esin_nu * esin_nu);
    const double nu = std::atan2(esin_nu, ecos_nu);
    omega = Modulo(u - nu, 2.0 * pi);

    q = p / (1.0 + e);
    const double a = q / (1.0 - e);
    const double n = std::sqrt(GM / std::fabs(a * a * a));

    double M;
    if (e < 1.0) {
        const double E = std::atan2(std::sqrt((1.0 - e) * (1.0 + e)) * esin_nu, ecos_nu + e * e);
        M = E - e * std::sin(E);
    } else {
        const double sinhH = std::sqrt((e - 1.0) * (e + 1.0)) * esin_nu / (e + e * ecos_nu);
        M = e * sinhH - std::log(sinhH + std::sqrt(1.0 + sinhH * sinhH));
    }
    // A positive M means that perihelion came before Mjd_a: M = 0.2 and n = 0.01 per day put it 20
    // days earlier.
    Mjd_p = Mjd_a - M / n;
}

namespace {

// The function whose root is the sector-to-triangle ratio eta.
double F(double eta, double m, double l)
{
    // w > 0 belongs to an ellipse and w < 0 to a hyperbola. Near 0 both closed forms divide two
    // vanishing numbers, so a series starting at 4/3 replaces them for |w| < 0.1.
    const double w = m / (eta * eta) - l;
    double W;
    if (std::fabs(w) < 0.1) {
        double a = 4.0 / 3.0;
        W = a;
        double n = 0.0;
        do {
            n += 1.0;
            a *= w * (n + 2.0) / (n + 1.5);
            W += a;
        } while (std::fabs(a) >= eps);
    } else if (w > 0.0) {
        const double g = 2.0 * std::asin(std::sqrt(w));
        W = (2.0 * g - std::sin(2.0 * g)) / std::pow(std::sin(g), 3);
    } else {
        const double g = 2.0 * std::log(std::sqrt(-w) + std::sqrt(1.0 - w));
        W = (std::sinh(2.0 * g) - 2.0 * g) / std::pow(std::sinh(g), 3);
    }
    return 1.0 - eta + (w + l) * W;
}

}  // namespace

double FindEta(const Vec3D& r_a, const Vec3D& r_b, double tau)
{
    const int maxit = 30;
    const double s_a = Norm(r_a);
    const double s_b = Norm(r_b);
    const double kappa = std::sqrt(2.0 * (s_a * s_b + Dot(r_a, r_b)));
    const double m = tau * tau / std::pow(kappa, 3);
    const double l = (s_a + s_b) / (2.0 * kappa) - 0.5;
    // At this eta, w in F is exactly 1, the largest value the arcsine accepts. The secant steps
    // below are halved until they stay above it.
    const double eta_min = std::sqrt(m / (l + 1.0));

    // Starting approximation; a vanishing time interval (m = 0) gives 22 / 22 = 1. The second
    // point, 0.1 higher, gives the secant method its first slope.
    double eta2 = (12.0 + 10.0 * std::sqrt(1.0 + (4.888888888888889) * m / (l + 0.8333333333333334))) / 22.0;
    double eta1 = eta2 + 0.1;
    double F1 = F(eta1, m, l);
    double F2 = F(eta2, m, l);

    int i = 0;
    while (std::fabs(F2 - F1) > eps) {
        double d_eta = -F2 * (eta2 - eta1) / (F2 - F1);
        eta1 = eta2;
        F1 = F2;
        // A step that reaches zero can never climb above an infinite eta_min.
        while (eta2 + d_eta <= eta_min && d_eta != 0.0) d_eta *= 0.5;
        eta2 += d_eta;
        F2 = F(eta2, m, l);
        ++i;
        if (i == maxit) {
            std::cerr << " Convergence problems in FindEta" << std::endl;
            break;
        }
    }
    return eta2;
}

}  // namespace apc
