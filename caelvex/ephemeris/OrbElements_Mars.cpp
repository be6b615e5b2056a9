/*
 * Gives Mars's mean elements from constant polynomials, sharing the arithmetic of OrbElements. The
 * coefficients equal Mars's row in OrbElements.cpp, so an edit here without one there makes the
 * two sets disagree.
 */
#include "OrbElements_Mars.h"

#include "OrbElements.h"

using OrbElements::Evaluate;
using OrbElements::Polynomial;
using OrbElements::Reduce360;

namespace {

// c0 + c1 T + c2 T^2 + c3 T^3, T in Julian centuries from J2000.0.
const Polynomial kSemiMajor = {{1.523679342, 0.0, 0.0, 0.0}, 1};
const Polynomial kEccent = {{0.09340062, 0.000090483, -0.0000000806, -0.00000000035}, 4};
const Polynomial kInclin = {{1.849726, -0.000601, 0.00001276, -0.000000006}, 4};
const Polynomial kAscNode = {{49.558093, 0.7720923, 0.00001605, 0.000002325}, 4};
const Polynomial kLongPeri = {{336.060234, 1.8410331, 0.00013515, 0.000000318}, 4};
const Polynomial kMeanLong = {{355.433275, 19141.6964746, 0.00031097, 0.000000015}, 4};

} // namespace

// Reads the constant directly; a further coefficient in kSemiMajor would count only after a change
// to Evaluate.
double semiMajor_a_Mars(double /*jd*/)
{
    return kSemiMajor.c[0];
}

double eccent_e_Mars(double jd)
{
    return Evaluate(kEccent, jd);
}

double inclin_i_Mars(double jd)
{
    return Evaluate(kInclin, jd);
}

double ascNode_N_Mars(double jd)
{
    return Reduce360(Evaluate(kAscNode, jd));
}

double longPeri_p_Mars(double jd)
{
    return Reduce360(Evaluate(kLongPeri, jd));
}

// At T = 1 the polynomial gives about 19497.1301; 54 turns off leave 57.1301.
double meanLong_L_Mars(double jd)
{
    return Reduce360(Evaluate(kMeanLong, jd));
}

// At J2000.0, 336.060234 - 49.558093 = 286.502141.
double argPeri_w_Mars(double /*jd*/, double p, double N)
{
    return p - N;
}

double meanAnom_M_Mars(double /*jd*/, double L, double p)
{
    return Reduce360(L - p);
}
