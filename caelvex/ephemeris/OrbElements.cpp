/*
 * Computes a planet's mean orbital elements by picking its row from a constant table and
 * evaluating one polynomial per element. The public functions go through Element, which finds the
 * row with PolynomialsOf and hands the chosen polynomial to Evaluate; the node, perihelion and
 * mean longitude then pass through Reduce360. The argument of perihelion and the mean anomaly have
 * no polynomials and are differences of those angles, so they come last. Nothing here is modified
 * after start-up, so calls do not affect one another.
 */
#include "OrbElements.h"

#include <cmath>
#include <limits>

namespace OrbElements {

namespace {

// By planet, from Mercury out: a, e, i, N, p, L as c0 + c1 T + c2 T^2 + c3 T^3 with the number
// of terms present, T in Julian centuries from J2000.0.
const PlanetPolynomials kTable[] = {
    // Mercury
    {
        {{0.38709831, 0.0, 0.0, 0.0}, 1},
        {{0.20563175, 0.000020406, -0.0000000284, -0.00000000017}, 4},
        {{7.004986, 0.0018215, -0.00001809, 0.000000053}, 4},
        {{48.330893, 1.186189, 0.00017587, 0.000000211}, 4},
        {{77.456119, 1.5564775, 0.00029589, 0.000000056}, 4},
        {{252.250906, 149474.0722491, 0.00030397, 0.000000018}, 4},
    },
    // Venus
    {
        {{0.72332982, 0.0, 0.0, 0.0}, 1},
        {{0.00677188, -0.000047766, 0.0000000975, 0.00000000044}, 4},
        {{3.394662, 0.0010037, -0.00000088, -0.000000007}, 4},
        {{76.67992, 0.901119, 0.00040665, -0.00000008}, 4},
        {{131.563707, 1.4022188, -0.00107337, -0.000005315}, 4},
        {{181.979801, 58519.2130302, 0.0003106, 0.000000015}, 4},
    },
    // Earth
    {
        {{1.000001018, 0.0, 0.0, 0.0}, 1},
        {{0.01670862, -0.000042037, -0.0000001236, 0.00000000004}, 4},
        {{0.0, 0.0, 0.0, 0.0}, 1},
        {{0.0, 0.0, 0.0, 0.0}, 1},
        {{102.937348, 1.7195269, 0.00045962, 0.000000499}, 4},
        {{100.466449, 36000.7698231, 0.00030368, 0.000000021}, 4},
    },
    // Mars
    {
        {{1.523679342, 0.0, 0.0, 0.0}, 1},
        {{0.09340062, 0.000090483, -0.0000000806, -0.00000000035}, 4},
        {{1.849726, -0.000601, 0.00001276, -0.000000006}, 4},
        {{49.558093, 0.7720923, 0.00001605, 0.000002325}, 4},
        {{336.060234, 1.8410331, 0.00013515, 0.000000318}, 4},
        {{355.433275, 19141.6964746, 0.00031097, 0.000000015}, 4},
    },
    // Jupiter
    {
        {{5.202603191, 0.0000001913, 0.0, 0.0}, 2},
        {{0.04849485, 0.000163244, -0.0000004719, -0.00000000197}, 4},
        {{1.30327, -0.0054966, 0.00000465, -0.000000004}, 4},
        {{100.464441, 1.020955, 0.00040117, 0.000000569}, 4},
        {{14.331309, 1.6126668, 0.00103127, -0.000004569}, 4},
        {{34.351484, 3036.3027889, 0.00022374, 0.000000025}, 4},
    },
    // Saturn
    {
        {{9.554909596, -0.0000021389, 0.0, 0.0}, 2},
        {{0.05550862, -0.000346818, -0.0000006456, 0.00000000338}, 4},
        {{2.488878, -0.0037363, -0.00001516, 0.000000089}, 4},
        {{113.665524, 0.8770979, -0.00012067, -0.00000238}, 4},
        {{93.056787, 1.9637694, 0.00083757, 0.000004899}, 4},
        {{50.077471, 1223.5110141, 0.00051952, -0.000000003}, 4},
    },
    // Uranus
    {
        {{19.218446062, -0.0000000372, 0.00000000098, 0.0}, 3},
        {{0.0462959, -0.000027337, 0.000000079, 0.00000000025}, 4},
        {{0.773196, 0.0007744, 0.00003749, -0.000000092}, 4},
        {{74.005947, 0.5211258, 0.00133982, 0.000018516}, 4},
        {{173.005159, 1.4863784, 0.0002145, 0.000000433}, 4},
        {{314.055005, 429.8640561, 0.00030434, 0.000000026}, 4},
    },
    // Neptune
    {
        {{30.110386869, -0.0000001663, 0.00000000069, 0.0}, 3},
        {{0.00898809, 0.000006408, -0.0000000008, -0.00000000005}, 4},
        {{1.769952, -0.0093082, -0.00000708, 0.000000028}, 4},
        {{131.784057, 1.1022057, 0.00026006, -0.000000636}, 4},
        {{48.123691, 1.4262677, 0.00037918, -0.000000003}, 4},
        {{304.348665, 219.8833092, 0.00030926, 0.000000018}, 4},
    },
};
// PolynomialsOf uses PlanetIndex as the row number, so the rows must stand in that order: two
// swapped rows would give each planet the other's elements.
static_assert(OnePerPlanet(kTable), "one row of polynomials per planet");

} // namespace

// For Earth's eccentricity at jd 2488070, T is 1 and the sum is 0.01670862 - 0.000042037 -
// 0.0000001236 + 0.00000000004 = 0.01666645944.
double Evaluate(const Polynomial& element, double jd)
{
    // Leaving before T is formed keeps a constant element finite even when jd is NaN or infinite.
    if (element.terms <= 1) {
        return element.c[0];
    }
    const double T = (jd - 2451545.0) / 36525.0;
    double sum = element.c[0] + element.c[1] * T;
    // The count decides which powers are added, so a coefficient beyond terms has no effect even
    // if it is not zero.
    if (element.terms >= 3) {
        sum = sum + element.c[2] * T * T;
    }
    if (element.terms >= 4) {
        sum = sum + element.c[3] * T * T * T;
    }
    return sum;
}

double Reduce360(double degrees)
{
    // Beyond a few thousand turns the whole turns go at once: fmod is exact, and so is each step
    // of 360 below, so the result is the same as stepping turn by turn, but the loops stay short
    // and an infinite angle becomes NaN instead of never leaving them.
    const double farAway = 360.0 * 4096.0;
    // Written as a negated "less than" so that NaN, which fails every comparison, also takes the
    // fmod branch. Mercury's mean longitude gets here about ten centuries from J2000.0, when it
    // passes 1474560 degrees.
    if (!(std::fabs(degrees) < farAway)) {
        // Adding 0.0 turns the -0.0 that fmod gives for a negative whole number of turns into 0.0,
        // as the stepping loop would.
        degrees = std::fmod(degrees, 360.0) + 0.0;
    }
    while (degrees < 0.0) {
        degrees += 360.0;
    }
    // Must follow the loop above, which can round a tiny negative angle up to exactly 360; this
    // step then brings it to 0.
    while (degrees >= 360.0) {
        degrees -= 360.0;
    }
    return degrees;
}

const PlanetPolynomials* PolynomialsOf(Planet planet)
{
    const int index = PlanetIndex(planet);
    // The pointer leads into the constant table, so it stays valid for the whole run and is not to
    // be freed.
    return index >= 0 && index < kPlanetCount ? &kTable[index] : nullptr;
}

} // namespace OrbElements

using OrbElements::Evaluate;
using OrbElements::Polynomial;
using OrbElements::Reduce360;

namespace {

// The element of the planet's row that member names, as the polynomial gives it; NaN for a
// planet outside the table.
double Element(Planet planet, Polynomial OrbElements::PlanetPolynomials::*member, double jd)
{
    const OrbElements::PlanetPolynomials* row = OrbElements::PolynomialsOf(planet);
    // The NaN for an unknown planet passes through Reduce360 unchanged, so the reduced angles
    // report it too.
    return row ? Evaluate(row->*member, jd) : std::numeric_limits<double>::quiet_NaN();
}

} // namespace

double semiMajor_a(Planet planet, double jd)
{
    return Element(planet, &OrbElements::PlanetPolynomials::a, jd);
}

double eccent_e(Planet planet, double jd)
{
    return Element(planet, &OrbElements::PlanetPolynomials::e, jd);
}

double inclin_i(Planet planet, double jd)
{
    return Element(planet, &OrbElements::PlanetPolynomials::i, jd);
}

double ascNode_N(Planet planet, double jd)
{
    // Reduced because the polynomial is free to leave one turn: it grows or falls steadily with T.
    return Reduce360(Element(planet, &OrbElements::PlanetPolynomials::N, jd));
}

double longPeri_p(Planet planet, double jd)
{
    return Reduce360(Element(planet, &OrbElements::PlanetPolynomials::p, jd));
}

double meanLong_L(Planet planet, double jd)
{
    return Reduce360(Element(planet, &OrbElements::PlanetPolynomials::L, jd));
}

// With p and N both in [0, 360) the result lies between -360 and 360. Jupiter at J2000.0 gives
// 14.331309 - 100.464441 = -86.133132. When p or N wraps past 360, w jumps by a whole turn.
double argPeri_w(double p, double N)
{
    return p - N;
}

// Reducing also removes the jump left when L wraps before p: for Earth at J2000.0, 100.466449 -
// 102.937348 = -2.470899 becomes 357.529101.
double meanAnom_M(double L, double p)
{
    return Reduce360(L - p);
}

MeanElements MeanElementsOf(Planet planet, double jd)
{
    MeanElements el;
    el.a = semiMajor_a(planet, jd);
    el.e = eccent_e(planet, jd);
    el.i = inclin_i(planet, jd);
    el.N = ascNode_N(planet, jd);
    el.p = longPeri_p(planet, jd);
    el.L = meanLong_L(planet, jd);
    // Needs el.p and el.N already filled, as the next step needs el.L and el.p; moved higher, they
    // would read unset values.
    el.w = argPeri_w(el.p, el.N);
    el.M = meanAnom_M(el.L, el.p);
    return el;
}
