// FK5 reduction and annual aberration corrections.
#include "AberrationCorrection.h"
#include "FK_5_Correction.h"
#include "MathConstants.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const double kJ2000 = 2451545.0;
const double kJ2100 = 2488070.0;  // T = 1

// Half a unit of the seventh significant digit of the published value.
double SevenDigits(double published)
{
    const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(published))));
    return 0.5 * std::pow(10.0, exponent - 6);
}

TEST(FK5Correction, ConstantTermsAtJ2000)
{
    // The textbook's FK5 correction worked by hand (shared/data/astro/planet-positions.md):
    // -0.09033" and 0.03916" in radians.
    EXPECT_DOUBLE_EQ(FK_5_deltaLong(kJ2000, 0.0, 0.0), -4.379321981462439e-07);
    EXPECT_DOUBLE_EQ(FK_5_deltaLat(kJ2000, 0.0, 0.0), 1.8985303752249429e-07);
    EXPECT_NEAR(FK_5_deltaLat(kJ2000, kPi / 4, 0.0), 0.0, 1e-22);
}

TEST(FK5Correction, LongitudeIsTheConstantOnTheEcliptic)
{
    for (double jd : {kJ2000, kJ2100, 2415020.0}) {
        for (double L : {0.0, 1.0, 4.0}) {
            EXPECT_DOUBLE_EQ(FK_5_deltaLong(jd, L, 0.0), -4.379321981462439e-07) << jd << " " << L;
        }
    }
}

TEST(FK5Correction, OneCenturyAfterJ2000)
{
    struct Row {
        double L, B;
        double deltaLong, deltaLat;  // NAN: not checked
    } const rows[] = {
        // Worked by hand as above at T = 1, L' = L - 1.397 deg T - 0.00031 deg T^2.
        {0.0, 0.0, NAN, 1.944262e-07},
        {1.0, 0.5, -2.938995e-07, -5.076371e-08},
    };
    for (const Row& row : rows) {
        if (!std::isnan(row.deltaLong)) {
            EXPECT_NEAR(FK_5_deltaLong(kJ2100, row.L, row.B), row.deltaLong, SevenDigits(row.deltaLong));
        }
        EXPECT_NEAR(FK_5_deltaLat(kJ2100, row.L, row.B), row.deltaLat, SevenDigits(row.deltaLat));
    }
    // In arcseconds: +0.04010" and (-0.06062", -0.01047").
    const double toArcsec = 180.0 / kPi * 3600.0;
    EXPECT_NEAR(FK_5_deltaLat(kJ2100, 0.0, 0.0) * toArcsec, 0.04010, 0.000005);
    EXPECT_NEAR(FK_5_deltaLong(kJ2100, 1.0, 0.5) * toArcsec, -0.06062, 0.000005);
    EXPECT_NEAR(FK_5_deltaLat(kJ2100, 1.0, 0.5) * toArcsec, -0.01047, 0.000005);
}

TEST(FK5Correction, LatitudeIgnoresItsThirdArgument)
{
    for (double B : {-1.2, 0.0, 0.3, 1.5}) {
        EXPECT_EQ(FK_5_deltaLat(kJ2100, 1.0, B), FK_5_deltaLat(kJ2100, 1.0, 0.0)) << B;
    }
}

TEST(Aberration, OnTheEclipticTheLatitudeTermVanishes)
{
    for (double sun : {0.0, 1.0, 3.0}) {
        for (double lambda : {0.0, 0.5, 5.0}) {
            EXPECT_EQ(Aber_deltaLat(kJ2000, sun, lambda, 0.0), 0.0);
        }
    }
}

TEST(Aberration, ReferenceValuesAtJ2000)
{
    struct Row {
        double sun, lambda, beta;
        double deltaLong, deltaLat;  // radians; NAN: not checked
    // The textbook's eq. 23.2 worked by hand (shared/data/astro/planet-positions.md): kappa = 20.49552",
    // e = 0.016708634, pi = 102.93735 deg at J2000.
    } const rows[] = {
        {0.0, 0.0, 0.0, -9.973679e-05, NAN},
        {kPi / 2, 0.0, 0.0, -3.717066e-07, NAN},
        {1.0, 0.5, 0.2, -8.851593e-05, -9.146722e-06},
    };
    for (const Row& row : rows) {
        EXPECT_NEAR(Aber_deltaLong(kJ2000, row.sun, row.lambda, row.beta), row.deltaLong,
                    SevenDigits(row.deltaLong));
        if (!std::isnan(row.deltaLat)) {
            EXPECT_NEAR(Aber_deltaLat(kJ2000, row.sun, row.lambda, row.beta), row.deltaLat,
                        SevenDigits(row.deltaLat));
        }
    }
    const double toArcsec = 180.0 / kPi * 3600.0;
    EXPECT_NEAR(Aber_deltaLong(kJ2000, 0.0, 0.0, 0.0) * toArcsec, -20.5722, 0.00005);
    EXPECT_NEAR(Aber_deltaLong(kJ2000, kPi / 2, 0.0, 0.0) * toArcsec, -0.0767, 0.00005);
    EXPECT_NEAR(Aber_deltaLong(kJ2000, 1.0, 0.5, 0.2) * toArcsec, -18.2577, 0.00005);
    EXPECT_NEAR(Aber_deltaLat(kJ2000, 1.0, 0.5, 0.2) * toArcsec, -1.8866, 0.00005);
}

// Off the ecliptic the longitude term is the one on the ecliptic divided by cos beta.
TEST(Aberration, LongitudeScalesWithSecantOfLatitude)
{
    const double onEcliptic = Aber_deltaLong(kJ2000, 1.0, 0.5, 0.0);
    EXPECT_DOUBLE_EQ(Aber_deltaLong(kJ2000, 1.0, 0.5, 0.2), onEcliptic / std::cos(0.2));
}

}  // namespace
