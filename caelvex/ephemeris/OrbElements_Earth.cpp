/*
 * Gives Earth's mean elements from its own constant polynomials through the shared Evaluate and
 * Reduce360. The coefficients equal Earth's row in OrbElements.cpp, so a change to one belongs in
 * the other.
 */
#include "OrbElements_Earth.h"

#include "OrbElements.h"

using OrbElements::Evaluate;
using OrbElements::Polynomial;
using OrbElements::Reduce360;

namespace {

// c0 + c1 T + c2 T^2 + c3 T^3, T in Julian centuries from J2000.0.
const Polynomial kSemiMajor = {{1.000001018, 0.0, 0.0, 0.0}, 1};
const Polynomial kEccent = {{0.01670862, -0.000042037, -0.0000001236, 0.00000000004}, 4};
// The elements refer to the ecliptic of date, Earth's own mean orbital plane, so the inclination
// is zero and the node has no direction of its own; zero stands for it.
const Polynomial kInclin = {{0.0, 0.0, 0.0, 0.0}, 1};
const Polynomial kAscNode = {{0.0, 0.0, 0.0, 0.0}, 1};
const Polynomial kLongPeri = {{102.937348, 1.7195269, 0.00045962, 0.000000499}, 4};
const Polynomial kMeanLong = {{100.466449, 36000.7698231, 0.00030368, 0.000000021}, 4};

} // namespace

double semiMajor_a_Eart(double /*jd*/)
{
    return kSemiMajor.c[0];
}

double eccent_e_Eart(double jd)
{
    return Evaluate(kEccent, jd);
}

double inclin_i_Eart(double /*jd*/)
{
    return kInclin.c[0];
}

double ascNode_N_Eart(double /*jd*/)
{
    return kAscNode.c[0];
}

double longPeri_p_Eart(double jd)
{
    return Reduce360(Evaluate(kLongPeri, jd));
}

double meanLong_L_Eart(double jd)
{
    return Reduce360(Evaluate(kMeanLong, jd));
}

// With N at 0, w equals p.
double argPeri_w_Eart(double /*jd*/, double p, double N)
{
    return p - N;
}

double meanAnom_M_Eart(double /*jd*/, double L, double p)
{
    return Reduce360(L - p);
}
