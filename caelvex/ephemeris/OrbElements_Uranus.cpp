/*
 * Gives Uranus's mean elements from constant polynomials, sharing the arithmetic of OrbElements.
 * The coefficients equal Uranus's row in OrbElements.cpp, so changing one copy alone splits the
 * results.
 */
#include "OrbElements_Uranus.h"

#include "OrbElements.h"

using OrbElements::Evaluate;
using OrbElements::Polynomial;
using OrbElements::Reduce360;

namespace {

// c0 + c1 T + c2 T^2 + c3 T^3, T in Julian centuries from J2000.0.
const Polynomial kSemiMajor = {{19.218446062, -0.0000000372, 0.00000000098, 0.0}, 3};
const Polynomial kEccent = {{0.0462959, -0.000027337, 0.000000079, 0.00000000025}, 4};
const Polynomial kInclin = {{0.773196, 0.0007744, 0.00003749, -0.000000092}, 4};
const Polynomial kAscNode = {{74.005947, 0.5211258, 0.00133982, 0.000018516}, 4};
const Polynomial kLongPeri = {{173.005159, 1.4863784, 0.0002145, 0.000000433}, 4};
const Polynomial kMeanLong = {{314.055005, 429.8640561, 0.00030434, 0.000000026}, 4};

} // namespace

// Three terms are present, so the axis has a square term but no cube: at T = 1 it is
// 19.21844602578.
double semiMajor_a_Uran(double jd)
{
    return Evaluate(kSemiMajor, jd);
}

double eccent_e_Uran(double jd)
{
    return Evaluate(kEccent, jd);
}

double inclin_i_Uran(double jd)
{
    return Evaluate(kInclin, jd);
}

double ascNode_N_Uran(double jd)
{
    return Reduce360(Evaluate(kAscNode, jd));
}

double longPeri_p_Uran(double jd)
{
    return Reduce360(Evaluate(kLongPeri, jd));
}

// At T = 1 the polynomial gives about 743.9194; two turns off leave 23.9194.
double meanLong_L_Uran(double jd)
{
    return Reduce360(Evaluate(kMeanLong, jd));
}

double argPeri_w_Uran(double /*jd*/, double p, double N)
{
    return p - N;
}

// At J2000.0, 314.055005 - 173.005159 = 141.049846.
double meanAnom_M_Uran(double /*jd*/, double L, double p)
{
    return Reduce360(L - p);
}
