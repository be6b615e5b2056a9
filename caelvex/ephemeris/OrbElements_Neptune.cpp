/*
 * Gives Neptune's mean elements from constant polynomials, sharing the arithmetic of OrbElements.
 * The coefficients equal Neptune's row in OrbElements.cpp, so a correction has to be made in both
 * places.
 */
#include "OrbElements_Neptune.h"

#include "OrbElements.h"

using OrbElements::Evaluate;
using OrbElements::Polynomial;
using OrbElements::Reduce360;

namespace {

// c0 + c1 T + c2 T^2 + c3 T^3, T in Julian centuries from J2000.0.
const Polynomial kSemiMajor = {{30.110386869, -0.0000001663, 0.00000000069, 0.0}, 3};
const Polynomial kEccent = {{0.00898809, 0.000006408, -0.0000000008, -0.00000000005}, 4};
const Polynomial kInclin = {{1.769952, -0.0093082, -0.00000708, 0.000000028}, 4};
const Polynomial kAscNode = {{131.784057, 1.1022057, 0.00026006, -0.000000636}, 4};
const Polynomial kLongPeri = {{48.123691, 1.4262677, 0.00037918, -0.000000003}, 4};
const Polynomial kMeanLong = {{304.348665, 219.8833092, 0.00030926, 0.000000018}, 4};

} // namespace

// Three terms are present, so Evaluate stops at the square: at T = 1 the axis is 30.11038670339.
double semiMajor_a_Nept(double jd)
{
    return Evaluate(kSemiMajor, jd);
}

double eccent_e_Nept(double jd)
{
    return Evaluate(kEccent, jd);
}

double inclin_i_Nept(double jd)
{
    return Evaluate(kInclin, jd);
}

double ascNode_N_Nept(double jd)
{
    return Reduce360(Evaluate(kAscNode, jd));
}

double longPeri_p_Nept(double jd)
{
    return Reduce360(Evaluate(kLongPeri, jd));
}

// At T = 1 the polynomial gives about 524.2323; one turn off leaves 164.2323.
double meanLong_L_Nept(double jd)
{
    return Reduce360(Evaluate(kMeanLong, jd));
}

// At J2000.0, 48.123691 - 131.784057 = -83.660366, so callers must accept negative angles.
double argPeri_w_Nept(double /*jd*/, double p, double N)
{
    return p - N;
}

double meanAnom_M_Nept(double /*jd*/, double L, double p)
{
    return Reduce360(L - p);
}
