// The Moon's periodic terms (textbook chapter 47, tables 47.A and 47.B).
#include "AAMoon.h"

#include "AACoordinateTransformation.h"
#include "AAEarth.h"
#include "AAInstantMemo.h"
#include "AAMoonPlace.h"
#include "AANutation.h"
#include "MultipleAngles.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <initializer_list>

namespace {

struct MoonLongitudeDistanceTerm
{
    int D, M, Mprime, F;
    double sigmaL;  // 1e-6 degree, sine
    double sigmaR;  // 1e-3 km, cosine
};

struct MoonLatitudeTerm
{
    int D, M, Mprime, F;
    double sigmaB;  // 1e-6 degree, sine
};

#include "AAMoonTerms.inc"

using CT = CAACoordinateTransformation;

double CenturiesOf(double JD)
{
    return (JD - 2451545.0) / 36525;
}

// The multipliers of D, M, M' and F in the tables lie within -4..4.
constexpr int kMaxMultiplier = 4;

constexpr bool MultipliersWithin(int kMax)
{
    for (const MoonLongitudeDistanceTerm& t : g_MoonLongitudeDistanceTerms)
        for (int k : {t.D, t.M, t.Mprime, t.F})
            if (k < -kMax || k > kMax)
                return false;
    for (const MoonLatitudeTerm& t : g_MoonLatitudeTerms)
        for (int k : {t.D, t.M, t.Mprime, t.F})
            if (k < -kMax || k > kMax)
                return false;
    return true;
}
static_assert(MultipliersWithin(kMaxMultiplier), "a multiplier beyond the multiples at hand");

// Arguments of one instant, in radians, with the eccentricity factor, and the sines and cosines
// of their multiples that the terms' arguments are made of.
struct MoonArguments
{
    double D, M, Mprime, F;
    double E;
    AngleMultiples<kMaxMultiplier> multiplesD, multiplesM, multiplesMprime, multiplesF;
};

MoonArguments ArgumentsOf(double JD)
{
    const double D = CT::DegreesToRadians(CAAMoon::MeanElongation(JD));
    const double M = CT::DegreesToRadians(CAAEarth::SunMeanAnomaly(JD));
    const double Mprime = CT::DegreesToRadians(CAAMoon::MeanAnomaly(JD));
    const double F = CT::DegreesToRadians(CAAMoon::ArgumentOfLatitude(JD));
    return {D, M, Mprime, F, CAAEarth::Eccentricity(JD), AngleMultiples<kMaxMultiplier>(D),
            AngleMultiples<kMaxMultiplier>(M), AngleMultiples<kMaxMultiplier>(Mprime), AngleMultiples<kMaxMultiplier>(F)};
}

// The sine and cosine of a term's argument D D + M M + M' M' + F F. A multiple 0 leaves the sum
// exactly as it is (AngleSum): it is passed over.
inline SineCosine ArgumentOf(const MoonArguments& a, int D, int M, int Mprime, int F)
{
    SineCosine sum = a.multiplesF[F];
    if (Mprime != 0)
        sum = AngleSum(sum, a.multiplesMprime[Mprime]);
    if (M != 0)
        sum = AngleSum(sum, a.multiplesM[M]);
    if (D != 0)
        sum = AngleSum(sum, a.multiplesD[D]);
    return sum;
}

// The rates of the arguments D, M, M' and F at one instant, radians per day: each term's argument
// changes at the sum of its multiples of these (its own rate changes by about 1e-11 of itself in a
// day, far below what the hours around an instant see).
struct MoonArgumentRates
{
    double D, M, Mprime, F;
};

// A sum of periodic terms and its first kOrder derivatives in time ([n]: per day^n). Order 0 is
// the sum alone, added term by term exactly as the place itself takes it.
template <int kOrder>
struct TermSums
{
    double value[kOrder + 1] = {};
};

// The powers w^0..w^kOrder of a term's rate.
template <int kOrder>
struct RatePowers
{
    double of[kOrder + 1];

    explicit RatePowers(double w)
    {
        of[0] = 1;
        for (int n = 1; n <= kOrder; ++n)
            of[n] = of[n - 1] * w;
    }
};

// Adds amplitude * f(argument + w t) and its derivatives at t = 0, where f is the sine (first =
// sin, second = cos of the argument) or the cosine (first = cos, second = -sin): the derivatives
// cycle through w^n times first, second, -first, -second.
template <int kOrder>
inline void AddTerm(TermSums<kOrder>& sums, double amplitude, double first, double second, const RatePowers<kOrder>& w)
{
    static_assert(kOrder >= 0 && kOrder <= 5, "derivatives up to the fifth");
    sums.value[0] += amplitude * first;
    if constexpr (kOrder >= 1) {
        const double a1 = amplitude * first, a2 = amplitude * second;
        sums.value[1] += w.of[1] * a2;
        if constexpr (kOrder >= 2)
            sums.value[2] -= w.of[2] * a1;
        if constexpr (kOrder >= 3)
            sums.value[3] -= w.of[3] * a2;
        if constexpr (kOrder >= 4)
            sums.value[4] += w.of[4] * a1;
        if constexpr (kOrder >= 5)
            sums.value[5] += w.of[5] * a2;
    }
}

// A term's multiples of D, M, M' and F as doubles (its rate is their sum with the arguments'
// rates) and the power of E its amplitude takes, laid out once for the loops below.
struct TermMultiples
{
    double D, M, Mprime, F;
    int ePower;
};

template <typename Term, std::size_t N>
constexpr std::array<TermMultiples, N> MultiplesOf(const Term (&terms)[N])
{
    std::array<TermMultiples, N> multiples{};
    for (std::size_t i = 0; i < N; ++i) {
        const int m = terms[i].M < 0 ? -terms[i].M : terms[i].M;
        multiples[i] = {double(terms[i].D), double(terms[i].M), double(terms[i].Mprime), double(terms[i].F),
                        m <= 2 ? m : 0};
    }
    return multiples;
}

constexpr auto kLongitudeDistanceMultiples = MultiplesOf(g_MoonLongitudeDistanceTerms);
constexpr auto kLatitudeMultiples = MultiplesOf(g_MoonLatitudeTerms);

inline double RateOf(const MoonArgumentRates& r, const TermMultiples& m)
{
    return m.D * r.D + m.M * r.M + m.Mprime * r.Mprime + m.F * r.F;
}

// The factors of the powers 0, 1 and 2 of E: terms with the Sun's mean anomaly shrink with the
// Earth's orbital eccentricity.
struct EPowers
{
    double of[3];
    explicit EPowers(double E) : of{1.0, E, E * E} {}
};

// The sums of the longitude's sine terms (1e-6 degree) and of the distance's cosine terms
// (1e-3 km): they share their arguments, so one sine and cosine serves both.
template <int kOrder>
struct LongitudeDistanceSums
{
    TermSums<kOrder> sigmaL;
    TermSums<kOrder> sigmaR;
};

template <int kOrder>
LongitudeDistanceSums<kOrder> SumsOf(const MoonArguments& a, const MoonArgumentRates& rates)
{
    LongitudeDistanceSums<kOrder> sums;
    const EPowers powersOfE(a.E);
    for (std::size_t i = 0; i < kLongitudeDistanceMultiples.size(); ++i) {
        const MoonLongitudeDistanceTerm& t = g_MoonLongitudeDistanceTerms[i];
        const TermMultiples& m = kLongitudeDistanceMultiples[i];
        const SineCosine argument = ArgumentOf(a, t.D, t.M, t.Mprime, t.F);
        const double e = powersOfE.of[m.ePower];
        const RatePowers<kOrder> w(kOrder > 0 ? RateOf(rates, m) : 0.0);
        AddTerm(sums.sigmaL, t.sigmaL * e, argument.sin, argument.cos, w);
        AddTerm(sums.sigmaR, t.sigmaR * e, argument.cos, -argument.sin, w);
    }
    return sums;
}

// The latitude's sine terms (1e-6 degree).
template <int kOrder>
TermSums<kOrder> LatitudeSumsOf(const MoonArguments& a, const MoonArgumentRates& rates)
{
    TermSums<kOrder> sum;
    const EPowers powersOfE(a.E);
    for (std::size_t i = 0; i < kLatitudeMultiples.size(); ++i) {
        const MoonLatitudeTerm& t = g_MoonLatitudeTerms[i];
        const TermMultiples& m = kLatitudeMultiples[i];
        const RatePowers<kOrder> w(kOrder > 0 ? RateOf(rates, m) : 0.0);
        const SineCosine argument = ArgumentOf(a, t.D, t.M, t.Mprime, t.F);
        AddTerm(sum, t.sigmaB * powersOfE.of[m.ePower], argument.sin, argument.cos, w);
    }
    return sum;
}

const MoonArgumentRates kNoRates = {0, 0, 0, 0};

// The longitude's sum with the additive terms of Venus (A1), Jupiter (A2) and the flattening of
// the Earth, 1e-6 degree.
double SigmaL(double JD, const MoonArguments& a, double sumOfTerms)
{
    const double T = CenturiesOf(JD);
    const double A1 = CT::DegreesToRadians(CT::MapTo0To360Range(119.75 + 131.849 * T));
    const double A2 = CT::DegreesToRadians(CT::MapTo0To360Range(53.09 + 479264.290 * T));
    const double Lprime = CT::DegreesToRadians(CAAMoon::MeanLongitude(JD));
    return sumOfTerms + (3958 * std::sin(A1) + 1962 * std::sin(Lprime - a.F) + 318 * std::sin(A2));
}

double SigmaL(double JD)
{
    const MoonArguments a = ArgumentsOf(JD);
    return SigmaL(JD, a, SumsOf<0>(a, kNoRates).sigmaL.value[0]);
}

double LongitudeOf(double JD, double sigmaL)
{
    return CT::MapTo0To360Range(CAAMoon::MeanLongitude(JD) + sigmaL / 1000000
                                + CAANutation::NutationInLongitude(JD) / 3600);
}

double LatitudeOf(double JD, const MoonArguments& a, double sumOfTerms)
{
    double sum = sumOfTerms;
    const double T = CenturiesOf(JD);
    const double A1 = CT::DegreesToRadians(CT::MapTo0To360Range(119.75 + 131.849 * T));
    const double A3 = CT::DegreesToRadians(CT::MapTo0To360Range(313.45 + 481266.484 * T));
    const double Lprime = CT::DegreesToRadians(CAAMoon::MeanLongitude(JD));
    sum += -2235 * std::sin(Lprime) + 382 * std::sin(A3) + 175 * std::sin(A1 - a.F)
           + 175 * std::sin(A1 + a.F) + 127 * std::sin(Lprime - a.Mprime)
           - 115 * std::sin(Lprime + a.Mprime);
    return sum / 1000000;
}

double DistanceOf(double sigmaR)
{
    return 385000.56 + sigmaR / 1000;
}

AAMoonPlace PlaceOf(double JD)
{
    const MoonArguments a = ArgumentsOf(JD);
    const LongitudeDistanceSums<0> sums = SumsOf<0>(a, kNoRates);
    return {LongitudeOf(JD, SigmaL(JD, a, sums.sigmaL.value[0])),
            LatitudeOf(JD, a, LatitudeSumsOf<0>(a, kNoRates).value[0]), DistanceOf(sums.sigmaR.value[0])};
}

// The rate of a mean argument given as a polynomial c0 + c1 T + ... + c4 T^4 of the centuries T
// from J2000, radians per day.
double RateOfPolynomial(double T, double c1, double c2, double c3, double c4)
{
    const double degreesPerCentury = c1 + T * (2 * c2 + T * (3 * c3 + T * 4 * c4));
    return CT::DegreesToRadians(degreesPerCentury / 36525);
}

MoonArgumentRates RatesOf(double JD)
{
    const double T = CenturiesOf(JD);
    return {RateOfPolynomial(T, 445267.1114034, -0.0018819, 1.0 / 545868, -1.0 / 113065000),
            RateOfPolynomial(T, 35999.0502909, -0.0001536, 1.0 / 24490000, 0.0),
            RateOfPolynomial(T, 477198.8675055, 0.0087414, 1.0 / 69699, -1.0 / 14712000),
            RateOfPolynomial(T, 483202.0175233, -0.0036539, -1.0 / 3526000, 1.0 / 863310000)};
}

// Adds amplitude * sin(argument) for an argument changing at w radians per day.
void AddSine(TermSums<kAAMoonTaylorOrder>& sums, double amplitude, const SineCosine& argument, double w)
{
    AddTerm(sums, amplitude, argument.sin, argument.cos, RatePowers<kAAMoonTaylorOrder>(w));
}

SineCosine SineCosineOf(double radians)
{
    SineCosine sc;
    sincos(radians, &sc.sin, &sc.cos);
    return sc;
}

} // namespace

double CAAMoon::MeanLongitude(double JD)
{
    const double T = CenturiesOf(JD);
    const double T2 = T * T, T3 = T2 * T, T4 = T3 * T;
    return CT::MapTo0To360Range(218.3164477 + 481267.88123421 * T - 0.0015786 * T2
                                + T3 / 538841 - T4 / 65194000);
}

double CAAMoon::MeanElongation(double JD)
{
    const double T = CenturiesOf(JD);
    const double T2 = T * T, T3 = T2 * T, T4 = T3 * T;
    return CT::MapTo0To360Range(297.8501921 + 445267.1114034 * T - 0.0018819 * T2
                                + T3 / 545868 - T4 / 113065000);
}

double CAAMoon::MeanAnomaly(double JD)
{
    const double T = CenturiesOf(JD);
    const double T2 = T * T, T3 = T2 * T, T4 = T3 * T;
    return CT::MapTo0To360Range(134.9633964 + 477198.8675055 * T + 0.0087414 * T2
                                + T3 / 69699 - T4 / 14712000);
}

double CAAMoon::ArgumentOfLatitude(double JD)
{
    const double T = CenturiesOf(JD);
    const double T2 = T * T, T3 = T2 * T, T4 = T3 * T;
    return CT::MapTo0To360Range(93.2720950 + 483202.0175233 * T - 0.0036539 * T2
                                - T3 / 3526000 + T4 / 863310000);
}

double CAAMoon::MeanLongitudeAscendingNode(double JD)
{
    const double T = CenturiesOf(JD);
    const double T2 = T * T, T3 = T2 * T, T4 = T3 * T;
    return CT::MapTo0To360Range(125.0445479 - 1934.1362891 * T + 0.0020754 * T2
                                + T3 / 467441 - T4 / 60616000);
}

double CAAMoon::MeanLongitudePerigee(double JD)
{
    const double T = CenturiesOf(JD);
    const double T2 = T * T, T3 = T2 * T, T4 = T3 * T;
    return CT::MapTo0To360Range(83.3532465 + 4069.0137287 * T - 0.0103200 * T2
                                - T3 / 80053 + T4 / 18999000);
}

double CAAMoon::GeometricEclipticLongitude(double JD)
{
    return CT::MapTo0To360Range(MeanLongitude(JD) + SigmaL(JD) / 1000000);
}

double CAAMoon::EclipticLongitude(double JD)
{
    return AAMoonPlaceAt(JD).longitude;
}

double CAAMoon::EclipticLatitude(double JD)
{
    return AAMoonPlaceAt(JD).latitude;
}

double CAAMoon::RadiusVector(double JD)
{
    return AAMoonPlaceAt(JD).distance;
}

AAMoonPlace AAMoonPlaceAt(double JD)
{
    thread_local AAInstantMemo<double, AAMoonPlace, 2> memo;
    if (const AAMoonPlace* kept = memo.Find(JD))
        return *kept;
    return memo.Keep(JD, PlaceOf(JD));
}

AAMoonTaylor AAMoonTaylorAt(double JD)
{
    constexpr int K = kAAMoonTaylorOrder;
    const MoonArguments a = ArgumentsOf(JD);
    const MoonArgumentRates rates = RatesOf(JD);
    const LongitudeDistanceSums<K> sums = SumsOf<K>(a, rates);
    TermSums<K> latitude = LatitudeSumsOf<K>(a, rates);
    TermSums<K> longitude = sums.sigmaL;

    // The additive terms of Venus (A1), Jupiter (A2), the flattening of the Earth and A3, as the
    // place takes them, with their rates.
    const double T = CenturiesOf(JD);
    const double A1 = CT::DegreesToRadians(CT::MapTo0To360Range(119.75 + 131.849 * T));
    const double A2 = CT::DegreesToRadians(CT::MapTo0To360Range(53.09 + 479264.290 * T));
    const double A3 = CT::DegreesToRadians(CT::MapTo0To360Range(313.45 + 481266.484 * T));
    const double Lprime = CT::DegreesToRadians(CAAMoon::MeanLongitude(JD));
    const double rateA1 = RateOfPolynomial(T, 131.849, 0, 0, 0);
    const double rateA2 = RateOfPolynomial(T, 479264.290, 0, 0, 0);
    const double rateA3 = RateOfPolynomial(T, 481266.484, 0, 0, 0);
    const double rateL = RateOfPolynomial(T, 481267.88123421, -0.0015786, 1.0 / 538841, -1.0 / 65194000);
    // Their arguments' sines and cosines from those of A1, A2, A3 and L' and the multiples of F
    // and M' at hand.
    const SineCosine a1 = SineCosineOf(A1), a2 = SineCosineOf(A2), a3 = SineCosineOf(A3), l = SineCosineOf(Lprime);
    AddSine(longitude, 3958, a1, rateA1);
    AddSine(longitude, 1962, AngleSum(l, a.multiplesF[-1]), rateL - rates.F);
    AddSine(longitude, 318, a2, rateA2);
    AddSine(latitude, -2235, l, rateL);
    AddSine(latitude, 382, a3, rateA3);
    AddSine(latitude, 175, AngleSum(a1, a.multiplesF[-1]), rateA1 - rates.F);
    AddSine(latitude, 175, AngleSum(a1, a.multiplesF[1]), rateA1 + rates.F);
    AddSine(latitude, 127, AngleSum(l, a.multiplesMprime[-1]), rateL - rates.Mprime);
    AddSine(latitude, -115, AngleSum(l, a.multiplesMprime[1]), rateL + rates.Mprime);

    AAMoonTaylor taylor;
    for (int n = 0; n <= K; ++n) {
        taylor.longitude[n] = longitude.value[n] / 1000000;
        taylor.latitude[n] = latitude.value[n] / 1000000;
        taylor.distance[n] = sums.sigmaR.value[n] / 1000;
    }
    taylor.longitude[0] = CT::MapTo0To360Range(CAAMoon::MeanLongitude(JD) + taylor.longitude[0]);
    taylor.longitude[1] += CT::RadiansToDegrees(rateL);
    taylor.distance[0] += 385000.56;
    return taylor;
}

double CAAMoon::RadiusVectorToHorizontalParallax(double RadiusVector)
{
    return CT::RadiansToDegrees(std::asin(6378.14 / RadiusVector));
}

double CAAMoon::HorizontalParallaxToRadiusVector(double Parallax)
{
    return 6378.14 / std::sin(CT::DegreesToRadians(Parallax));
}
