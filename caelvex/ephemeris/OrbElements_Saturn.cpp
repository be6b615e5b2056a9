/*
 * Gives Saturn's mean elements from constant polynomials, sharing the arithmetic of OrbElements.
 * The coefficients equal Saturn's row in OrbElements.cpp, so the two copies must be edited
 * together.
 */
#include "OrbElements_Saturn.h"

#include "OrbElements.h"

using OrbElements::Evaluate;
using OrbElements::Polynomial;
using OrbElements::Reduce360;

namespace {

// c0 + c1 T + c2 T^2 + c3 T^3, T in Julian centuries from J2000.0.
const Polynomial kSemiMajor = {{9.554909596, -0.0000021389, 0.0, 0.0}, 2};
const Polynomial kEccent = {{0.05550862, -0.000346818, -0.0000006456, 0.00000000338}, 4};
const Polynomial kInclin = {{2.488878, -0.0037363, -0.00001516, 0.000000089}, 4};
const Polynomial kAscNode = {{113.665524, 0.8770979, -0.00012067, -0.00000238}, 4};
const Polynomial kLongPeri = {{93.056787, 1.9637694, 0.00083757, 0.000004899}, 4};
const Polynomial kMeanLong = {{50.077471, 1223.5110141, 0.00051952, -0.000000003}, 4};

} // namespace

// The linear term is negative, so the axis shrinks with time: at T = 1 it is 9.5549074571.
double semiMajor_a_Satu(double jd)
{
    return Evaluate(kSemiMajor, jd);
}

double eccent_e_Satu(double jd)
{
    return Evaluate(kEccent, jd);
}

double inclin_i_Satu(double jd)
{
    return Evaluate(kInclin, jd);
}

double ascNode_N_Satu(double jd)
{
    return Reduce360(Evaluate(kAscNode, jd));
}

double longPeri_p_Satu(double jd)
{
    return Reduce360(Evaluate(kLongPeri, jd));
}

// At T = 1 the polynomial gives about 1273.5890; three turns off leave 193.5890.
double meanLong_L_Satu(double jd)
{
    return Reduce360(Evaluate(kMeanLong, jd));
}

double argPeri_w_Satu(double /*jd*/, double p, double N)
{
    return p - N;
}

// At J2000.0, 50.077471 - 93.056787 = -42.979316, which the reduction turns into 317.020684.
double meanAnom_M_Satu(double /*jd*/, double L, double p)
{
    return Reduce360(L - p);
}
