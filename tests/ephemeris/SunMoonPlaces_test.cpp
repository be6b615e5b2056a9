#include "AACoordinateTransformation.h"
#include "AADynamicalTime.h"
#include "GetLunarRaDecByJulian.h"
#include "GetSolarRaDecByJulian.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using CT = CAACoordinateTransformation;

struct SunPlace
{
    double ra, dec, lambda, beta, epsilon;
};

SunPlace Sun(double jd, bool high = true)
{
    SunPlace p;
    GetSolarRaDecByJulian(jd, high, p.ra, p.dec, p.lambda, p.beta, p.epsilon);
    return p;
}

TEST(GetSolarRaDecByJulian, SunOf1992October13)
{
    // The instant 1992 October 13.0 TD given as UTC: Meeus, Astronomical Algorithms, 2nd ed.,
    // Example 25.b as the complete VSOP87 gives it (the public implementations astronomia,
    // soniakeys/meeus and pymeeus: alpha 13 h 13 m 30.749 s, delta -7 deg 47' 01.74", beta +0.721";
    // lambda 199.905987762 deg and epsilon 23.440144215 deg with the textbook's nutation and FK5 steps).
    const SunPlace p = Sun(CAADynamicalTime::TT2UTC(2448908.5));
    EXPECT_NEAR(p.lambda, 199.905987762, 1e-8);
    EXPECT_NEAR(p.beta * 3600, 0.72053, 1e-4);
    EXPECT_NEAR(p.epsilon, 23.440144215, 1e-8);
    EXPECT_NEAR(p.ra, CT::DMSToDegrees(13, 13, 30.749), 0.0005 / 3600);
    EXPECT_NEAR(p.dec, CT::DMSToDegrees(-7, -47, -1.74), 0.005 / 3600);
}

// Meeus, Astronomical Algorithms, 2nd ed., Example 47.a (1992 April 12.0 TD): apparent right
// ascension 134.688469 deg, declination +13.768367 deg.
TEST(GetLunarRaDecByJulian, MoonOf1992April12)
{
    double ra, dec;
    GetLunarRaDecByJulian(CAADynamicalTime::TT2UTC(2448724.5), ra, dec);
    EXPECT_NEAR(ra * 15, 134.688469, 1e-6);
    EXPECT_NEAR(dec, 13.768367, 1e-6);
}

TEST(SunMoonPlaces, EveryOutputIsWritten)
{
    const double nan = std::nan("");
    SunPlace p = {nan, nan, nan, nan, nan};
    GetSolarRaDecByJulian(2460389.5, true, p.ra, p.dec, p.lambda, p.beta, p.epsilon);
    for (double v : {p.ra, p.dec, p.lambda, p.beta, p.epsilon})
        EXPECT_TRUE(std::isfinite(v));
    double ra = nan, dec = nan;
    GetLunarRaDecByJulian(2460389.5, ra, dec);
    EXPECT_TRUE(std::isfinite(ra));
    EXPECT_TRUE(std::isfinite(dec));
}

TEST(SunMoonPlaces, AJulianDayAlreadyInTTIsConvertedAgain)
{
    const double utc = 2460389.5;
    const double tt = CAADynamicalTime::UTC2TT(utc);
    const double later = utc + (tt - utc) * 2;  // one more TT - UTC
    double raTwice, decTwice, raLater, decLater;
    GetLunarRaDecByJulian(tt, raTwice, decTwice);
    GetLunarRaDecByJulian(CAADynamicalTime::TT2UTC(later), raLater, decLater);
    // Round trip: the same TT instant reached through TT2UTC.
    EXPECT_NEAR(raTwice, raLater, 1e-9);
    EXPECT_NEAR(decTwice, decLater, 1e-9);
    double raOnce, decOnce;
    GetLunarRaDecByJulian(utc, raOnce, decOnce);
    EXPECT_GT(std::fabs(raTwice - raOnce) * 3600, 1.0);  // the Moon moves 2 s of RA in 69 s

    const SunPlace once = Sun(utc), twice = Sun(tt);
    EXPECT_GT(twice.lambda - once.lambda, 0);
}

TEST(SunMoonPlaces, RightAscensionWrapsWithoutUnwrapping)
{
    // The Sun at 0 h UT of 2024 March 19, 20, 21; the Moon of 2024 January 16, 17, 18.
    // Regression pin: the program's own right ascensions (hours), chosen either side of 0 h to pin the wrap.
    EXPECT_NEAR(Sun(2460388.5).ra, 23.93134, 1e-5);
    EXPECT_NEAR(Sun(2460389.5).ra, 23.99213, 1e-5);
    EXPECT_NEAR(Sun(2460390.5).ra, 0.05289, 1e-5);
    const double expected[] = {23.8751, 0.7155, 1.5510};
    for (int i = 0; i < 3; ++i) {
        double ra, dec;
        GetLunarRaDecByJulian(2460325.5 + i, ra, dec);
        EXPECT_NEAR(ra, expected[i], 1e-4) << i;
    }
}

TEST(SunMoonPlaces, RightAscensionAlwaysInRange)
{
    // Every hour across the March equinox, and every 0.37 day over two decades.
    for (double jd = 2460389.0; jd < 2460391.0; jd += 1.0 / 24) {
        const SunPlace p = Sun(jd);
        EXPECT_GE(p.ra, 0);
        EXPECT_LT(p.ra, 24);
    }
    for (double jd = 2451545.0; jd < 2451545.0 + 7300; jd += 0.37) {
        double ra, dec;
        GetLunarRaDecByJulian(jd, ra, dec);
        ASSERT_GE(ra, 0) << jd;
        ASSERT_LT(ra, 24) << jd;
        ASSERT_LE(std::fabs(dec), 29) << jd;
    }
}

TEST(GetSolarRaDecByJulian, PrecisionFlagChangesOnlyTheSunsPlace)
{
    const SunPlace high = Sun(2448908.5, true), low = Sun(2448908.5, false);
    EXPECT_EQ(high.epsilon, low.epsilon);
    EXPECT_NE(high.lambda, low.lambda);
    // Regression pin: the high-accuracy and low-accuracy Sun differ by this much at this date.
    EXPECT_NEAR((high.lambda - low.lambda) * 3600, 0.0086, 0.001);
    EXPECT_NE(high.ra, low.ra);
}

} // namespace
