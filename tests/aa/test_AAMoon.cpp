#include "AACoordinateTransformation.h"
#include "AADate.h"
#include "AAEarth.h"
#include "AAMoon.h"
#include "AAMoonIlluminatedFraction.h"
#include "AANutation.h"
#include "AAMoonPlace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

using CT = CAACoordinateTransformation;

const double kEx47a = 2448724.5;  // 1992 April 12, 0 h TD

TEST(AAMoon, MeanArgumentsOf1992April12)
{
    // Ex. 47.a (shared/data/astro/moon-position.md).
    EXPECT_NEAR(CAAMoon::MeanLongitude(kEx47a), 134.290182, 1e-6);
    EXPECT_NEAR(CAAMoon::MeanElongation(kEx47a), 113.842304, 1e-6);
    EXPECT_NEAR(CAAEarth::SunMeanAnomaly(kEx47a), 97.643514, 1e-6);
    EXPECT_NEAR(CAAMoon::MeanAnomaly(kEx47a), 5.150833, 1e-6);
    EXPECT_NEAR(CAAMoon::ArgumentOfLatitude(kEx47a), 219.889721, 1e-6);
    EXPECT_NEAR(CAAEarth::Eccentricity(kEx47a), 1.00019424, 1e-8);
}

TEST(AAMoon, PositionOf1992April12)
{
    // Ex. 47.a. The longitude includes the nutation (+0.004610 deg): 133.167264, not the
    // textbook's geometric 133.162655.
    EXPECT_NEAR(CAAMoon::GeometricEclipticLongitude(kEx47a), 133.162655, 1e-6);
    EXPECT_NEAR(CAAMoon::EclipticLongitude(kEx47a), 133.167264, 1e-6);
    EXPECT_NEAR(CAAMoon::EclipticLatitude(kEx47a), -3.229126, 1e-6);
    EXPECT_NEAR(CAAMoon::RadiusVector(kEx47a), 368409.7, 0.05);
    EXPECT_NEAR(CAAMoon::RadiusVectorToHorizontalParallax(CAAMoon::RadiusVector(kEx47a)),
                0.991990, 1e-6);
    EXPECT_NEAR(CAAMoon::EclipticLongitude(kEx47a) - CAAMoon::GeometricEclipticLongitude(kEx47a),
                CAANutation::NutationInLongitude(kEx47a) / 3600, 1e-12);

    const CAA2DCoordinate equ = CT::Ecliptic2Equatorial(
        CAAMoon::EclipticLongitude(kEx47a), CAAMoon::EclipticLatitude(kEx47a),
        CAANutation::TrueObliquityOfEcliptic(kEx47a));
    EXPECT_NEAR(CAANutation::TrueObliquityOfEcliptic(kEx47a), 23.440635, 1e-6);
    EXPECT_NEAR(CT::HoursToDegrees(equ.X), 134.688469, 1e-6);
    EXPECT_NEAR(equ.Y, 13.768367, 1e-6);
}

TEST(AAMoon, ParallaxAndDistance)
{
    // The chapter 40 case of moon-position.md: 0.37276 AU gives 23.592"; and back, Ex. 47.a's
    // parallax 0.991990 deg gives its distance 368409.7 km.
    const double km = 0.37276 * 149597870.7;
    EXPECT_NEAR(CAAMoon::RadiusVectorToHorizontalParallax(km) * 3600, 23.592, 0.001);
    EXPECT_NEAR(CAAMoon::HorizontalParallaxToRadiusVector(0.991990), 368409.7, 0.5);
}

TEST(AAMoon, MeanNodeAtTheEquinoxes)
{
    // Dates when the mean ascending node passes 0 and 180 degrees: the chapter 47 list
    // (moon-position.md, "Mean node").
    struct NodeDate { long y, m, d; double node; };
    const NodeDate dates[] = {
        {1913, 5, 27, 0},   {1932, 1, 6, 0},    {1950, 8, 17, 0},   {1969, 3, 29, 0},
        {1987, 11, 8, 0},   {2006, 6, 19, 0},   {2025, 1, 29, 0},   {2043, 9, 10, 0},
        {2062, 4, 22, 0},   {2080, 12, 1, 0},   {2099, 7, 13, 0},   {1922, 9, 16, 180},
        {1941, 4, 27, 180}, {1959, 12, 7, 180}, {1978, 7, 19, 180}, {1997, 2, 27, 180},
        {2015, 10, 10, 180}, {2034, 5, 21, 180}, {2052, 12, 30, 180}, {2071, 8, 12, 180},
        {2090, 3, 23, 180}, {2108, 11, 3, 180},
    };
    for (const NodeDate& d : dates) {
        const double omega = CAAMoon::MeanLongitudeAscendingNode(CAADate::DateToJD(d.y, d.m, d.d, true));
        EXPECT_NEAR(CT::MapToMinus180To180Range(omega - d.node), 0, 0.05) << d.y;
    }
    // Mean perigee on 2021 March 5.0 (pymeeus, moon-position.md).
    EXPECT_NEAR(CAAMoon::MeanLongitudePerigee(CAADate::DateToJD(2021, 3, 5, true)), 224.89194,
                1e-5);
}

TEST(AAMoon, MeanArgumentsAreReduced)
{
    for (double jd : {2415020.5, 2451545.0, 2488069.5, 1000000.0}) {
        for (double v : {CAAMoon::MeanLongitude(jd), CAAMoon::MeanElongation(jd),
                         CAAMoon::MeanAnomaly(jd), CAAMoon::ArgumentOfLatitude(jd),
                         CAAMoon::MeanLongitudeAscendingNode(jd), CAAEarth::SunMeanAnomaly(jd),
                         CAAMoon::EclipticLongitude(jd)}) {
            EXPECT_GE(v, 0);
            EXPECT_LT(v, 360);
        }
    }
}

TEST(AAMoonIlluminatedFraction, IlluminatedFractionOf1992April12)
{
    // Ex. 48.a with the distances the program passes (368410 km, 149971520 km).
    const double psi = CAAMoonIlluminatedFraction::GeocentricElongation(
        134.6885 / 15, 13.7684, 20.6579 / 15, 8.6964);
    EXPECT_NEAR(psi, 110.7929, 1e-4);
    const double i = CAAMoonIlluminatedFraction::PhaseAngle(psi, 368410, 149971520);
    EXPECT_NEAR(i, 69.0756, 1e-4);
    EXPECT_NEAR(CAAMoonIlluminatedFraction::IlluminatedFraction(i), 0.6786, 1e-4);
    EXPECT_NEAR(CAAMoonIlluminatedFraction::PositionAngle(20.6579 / 15, 8.6964, 134.6885 / 15,
                                                          13.7684),
                285.04, 0.005);
}

TEST(AAMoonIlluminatedFraction, NewAndFullMoon)
{
    // Conjunction: no elongation (the cosine rounded past 1 must not give NaN), phase 180.
    const double psi = CAAMoonIlluminatedFraction::GeocentricElongation(3.3, 10, 3.3, 10);
    EXPECT_NEAR(psi, 0, 1e-12);
    EXPECT_NEAR(CAAMoonIlluminatedFraction::PhaseAngle(psi, 368410, 149971520), 180, 1e-9);
    EXPECT_NEAR(CAAMoonIlluminatedFraction::IlluminatedFraction(180), 0, 1e-12);
    const double opposite = CAAMoonIlluminatedFraction::GeocentricElongation(15.3, -10, 3.3, 10);
    EXPECT_NEAR(opposite, 180, 1e-9);
    EXPECT_NEAR(CAAMoonIlluminatedFraction::PhaseAngle(opposite, 368410, 149971520), 0, 1e-9);
    EXPECT_NEAR(CAAMoonIlluminatedFraction::IlluminatedFraction(0), 1, 1e-12);
}

} // namespace

// The Taylor series of the Moon's geometric place against the full theory it is made from, over
// the hours on either side of instants spread over 1900-2100 (the eclipses' estimates use 0.16 day
// at most): the series' first term is the full theory's place, its remainder the size of the next
// derivative's term.
TEST(AAMoon, TaylorSeriesFollowsTheFullTheoryOverTheHoursAround)
{
  const auto value = [](const double (&d)[kAAMoonTaylorOrder + 1], double tau) {
    double sum = 0, power = 1, factorial = 1;
    for (int n = 0; n <= kAAMoonTaylorOrder; ++n)
    {
      sum += d[n] * power / factorial;
      power *= tau;
      factorial *= n + 1;
    }
    return sum;
  };
  double worstLongitude = 0, worstLatitude = 0, worstDistance = 0;
  for (double t0 = 2415020.5; t0 < 2488070; t0 += 29.3)
  {
    const AAMoonTaylor taylor = AAMoonTaylorAt(t0);
    EXPECT_NEAR(std::remainder(taylor.longitude[0] - CAAMoon::GeometricEclipticLongitude(t0), 360), 0, 1e-10) << t0;
    for (double tau : {-0.16, -0.08, 0.04, 0.12, 0.16})
    {
      const double t = t0 + tau;
      const double longitude = std::remainder(value(taylor.longitude, tau) - CAAMoon::GeometricEclipticLongitude(t), 360);
      worstLongitude = std::max(worstLongitude, std::fabs(longitude) * 3600);
      worstLatitude = std::max(worstLatitude, std::fabs(value(taylor.latitude, tau) - CAAMoon::EclipticLatitude(t)) * 3600);
      worstDistance = std::max(worstDistance, std::fabs(value(taylor.distance, tau) - CAAMoon::RadiusVector(t)));
    }
  }
  std::printf("Largest differences: longitude %.2g\", latitude %.2g\", distance %.2g km\n", worstLongitude,
              worstLatitude, worstDistance);
  EXPECT_LT(worstLongitude, 1e-3);
  EXPECT_LT(worstLatitude, 1e-3);
  EXPECT_LT(worstDistance, 1e-3);
}
