/*
 * Gives Venus's mean elements from constant polynomials, sharing the arithmetic of OrbElements.
 * The coefficients equal Venus's row in OrbElements.cpp, so whoever changes a number must change
 * it there as well.
 */
#include "OrbElements_Venus.h"

#include "OrbElements.h"

using OrbElements::Evaluate;
using OrbElements::Polynomial;
using OrbElements::Reduce360;

namespace {

// c0 + c1 T + c2 T^2 + c3 T^3, T in Julian centuries from J2000.0.
const Polynomial kSemiMajor = {{0.72332982, 0.0, 0.0, 0.0}, 1};
const Polynomial kEccent = {{0.00677188, -0.000047766, 0.0000000975, 0.00000000044}, 4};
const Polynomial kInclin = {{3.394662, 0.0010037, -0.00000088, -0.000000007}, 4};
const Polynomial kAscNode = {{76.67992, 0.901119, 0.00040665, -0.00000008}, 4};
const Polynomial kLongPeri = {{131.563707, 1.4022188, -0.00107337, -0.000005315}, 4};
const Polynomial kMeanLong = {{181.979801, 58519.2130302, 0.0003106, 0.000000015}, 4};

} // namespace

// One term is present, so the axis is the same for any day and Evaluate is not needed.
double semiMajor_a_Venu(double /*jd*/)
{
    return kSemiMajor.c[0];
}

double eccent_e_Venu(double jd)
{
    return Evaluate(kEccent, jd);
}

double inclin_i_Venu(double jd)
{
    return Evaluate(kInclin, jd);
}

double ascNode_N_Venu(double jd)
{
    return Reduce360(Evaluate(kAscNode, jd));
}

double longPeri_p_Venu(double jd)
{
    return Reduce360(Evaluate(kLongPeri, jd));
}

// At T = 1 the polynomial gives about 58701.1931; 163 turns off leave 21.1931.
double meanLong_L_Venu(double jd)
{
    return Reduce360(Evaluate(kMeanLong, jd));
}

double argPeri_w_Venu(double /*jd*/, double p, double N)
{
    return p - N;
}

// At J2000.0, 181.979801 - 131.563707 = 50.416094.
double meanAnom_M_Venu(double /*jd*/, double L, double p)
{
    return Reduce360(L - p);
}
