#include "AACoordinateTransformation.h"
#include "AAEarth.h"
#include "AAElliptical.h"
#include "AAFK5.h"
#include "AAIlluminatedFraction.h"
#include "AANutation.h"
#include "AASaturn.h"
#include "AASun.h"
#include "AASunFromEarth.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using CT = CAACoordinateTransformation;

TEST(AAEarth, HeliocentricPlaceFromTheFullSeries)
{
    // J2000.0: the reference kit's place of the Earth from the published VSOP87C series
    // (shared/data/astro/planet-positions.md, "Earth at JDE 2451545.0").
    const CAA3DCoordinate xyz = CAAEarth::RectangularCoordinates(2451545.0);
    EXPECT_NEAR(xyz.X, -0.1771354615, 1e-10);
    EXPECT_NEAR(xyz.Y, 0.9672416229, 1e-10);
    EXPECT_NEAR(xyz.Z, -0.0000039000, 1e-10);
    EXPECT_NEAR(CAAEarth::EclipticLongitude(2451545.0, true), 100.3778442, 1e-7);
    EXPECT_NEAR(CAAEarth::RadiusVector(2451545.0, true), 0.98332768, 1e-8);

    // Ex. 25.b instant, 1992 October 13.0 TD.
    EXPECT_NEAR(CAAEarth::EclipticLongitude(2448908.5, true), 19.907296910, 1e-9);
    EXPECT_NEAR(CAAEarth::EclipticLatitude(2448908.5, true) * 3600, -0.74393, 1e-5);
    EXPECT_NEAR(CAAEarth::RadiusVector(2448908.5, true), 0.9976085203, 1e-10);
}

TEST(AAEarth, LunarTheoryQuantitiesAreNotTheOrbitalOnes)
{
    // Ex. 25.a: the orbital eccentricity; Ex. 47.a: the factor E, about 1.
    EXPECT_NEAR(CAAEarth::OrbitalEccentricity(2448908.5), 0.0167116677, 1e-10);
    EXPECT_NEAR(CAAEarth::Eccentricity(2448724.5), 1.00019424, 1e-8);
}

TEST(AASaturn, HeliocentricPlaceFromTheFullSeries)
{
    // The reference kit's Saturn checks from the published VSOP87C series
    // (shared/data/astro/planet-positions.md, "Saturn checks"); at JDE 2458418.5 they agree with
    // pymeeus's test (279.5108, 0.6141, 10.06266 AU) to its four decimals.
    struct SaturnCase { double jd; double L, B, R; };
    const SaturnCase cases[] = {
        {2458418.5, 279.5108429, 0.6140712, 10.06265985},
        {2448972.50068, 319.1935489, -1.0752714, 9.86786876},
        {2451545.0, 45.7222569, -2.3031999, 9.18384841},
    };
    for (const SaturnCase& c : cases) {
        EXPECT_NEAR(CAASaturn::EclipticLongitude(c.jd, true), c.L, 1e-7) << c.jd;
        EXPECT_NEAR(CAASaturn::EclipticLatitude(c.jd, true), c.B, 1e-7) << c.jd;
        EXPECT_NEAR(CAASaturn::RadiusVector(c.jd, true), c.R, 1e-8) << c.jd;
    }
    // With the FK5 reduction as the callers apply it (latitude from the corrected longitude).
    double L = CAASaturn::EclipticLongitude(2458418.5, true);
    double B = CAASaturn::EclipticLatitude(2458418.5, true);
    L += CAAFK5::CorrectionInLongitude(L, B, 2458418.5);
    B += CAAFK5::CorrectionInLatitude(L, 2458418.5);
    EXPECT_NEAR(L, 279.5108177, 1e-7);
    EXPECT_NEAR(B, 0.6140837, 1e-7);
}

TEST(AAFK5, CorrectionsOfVenusGeocentricPlace)
{
    // Ex. 33.a: for lambda = 313.07689, beta = -2.08489 at JDE 2448976.5.
    EXPECT_NEAR(CAAFK5::CorrectionInLongitude(313.07689, -2.08489, 2448976.5) * 3600,
                -0.090265798293, 1e-9);
    EXPECT_NEAR(CAAFK5::CorrectionInLatitude(313.07689, 2448976.5) * 3600, 0.055352515765, 1e-9);
}

TEST(AASun, ApparentPlaceOf1992October13)
{
    // Ex. 25.b from the full series.
    const double jde = 2448908.5;
    EXPECT_NEAR(CAASun::GeometricFK5EclipticLongitude(jde, true), 199.907271819, 1e-9);
    EXPECT_NEAR(CAASun::GeometricFK5EclipticLatitude(jde, true) * 3600, 0.72053, 1e-5);
    EXPECT_NEAR(CAASun::VariationGeometricEclipticLongitude(jde), 3563.22945, 1e-5);

    const double lambda = CAASun::ApparentEclipticLongitude(jde, true);
    const double beta = CAASun::ApparentEclipticLatitude(jde, true);
    EXPECT_NEAR(lambda, 199.905987762, 1e-9);
    EXPECT_NEAR(lambda, CT::DMSToDegrees(199, 54, 21.556), 0.0005 / 3600);
    EXPECT_NEAR(beta * 3600, 0.72053, 1e-5);
    // The abridged aberration: 199 54' 21.547".
    EXPECT_NEAR(CAASun::ApparentEclipticLongitude(jde, false), CT::DMSToDegrees(199, 54, 21.547),
                0.0005 / 3600);
    EXPECT_EQ(CAASun::ApparentEclipticLatitude(jde, false), beta);

    const double epsilon = CAANutation::TrueObliquityOfEcliptic(jde);
    EXPECT_NEAR(epsilon, 23.440144215, 1e-9);
    const CAA2DCoordinate equ = CT::Ecliptic2Equatorial(lambda, beta, epsilon);
    EXPECT_NEAR(equ.X, CT::DMSToDegrees(13, 13, 30.7490), 0.00005 / 3600);
    EXPECT_NEAR(equ.Y, CT::DMSToDegrees(-7, -47, -1.743), 0.0005 / 3600);
}

// The place the eclipses' estimates take: the apparent place of Ex. 25.b without the nutation in
// longitude, which turns the Moon's place alike.
TEST(AASun, AberratedPlaceIsTheApparentOneWithoutTheNutation)
{
    const double jde = 2448908.5;
    const AASunApparentPlace sun = AASunAberratedFromEarth(jde, CAAEarth::RectangularCoordinates(jde));
    EXPECT_NEAR(sun.longitude, CAASun::ApparentEclipticLongitude(jde, true) - CAANutation::NutationInLongitude(jde) / 3600,
                1e-12);
    EXPECT_EQ(sun.latitude, CAASun::ApparentEclipticLatitude(jde, true));
    EXPECT_NEAR(sun.radius, CAAEarth::RadiusVector(jde), 1e-9);
}

TEST(AAElliptical, LightTime)
{
    // Ex. 33.a's first pass (planet-positions.md: tau = 0.0052606 d for 0.910846 AU), and the light
    // time of one astronomical unit, 499.004784 s = 0.0057755183 d.
    EXPECT_NEAR(CAAElliptical::DistanceToLightTime(0.910846), 0.0052606, 1e-7);
    EXPECT_DOUBLE_EQ(CAAElliptical::DistanceToLightTime(1), 0.0057755183);
}

// The light time answers its own equation: the light left the planet, at the place given, the
// light time before the instant and travelled the distance given (c = 1 AU per 0.0057755183 d).
TEST(AAElliptical, LightTimeIsSettled)
{
    for (double JD : {2415020.5, 2448976.5, 2460676.5, 2488069.5}) {
        for (int object = CAAElliptical::MERCURY; object <= CAAElliptical::NEPTUNE; ++object) {
            const CAAEllipticalPlanetaryDetails d = CAAElliptical::Calculate(JD, object, false);
            ASSERT_TRUE(d.bValid);
            EXPECT_NEAR(d.TrueLightTime, CAAElliptical::DistanceToLightTime(d.TrueGeocentricDistance), 1e-9)
                << JD << " " << object;
        }
    }
}

TEST(AAElliptical, ApparentPlaceOfVenus1992December20)
{
    // Ex. 33.a from the full series: 21 h 04 m 41.454 s, -18 53' 16.84".
    const CAAEllipticalPlanetaryDetails d =
        CAAElliptical::Calculate(2448976.5, CAAElliptical::VENUS, false);
    EXPECT_TRUE(d.bValid);
    EXPECT_NEAR(d.TrueGeocentricDistance, 0.9109477, 1e-7);
    EXPECT_NEAR(d.HeliocentricLongitude, 26.1057181, 1e-6);
    EXPECT_NEAR(d.HeliocentricLatitude, -2.6209192, 1e-6);
    EXPECT_NEAR(d.HeliocentricDistance, 0.72460237, 1e-8);
    EXPECT_NEAR(d.TrueGeocentricLongitude, 313.0808464, 1e-6);
    EXPECT_NEAR(d.TrueGeocentricLatitude, -2.0846911, 1e-6);
    EXPECT_NEAR(d.ApparentGeocentricRA, CT::DMSToDegrees(21, 4, 41.454), 0.0005 / 3600);
    EXPECT_NEAR(d.ApparentGeocentricDeclination, CT::DMSToDegrees(-18, -53, -16.84),
                0.005 / 3600);
    // The callers pass the planet index + 1 as a plain int.
    const CAAEllipticalPlanetaryDetails same = CAAElliptical::Calculate(2448976.5, 2, false);
    EXPECT_EQ(same.ApparentGeocentricRA, d.ApparentGeocentricRA);
}

TEST(AAElliptical, SunAndUnknownObjects)
{
    const CAAEllipticalPlanetaryDetails sun =
        CAAElliptical::Calculate(2448908.5, CAAElliptical::SUN, true);
    EXPECT_TRUE(sun.bValid);
    EXPECT_NEAR(sun.ApparentGeocentricRA, CT::DMSToDegrees(13, 13, 30.7490), 0.00005 / 3600);
    for (int object : {-1, 8, 100}) {
        const CAAEllipticalPlanetaryDetails d = CAAElliptical::Calculate(2448908.5, object, true);
        EXPECT_FALSE(d.bValid);
        EXPECT_TRUE(std::isnan(d.ApparentGeocentricRA));
    }
}

TEST(AAElliptical, EveryPlanetGivesAPlaceInRange)
{
    for (int object = CAAElliptical::MERCURY; object <= CAAElliptical::NEPTUNE; ++object) {
        const CAAEllipticalPlanetaryDetails d = CAAElliptical::Calculate(2460389.5, object, false);
        EXPECT_TRUE(d.bValid);
        EXPECT_GE(d.ApparentGeocentricRA, 0);
        EXPECT_LT(d.ApparentGeocentricRA, 24);
        EXPECT_LE(std::fabs(d.ApparentGeocentricDeclination), 30);
        EXPECT_GT(d.ApparentGeocentricDistance, 0.3);
    }
}

TEST(AAIlluminatedFraction, VenusOf1992December20)
{
    // Ex. 41.a: the Earth-Sun distance is the second argument.
    const double i = CAAIlluminatedFraction::PhaseAngle(0.724604, 0.983824, 0.910947);
    EXPECT_NEAR(std::cos(CT::DegreesToRadians(i)), 0.29312, 5e-6);
    EXPECT_NEAR(i, 72.9550, 1e-4);
    EXPECT_NEAR(CAAIlluminatedFraction::IlluminatedFraction(i), 0.6466, 1e-4);
    EXPECT_NEAR(CAAIlluminatedFraction::IlluminatedFraction(0.724604, 0.983824, 0.910947), 0.6466,
                1e-4);
    // Swapping R and Delta gives another angle.
    EXPECT_GT(std::fabs(CAAIlluminatedFraction::PhaseAngle(0.724604, 0.910947, 0.983824) - i), 1);
}

TEST(AAIlluminatedFraction, Magnitudes)
{
    // Ex. 41.c and 41.d with the older set, and the 1984 set.
    EXPECT_NEAR(CAAIlluminatedFraction::VenusMagnitudeMuller(0.724604, 0.910947, 72.96), -3.773,
                5e-4);
    EXPECT_NEAR(CAAIlluminatedFraction::VenusMagnitudeAA(0.724604, 0.910947, 72.96), -4.217, 5e-4);
    EXPECT_NEAR(CAAIlluminatedFraction::SaturnMagnitudeMuller(9.867882, 10.464606, 4.198, 16.442),
                0.939, 5e-4);
    EXPECT_NEAR(CAAIlluminatedFraction::SaturnMagnitudeAA(9.867882, 10.464606, 4.198, 16.442),
                0.739, 5e-4);
    // Venus at i = 90: 5 log10(r Delta) - 2.85695.
    EXPECT_NEAR(CAAIlluminatedFraction::VenusMagnitudeAA(1, 1, 90), -2.85695, 1e-9);
}

} // namespace
