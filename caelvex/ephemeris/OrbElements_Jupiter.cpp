/*
 * Gives Jupiter's mean elements from constant polynomials, sharing the arithmetic of OrbElements.
 * The coefficients equal Jupiter's row in OrbElements.cpp, so both copies must change together to
 * keep agreeing.
 */
#include "OrbElements_Jupiter.h"

#include "OrbElements.h"

using OrbElements::Evaluate;
using OrbElements::Polynomial;
using OrbElements::Reduce360;

namespace {

// c0 + c1 T + c2 T^2 + c3 T^3, T in Julian centuries from J2000.0.
const Polynomial kSemiMajor = {{5.202603191, 0.0000001913, 0.0, 0.0}, 2};
const Polynomial kEccent = {{0.04849485, 0.000163244, -0.0000004719, -0.00000000197}, 4};
const Polynomial kInclin = {{1.30327, -0.0054966, 0.00000465, -0.000000004}, 4};
const Polynomial kAscNode = {{100.464441, 1.020955, 0.00040117, 0.000000569}, 4};
const Polynomial kLongPeri = {{14.331309, 1.6126668, 0.00103127, -0.000004569}, 4};
const Polynomial kMeanLong = {{34.351484, 3036.3027889, 0.00022374, 0.000000025}, 4};

} // namespace

// Two terms are present, so a drifts linearly: at T = 1 it is 5.202603191 + 0.0000001913 =
// 5.2026033823.
double semiMajor_a_Jupi(double jd)
{
    return Evaluate(kSemiMajor, jd);
}

double eccent_e_Jupi(double jd)
{
    return Evaluate(kEccent, jd);
}

double inclin_i_Jupi(double jd)
{
    return Evaluate(kInclin, jd);
}

double ascNode_N_Jupi(double jd)
{
    return Reduce360(Evaluate(kAscNode, jd));
}

double longPeri_p_Jupi(double jd)
{
    return Reduce360(Evaluate(kLongPeri, jd));
}

// At T = 1 the polynomial gives about 3070.6545; eight turns off leave 190.6545.
double meanLong_L_Jupi(double jd)
{
    return Reduce360(Evaluate(kMeanLong, jd));
}

double argPeri_w_Jupi(double /*jd*/, double p, double N)
{
    return p - N;
}

// At J2000.0, 34.351484 - 14.331309 = 20.020175.
double meanAnom_M_Jupi(double /*jd*/, double L, double p)
{
    return Reduce360(L - p);
}
