// The Moon's periodic terms (textbook chapter 47, tables 47.A and 47.B).
#include "AAMoon.h"

#include "AACoordinateTransformation.h"
#include "AAEarth.h"
#include "AAInstantMemo.h"
#include "AAMoonPlace.h"
#include "AANutation.h"
#include "MultipleAngles.h"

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

// Terms with the Sun's mean anomaly shrink with the Earth's orbital eccentricity.
double EFactor(int multipleOfM, double E)
{
    const int m = std::abs(multipleOfM);
    return m == 1 ? E : (m == 2 ? E * E : 1.0);
}

// The sine and cosine of a term's argument D D + M M + M' M' + F F.
SineCosine ArgumentOf(const MoonArguments& a, int D, int M, int Mprime, int F)
{
    return AngleSum(AngleSum(AngleSum(a.multiplesF[F], a.multiplesMprime[Mprime]), a.multiplesM[M]), a.multiplesD[D]);
}

// The sums of the longitude's sine terms (1e-6 degree) and of the distance's cosine terms
// (1e-3 km): they share their arguments, so one sine and cosine serves both.
struct LongitudeDistanceSums
{
    double sigmaL = 0;
    double sigmaR = 0;
};

LongitudeDistanceSums SumsOf(const MoonArguments& a)
{
    LongitudeDistanceSums sums;
    for (const MoonLongitudeDistanceTerm& t : g_MoonLongitudeDistanceTerms) {
        const SineCosine argument = ArgumentOf(a, t.D, t.M, t.Mprime, t.F);
        const double e = EFactor(t.M, a.E);
        sums.sigmaL += t.sigmaL * e * argument.sin;
        sums.sigmaR += t.sigmaR * e * argument.cos;
    }
    return sums;
}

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
    return SigmaL(JD, a, SumsOf(a).sigmaL);
}

double LongitudeOf(double JD, double sigmaL)
{
    return CT::MapTo0To360Range(CAAMoon::MeanLongitude(JD) + sigmaL / 1000000
                                + CAANutation::NutationInLongitude(JD) / 3600);
}

double LatitudeOf(double JD, const MoonArguments& a)
{
    double sum = 0;
    for (const MoonLatitudeTerm& t : g_MoonLatitudeTerms)
        sum += t.sigmaB * EFactor(t.M, a.E) * ArgumentOf(a, t.D, t.M, t.Mprime, t.F).sin;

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
    const LongitudeDistanceSums sums = SumsOf(a);
    return {LongitudeOf(JD, SigmaL(JD, a, sums.sigmaL)), LatitudeOf(JD, a), DistanceOf(sums.sigmaR)};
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

double CAAMoon::RadiusVectorToHorizontalParallax(double RadiusVector)
{
    return CT::RadiansToDegrees(std::asin(6378.14 / RadiusVector));
}

double CAAMoon::HorizontalParallaxToRadiusVector(double Parallax)
{
    return 6378.14 / std::sin(CT::DegreesToRadians(Parallax));
}
