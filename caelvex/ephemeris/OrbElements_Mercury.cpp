/*
 * Gives Mercury's mean elements from constant polynomials, sharing the arithmetic of OrbElements.
 * The coefficients equal Mercury's row in OrbElements.cpp, and the two copies have to stay equal
 * for both routes to agree.
 */
#include "OrbElements_Mercury.h"

#include "OrbElements.h"

using OrbElements::Evaluate;
using OrbElements::Polynomial;
using OrbElements::Reduce360;

namespace {

// c0 + c1 T + c2 T^2 + c3 T^3, T in Julian centuries from J2000.0.
const Polynomial kSemiMajor = {{0.38709831, 0.0, 0.0, 0.0}, 1};
const Polynomial kEccent = {{0.20563175, 0.000020406, -0.0000000284, -0.00000000017}, 4};
const Polynomial kInclin = {{7.004986, 0.0018215, -0.00001809, 0.000000053}, 4};
const Polynomial kAscNode = {{48.330893, 1.186189, 0.00017587, 0.000000211}, 4};
const Polynomial kLongPeri = {{77.456119, 1.5564775, 0.00029589, 0.000000056}, 4};
const Polynomial kMeanLong = {{252.250906, 149474.0722491, 0.00030397, 0.000000018}, 4};

} // namespace

// The semi-major axis has one term, so the day is ignored and even a NaN day gives 0.38709831.
double semiMajor_a_Merc(double /*jd*/)
{
    return kSemiMajor.c[0];
}

double eccent_e_Merc(double jd)
{
    return Evaluate(kEccent, jd);
}

double inclin_i_Merc(double jd)
{
    return Evaluate(kInclin, jd);
}

double ascNode_N_Merc(double jd)
{
    return Reduce360(Evaluate(kAscNode, jd));
}

double longPeri_p_Merc(double jd)
{
    return Reduce360(Evaluate(kLongPeri, jd));
}

// At T = 1 the polynomial gives about 149726.3235; 415 turns off leave 326.3235.
double meanLong_L_Merc(double jd)
{
    return Reduce360(Evaluate(kMeanLong, jd));
}

double argPeri_w_Merc(double /*jd*/, double p, double N)
{
    return p - N;
}

// At J2000.0, 252.250906 - 77.456119 = 174.794787.
double meanAnom_M_Merc(double /*jd*/, double L, double p)
{
    return Reduce360(L - p);
}
