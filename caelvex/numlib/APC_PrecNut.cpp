// Precession, nutation and the equator-ecliptic rotation.
#include "APC_PrecNut.h"

#include <cmath>

#include "APC_Math.h"

namespace apc {

// Builds the rotation from three turns: about z to the line where the two ecliptics cross, by
// their mutual inclination pi_, and back about z by Pi plus the accumulated precession p_a. With
// T1 equal to T2 both pi_ and p_a vanish and the product is the identity to rounding.
Mat3D PrecMatrix_Ecl(double T1, double T2)
{
    const double dT = T2 - T1;

    // Only the polynomial is in arcseconds and divided by Arcs; the constant is already in
    // radians.
    const double Pi = ((3289.4789 + 0.60622 * T1) * T1 +
                       ((-869.8089 - 0.50491 * T1) + 0.03536 * dT) * dT) / Arcs +
                      3.052168682844616;  // 174.876383889 deg
    const double pi_ = ((47.0029 - (0.06603 - 0.000598 * T1) * T1) +
                        ((-0.03302 + 0.000598 * T1) + 0.000060 * dT) * dT) * dT / Arcs;
    const double p_a = ((5029.0966 + (2.22226 - 0.000042 * T1) * T1) +
                        ((1.11113 - 0.000042 * T1) - 0.000006 * dT) * dT) * dT / Arcs;

    // The rightmost factor acts on the vector first, so the order cannot be changed.
    return R_z(-(Pi + p_a)) * R_x(pi_) * R_z(Pi);
}

Mat3D PrecMatrix_Equ(double T1, double T2)
{
    const double dT = T2 - T1;

    const double zeta = ((2306.2181 + (1.39656 - 0.000139 * T1) * T1) +
                         ((0.30188 - 0.000344 * T1) + 0.017998 * dT) * dT) * dT / Arcs;
    // z_ shares its linear term with zeta, so only the difference from the quadratic term on is
    // added.
    const double z_ = zeta + ((0.79280 + 0.000411 * T1) + 0.000205 * dT) * dT * dT / Arcs;
    const double theta_ = ((2004.3109 - (0.85330 + 0.000217 * T1) * T1) -
                           ((0.42665 + 0.000217 * T1) + 0.041833 * dT) * dT) * dT / Arcs;

    return R_z(-z_) * R_y(theta_) * R_z(-zeta);
}

Mat3D NutMatrix(double T)
{
    // Whole revolutions are dropped before scaling, which keeps the sine arguments small for large
    // T.
    const double ls = pi2 * Frac(0.993133 + 99.997306 * T);   // mean anomaly of the Sun
    const double D = pi2 * Frac(0.827362 + 1236.853087 * T);  // mean elongation of the Moon
    const double F = pi2 * Frac(0.259089 + 1342.227826 * T);  // mean argument of latitude
    const double N = pi2 * Frac(0.347346 - 5.372447 * T);     // longitude of the ascending node

    const double dpsi = (-17.200 * std::sin(N) - 1.319 * std::sin(2 * (F - D + N)) -
                         0.227 * std::sin(2 * (F + N)) + 0.206 * std::sin(2 * N) +
                         0.143 * std::sin(ls)) / Arcs;
    const double deps = (+9.203 * std::cos(N) + 0.574 * std::cos(2 * (F - D + N)) +
                         0.098 * std::cos(2 * (F + N)) - 0.090 * std::cos(2 * N)) / Arcs;
    const double eps = 0.4090928 - 0.00022696 * T;

    // Goes to the ecliptic with the mean obliquity, shifts the longitude by dpsi, and returns with
    // the true obliquity eps + deps.
    return R_x(-eps - deps) * R_z(-dpsi) * R_x(eps);
}

Mat3D Equ2EclMatrix(double T)
{
    // The bracket is in arcseconds, hence the 3600: T = 1 gives 23.43929 - 0.01300 = 23.42629
    // degrees.
    const double eps = (23.43929111 - (46.8150 + (0.00059 - 0.001813 * T) * T) * T / 3600.0) * Rad;
    return R_x(eps);
}

Mat3D Ecl2EquMatrix(double T) { return Transp(Equ2EclMatrix(T)); }

}  // namespace apc
