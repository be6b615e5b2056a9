// Values of the series at the reference instants, within two units in the last place of the
// double (the results depend on the platform's cosine only in their last bits).
#include "VSOP87.h"
#include "all_series.h"
#include "MathConstants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

namespace {

double SeriesTime(double jd)
{
    return (jd - 2451545.0) / 365250.0;
}

// Distance in units in the last place between two finite doubles of the same sign.
int64_t UlpDistance(double a, double b)
{
    int64_t ia, ib;
    std::memcpy(&ia, &a, sizeof a);
    std::memcpy(&ib, &b, sizeof b);
    if (ia < 0) ia = std::numeric_limits<int64_t>::min() - ia;
    if (ib < 0) ib = std::numeric_limits<int64_t>::min() - ib;
    return ia > ib ? ia - ib : ib - ia;
}

double UlpAt(double x)
{
    return std::nextafter(std::fabs(x), INFINITY) - std::fabs(x);
}

// A value published to `digits` significant digits: the double may lie half a unit of the last
// digit away from it, plus two units in the last place of the double.
void ExpectDigits(double value, double published, int digits, const std::string& what)
{
    const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(published))));
    const double halfDigit = 0.5 * std::pow(10.0, exponent - (digits - 1));
    EXPECT_NEAR(value, published, halfDigit + 2 * UlpAt(published)) << what;
}

void ExpectSignedZero(double value, bool negative, const std::string& what)
{
    EXPECT_EQ(value, 0.0) << what;
    EXPECT_EQ(std::signbit(value), negative) << what;
}

double SumOrders(double (*const f[5])(double), double t)
{
    return (((f[0](t) + f[1](t)) + f[2](t)) + f[3](t)) + f[4](t);
}

double (*const kMercuryX[5])(double) = {Mercury_X0, Mercury_X1, Mercury_X2, Mercury_X3, Mercury_X4};
double (*const kEarthX[5])(double) = {Earth_X0, Earth_X1, Earth_X2, Earth_X3, Earth_X4};
double (*const kEarthY[5])(double) = {Earth_Y0, Earth_Y1, Earth_Y2, Earth_Y3, Earth_Y4};
double (*const kEarthZ[5])(double) = {Earth_Z0, Earth_Z1, Earth_Z2, Earth_Z3, Earth_Z4};

// Checked by a separate term-by-term evaluation of shared/data/vsop87c/VSOP87C.mer in double
// precision (cos(B + C t) summed in file order), which gives these values to the last digit.
// The values published in full (shortest form that reads back as the exact double).
TEST(SeriesValues, MercuryFullValuesWithinTwoUlp)
{
    struct Row {
        const char* what;
        double (*f)(double);
        double jd;
        double expected;
    } const rows[] = {
        {"Mercury_X0 J2000", Mercury_X0, 2451545.0, -0.13009341124601578},
        {"Mercury_X0 1900", Mercury_X0, 2415020.0, -0.3930406204918377},
        {"Mercury_X0 2025", Mercury_X0, 2460676.5, -0.3863695526581162},
        {"Mercury_Y0 J2000", Mercury_Y0, 2451545.0, -0.4472876716762599},
        {"Mercury_Y0 1900", Mercury_Y0, 2415020.0, -0.14080223722737112},
        {"Mercury_Y0 2025", Mercury_Y0, 2460676.5, -0.164052028527516},
    };
    for (const Row& row : rows) {
        const double value = row.f(SeriesTime(row.jd));
        const int64_t ulps = UlpDistance(value, row.expected);
        std::printf("%-18s %.17g  %lld ulp\n", row.what, value, static_cast<long long>(ulps));
        EXPECT_LE(ulps, 2) << row.what;
    }
    const struct {
        double jd;
        double expected;
    } sums[] = {{2451545.0, -0.13009341124601578},
                {2415020.0, -0.3932698768624761},
                {2460676.5, -0.38630999355421725}};
    for (const auto& row : sums) {
        const double value = SumOrders(kMercuryX, SeriesTime(row.jd));
        const int64_t ulps = UlpDistance(value, row.expected);
        std::printf("Mercury X sum %.1f %.17g  %lld ulp\n", row.jd, value, static_cast<long long>(ulps));
        EXPECT_LE(ulps, 2) << row.jd;
    }
}

// Checked likewise against a separate evaluation of VSOP87C.mer; SeriesTime is (JD - 2451545) / 365250
// worked by hand.
TEST(SeriesValues, MercuryReferenceTable)
{
    struct Row {
        double (*f)(double);
        const char* name;
        double jd;
        double expected;
        int digits;
    } const rows[] = {
        {Mercury_X1, "X1", 2415020.0, -2.30020065757043e-4, 15},
        {Mercury_X2, "X2", 2415020.0, 7.64180498004488e-7, 15},
        {Mercury_X3, "X3", 2415020.0, -4.71295149076524e-10, 15},
        {Mercury_X4, "X4", 2415020.0, -1.40841775319276e-11, 15},
        {Mercury_X5, "X5", 2415020.0, 3.21705260556572e-14, 15},
        {Mercury_X1, "X1", 2460676.5, 5.95048976205285e-5, 15},
        {Mercury_X2, "X2", 2460676.5, 5.41993308193216e-8, 15},
        {Mercury_X3, "X3", 2460676.5, 7.0132411915208e-12, 14},
        {Mercury_X4, "X4", 2460676.5, -6.56096162907632e-14, 15},
        {Mercury_X5, "X5", 2460676.5, -3.32081334662788e-17, 15},
        {Mercury_Y1, "Y1", 2415020.0, 1.28593486980492e-4, 15},
        {Mercury_Y2, "Y2", 2415020.0, -1.45924397076993e-6, 15},
        {Mercury_Y1, "Y1", 2460676.5, -3.14908055344055e-5, 15},
        {Mercury_Y2, "Y2", 2460676.5, -8.93371626709554e-8, 15},
    };
    for (const Row& row : rows) {
        ExpectDigits(row.f(SeriesTime(row.jd)), row.expected, row.digits,
                     std::string(row.name) + " at " + std::to_string(row.jd));
    }
    EXPECT_DOUBLE_EQ(SeriesTime(2460676.5), 0.025000684462696782);
}

TEST(SeriesValues, EarthCoordinates)
{
    struct Row {
        double t;
        // The Earth's check values at t = 0 (shared/data/astro/sun-apparent-place.md, step 1; R = 0.98332768 AU
        // in planet-positions.md); t = +-0.1 checked by a separate evaluation of VSOP87C.ear.
        double x, y, z;
    } const rows[] = {
        {0.0, -0.1771354615, 0.9672416229, -0.0000039000},
        {0.1, -0.1896159108, 0.9648966833, -0.0000009961},
        {-0.1, -0.1647294827, 0.9693720024, -0.0000005579},
    };
    for (const Row& row : rows) {
        const double x = SumOrders(kEarthX, row.t);
        const double y = SumOrders(kEarthY, row.t);
        const double z = SumOrders(kEarthZ, row.t);
        EXPECT_NEAR(x, row.x, 0.5e-10) << row.t;
        EXPECT_NEAR(y, row.y, 0.5e-10) << row.t;
        EXPECT_NEAR(z, row.z, 0.5e-10) << row.t;
        if (row.t == 0.0) {
            EXPECT_NEAR(std::sqrt(x * x + y * y + z * z), 0.9833276813, 0.5e-10);
        }
    }
}

TEST(SeriesValues, OuterPlanetCoordinates)
{
    const auto position = [](double (*const f[15])(double), double t, double p[3]) {
        for (int c = 0; c < 3; ++c) {
            p[c] = SumOrders(f + 5 * c, t);
        }
    };
    double (*const jupiter[15])(double) = {
        Jupiter_X0, Jupiter_X1, Jupiter_X2, Jupiter_X3, Jupiter_X4,
        Jupiter_Y0, Jupiter_Y1, Jupiter_Y2, Jupiter_Y3, Jupiter_Y4,
        Jupiter_Z0, Jupiter_Z1, Jupiter_Z2, Jupiter_Z3, Jupiter_Z4};
    double (*const saturn[15])(double) = {
        Saturn_X0, Saturn_X1, Saturn_X2, Saturn_X3, Saturn_X4,
        Saturn_Y0, Saturn_Y1, Saturn_Y2, Saturn_Y3, Saturn_Y4,
        Saturn_Z0, Saturn_Z1, Saturn_Z2, Saturn_Z3, Saturn_Z4};
    double p[3];
    // Jupiter at t = 0 and 0.1, coarse, checked by a separate evaluation of VSOP87C.jup (4.0012, 2.9386,
    // -0.1018 and -5.3493, -1.0428, 0.1236 AU).
    position(jupiter, 0.0, p);
    EXPECT_NEAR(p[0], 4.00, 0.005);
    EXPECT_NEAR(p[1], 2.94, 0.005);
    EXPECT_NEAR(p[2], -0.102, 0.0005);
    EXPECT_NEAR(std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]), 4.97, 0.005);
    position(jupiter, 0.1, p);
    EXPECT_NEAR(p[0], -5.35, 0.005);
    EXPECT_NEAR(p[1], -1.04, 0.005);
    EXPECT_NEAR(p[2], 0.124, 0.0005);
    EXPECT_NEAR(std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]), 5.45, 0.005);
    // Saturn at J2000.0, from the worked examples of the textbook's data kit.
    position(saturn, 0.0, p);
    EXPECT_NEAR(p[0], 6.40640678, 0.5e-8);
    EXPECT_NEAR(p[1], 6.56999285, 0.5e-8);
    EXPECT_NEAR(p[2], -0.36907680, 0.5e-8);
}

// Heliocentric coordinates of body at t from the orders 0 to 4 of its series.
void HeliocentricPosition(const std::string& body, double t, double p[3])
{
    for (int c = 0; c < 3; ++c) {
        const std::string prefix = body + "_" + "XYZ"[c];
        double orders[5] = {0, 0, 0, 0, 0};
        for (const NamedSeries& s : AllSeries()) {
            if (s.name.compare(0, prefix.size(), prefix) == 0 && s.name.size() == prefix.size() + 1 &&
                s.name.back() <= '4') {
                orders[s.name.back() - '0'] = s.function(t);
            }
        }
        p[c] = (((orders[0] + orders[1]) + orders[2]) + orders[3]) + orders[4];
    }
}

// Spherical coordinates of date from the series at dates of the textbook's worked examples, as
// the textbook's data kit gives them (L, B in degrees to 7 decimals, R in AU).
TEST(SeriesValues, WorkedExamplePositions)
{
    struct Row {
        const char* body;
        double jd;
        double L, B, R;
    } const rows[] = {
        {"Earth", 2448976.5, 88.3570047, 0.0001663, 0.98382417},
        {"Earth", 2448908.5, 19.9072969, -0.000206646, 0.99760852},
        {"Venus", 2448976.5, 26.1141196, -2.6206029, 0.72460168},
        {"Saturn", 2458418.5, 279.5108429, 0.6140712, 10.06265985},
        {"Saturn", 2448972.50068, 319.1935489, -1.0752714, 9.86786876},
    };
    const double degrees = 180.0 / kPi;
    for (const Row& row : rows) {
        double p[3];
        HeliocentricPosition(row.body, SeriesTime(row.jd), p);
        double L = std::atan2(p[1], p[0]) * degrees;
        L = L < 0 ? L + 360.0 : L;
        const double B = std::atan2(p[2], std::sqrt(p[0] * p[0] + p[1] * p[1])) * degrees;
        const double R = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
        const std::string what = std::string(row.body) + " " + std::to_string(row.jd);
        EXPECT_NEAR(L, row.L, 0.6e-7) << what;
        EXPECT_NEAR(B, row.B, 0.6e-7) << what;
        EXPECT_NEAR(R, row.R, 0.6e-8) << what;
    }
}

// At t = 0 the orders 1 to 5 give a zero with the sign of their sum of terms.
TEST(SeriesValues, SignedZerosAtJ2000)
{
    struct Row {
        double (*f)(double);
        const char* name;
        bool negative;
    } const rows[] = {
        {Mercury_X1, "Mercury_X1", false}, {Mercury_X2, "Mercury_X2", false},
        {Mercury_X3, "Mercury_X3", false}, {Mercury_X4, "Mercury_X4", true},
        {Mercury_X5, "Mercury_X5", true},  {Mercury_Y1, "Mercury_Y1", true},
        {Mercury_Y2, "Mercury_Y2", true},  {Mars_X1, "Mars_X1", true},
        {Mars_X2, "Mars_X2", false},       {Mars_X3, "Mars_X3", false},
        {Mars_X4, "Mars_X4", true},        {Mars_X5, "Mars_X5", true},
        {Mars_Y1, "Mars_Y1", true},        {Mars_Y2, "Mars_Y2", false},
        {Mars_Y3, "Mars_Y3", false},       {Mars_Y4, "Mars_Y4", true},
        {Mars_Y5, "Mars_Y5", true},        {Mars_Z1, "Mars_Z1", false},
        {Mars_Z2, "Mars_Z2", false},       {Mars_Z3, "Mars_Z3", true},
        {Mars_Z4, "Mars_Z4", false},       {Mars_Z5, "Mars_Z5", false},
        {Saturn_Y1, "Saturn_Y1", true},    {Saturn_Y2, "Saturn_Y2", false},
        {Saturn_Y3, "Saturn_Y3", false},   {Saturn_Y4, "Saturn_Y4", true},
        {Saturn_Y5, "Saturn_Y5", true},    {Saturn_Z1, "Saturn_Z1", false},
        {Saturn_Z2, "Saturn_Z2", false},   {Saturn_Z3, "Saturn_Z3", false},
        {Saturn_Z4, "Saturn_Z4", true},    {Saturn_Z5, "Saturn_Z5", true},
        {Uranus_X1, "Uranus_X1", false},   {Uranus_X2, "Uranus_X2", false},
        {Uranus_X3, "Uranus_X3", true},    {Uranus_X4, "Uranus_X4", true},
        {Uranus_X5, "Uranus_X5", true},
    };
    for (const Row& row : rows) {
        ExpectSignedZero(row.f(0.0), row.negative, row.name);
    }
    for (const NamedSeries& s : AllSeries()) {
        if (s.name.back() != '0') {
            EXPECT_EQ(s.function(0.0), 0.0) << s.name;
        }
    }
}

TEST(SeriesValues, EarthZ5IsZeroForEveryFiniteT)
{
    for (double t : {0.0, -0.1, 0.1, 1.0, -3.7, 1e10}) {
        EXPECT_EQ(Earth_Z5(t), 0.0) << t;
    }
}

// The constant terms add the same amount at every t; at t = 1 the sum of the terms is the value.
TEST(SeriesValues, OneTermSeriesAreThePlainFormula)
{
    const double t = 0.37;
    const auto power5 = [t](double s) { return ((((s * t) * t) * t) * t) * t; };
    EXPECT_EQ(Uranus_Z5(t), power5(2.165e-8 * std::cos(74.7815985673 * t + 4.87604439769)));
    EXPECT_EQ(Neptune_Z5(t), power5(3.394e-8 * std::cos(38.1330356378 * t + 4.70646877989)));
    EXPECT_EQ(Neptune_Z4(t),
              (((1.72227e-6 * std::cos(38.1330356378 * t + 2.66872693322)) * t) * t) * t * t);
}

TEST(SeriesValues, NonFiniteTimeGivesNaN)
{
    for (const NamedSeries& s : AllSeries()) {
        EXPECT_TRUE(std::isnan(s.function(NAN))) << s.name;
        EXPECT_TRUE(std::isnan(s.function(INFINITY))) << s.name;
        EXPECT_TRUE(std::isnan(s.function(-INFINITY))) << s.name;
    }
}

// Nothing is clamped: a product by t overflows to an infinity, an overflowing C t to NaN.
TEST(SeriesValues, ExtremeTimesOverflow)
{
    EXPECT_TRUE(std::isinf(Saturn_Y2(1e200)));
    EXPECT_TRUE(std::isinf(Uranus_X2(1e200)));
    EXPECT_TRUE(std::isfinite(Saturn_Y1(1e200)));
    EXPECT_TRUE(std::isnan(Saturn_Y1(1e306)));
    EXPECT_TRUE(std::isnan(Uranus_X0(-1e306)));
}

TEST(SeriesValues, SameTimeSameBits)
{
    for (const NamedSeries& s : AllSeries()) {
        const double a = s.function(0.0123);
        const double b = s.function(0.0123);
        EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << s.name;
    }
}

}  // namespace
