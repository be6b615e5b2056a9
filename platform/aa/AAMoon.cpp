// The Moon's periodic terms (textbook chapter 47, tables 47.A and 47.B).
#include "AAMoon.h"

#include "AACoordinateTransformation.h"
#include "AAEarth.h"
#include "AAMoonPlace.h"
#include "AANutation.h"

#include <cmath>
#include <cstdlib>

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

// Arguments of one instant, in radians, with the eccentricity factor.
struct MoonArguments
{
    double D, M, Mprime, F;
    double E;
};

MoonArguments ArgumentsOf(double JD)
{
    MoonArguments a;
    a.D = CT::DegreesToRadians(CAAMoon::MeanElongation(JD));
    a.M = CT::DegreesToRadians(CAAEarth::SunMeanAnomaly(JD));
    a.Mprime = CT::DegreesToRadians(CAAMoon::MeanAnomaly(JD));
    a.F = CT::DegreesToRadians(CAAMoon::ArgumentOfLatitude(JD));
    a.E = CAAEarth::Eccentricity(JD);
    return a;
}

// Terms with the Sun's mean anomaly shrink with the Earth's orbital eccentricity.
double EFactor(int multipleOfM, double E)
{
    const int m = std::abs(multipleOfM);
    return m == 1 ? E : (m == 2 ? E * E : 1.0);
}

double ArgumentOf(const MoonArguments& a, int D, int M, int Mprime, int F)
{
    return D * a.D + M * a.M + Mprime * a.Mprime + F * a.F;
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
        double sine, cosine;
        sincos(ArgumentOf(a, t.D, t.M, t.Mprime, t.F), &sine, &cosine);
        const double e = EFactor(t.M, a.E);
        sums.sigmaL += t.sigmaL * e * sine;
        sums.sigmaR += t.sigmaR * e * cosine;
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
        sum += t.sigmaB * EFactor(t.M, a.E) * std::sin(ArgumentOf(a, t.D, t.M, t.Mprime, t.F));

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
    return LongitudeOf(JD, SigmaL(JD));
}

double CAAMoon::EclipticLatitude(double JD)
{
    return LatitudeOf(JD, ArgumentsOf(JD));
}

double CAAMoon::RadiusVector(double JD)
{
    return DistanceOf(SumsOf(ArgumentsOf(JD)).sigmaR);
}

AAMoonPlace AAMoonPlaceAt(double JD)
{
    const MoonArguments a = ArgumentsOf(JD);
    const LongitudeDistanceSums sums = SumsOf(a);
    return {LongitudeOf(JD, SigmaL(JD, a, sums.sigmaL)), LatitudeOf(JD, a), DistanceOf(sums.sigmaR)};
}

double CAAMoon::RadiusVectorToHorizontalParallax(double RadiusVector)
{
    return CT::RadiansToDegrees(std::asin(6378.14 / RadiusVector));
}

double CAAMoon::HorizontalParallaxToRadiusVector(double Parallax)
{
    return 6378.14 / std::sin(CT::DegreesToRadians(Parallax));
}
