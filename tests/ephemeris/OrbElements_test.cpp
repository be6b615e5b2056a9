#include "OrbElements.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>

namespace {

struct PublishedElementsRow {
    const char* name;
    Planet planet;
};

const PublishedElementsRow kPublishedElementsRows[8] = {
    {"Mercury", Planet::Mercury}, {"Venus", Planet::Venus},     {"Earth", Planet::Earth},
    {"Mars", Planet::Mars},       {"Jupiter", Planet::Jupiter}, {"Saturn", Planet::Saturn},
    {"Uranus", Planet::Uranus},   {"Neptune", Planet::Neptune},
};

// The eight elements of one planet at one Julian day, called in the callers' order.
struct Elements {
    double a, e, i, N, p, L, w, M;
};

Elements ElementsAt(const PublishedElementsRow& row, double jd)
{
    const MeanElements el = MeanElementsOf(row.planet, jd);
    return Elements{el.a, el.e, el.i, el.N, el.p, el.L, el.w, el.M};
}

// Rounded to the last digit shown: half a unit of it, plus room for the double's own rounding.
const double kSixDecimals = 5e-7 + 1e-9;
const double kNineDecimals = 5e-10 + 1e-12;

// Every planet's elements at jd against its row, each element within its tolerance (0: exactly).
void ExpectElementsAt(double jd, const Elements (&rows)[8], const Elements& tolerance)
{
    for (int k = 0; k < 8; ++k) {
        const Elements el = ElementsAt(kPublishedElementsRows[k], jd);
        const Elements& r = rows[k];
        SCOPED_TRACE(kPublishedElementsRows[k].name);
        EXPECT_NEAR(el.a, r.a, tolerance.a);
        EXPECT_NEAR(el.e, r.e, tolerance.e);
        EXPECT_NEAR(el.i, r.i, tolerance.i);
        EXPECT_NEAR(el.N, r.N, tolerance.N);
        EXPECT_NEAR(el.p, r.p, tolerance.p);
        EXPECT_NEAR(el.L, r.L, tolerance.L);
        EXPECT_NEAR(el.w, r.w, tolerance.w);
        EXPECT_NEAR(el.M, r.M, tolerance.M);
    }
}

// Expected values: the polynomials of Meeus, Astronomical Algorithms, 2nd ed., Table 31.A (mean
// equinox of date), evaluated on their own in Python at T = (JD - 2451545) / 36525, the angles
// reduced to [0, 360), w = p - N and M = L - p; at J2000 they are the table's constants.
TEST(OrbElements, AtJ2000EveryPolynomialIsItsConstant)
{
    const Elements rows[8] = {
        {0.38709831, 0.20563175, 7.004986, 48.330893, 77.456119, 252.250906, 29.125226, 174.794787},
        {0.72332982, 0.00677188, 3.394662, 76.67992, 131.563707, 181.979801, 54.883787, 50.416094},
        {1.000001018, 0.01670862, 0, 0, 102.937348, 100.466449, 102.937348, 357.529101},
        {1.523679342, 0.09340062, 1.849726, 49.558093, 336.060234, 355.433275, 286.502141, 19.373041},
        {5.202603191, 0.04849485, 1.30327, 100.464441, 14.331309, 34.351484, -86.133132, 20.020175},
        {9.554909596, 0.05550862, 2.488878, 113.665524, 93.056787, 50.077471, -20.608737, 317.020684},
        {19.218446062, 0.0462959, 0.773196, 74.005947, 173.005159, 314.055005, 98.999212, 141.049846},
        {30.110386869, 0.00898809, 1.769952, 131.784057, 48.123691, 304.348665, -83.660366, 256.224974},
    };
    // The polynomials' constants come back to the last bit; w and M are differences of them.
    const Elements tolerance = {0, 0, 0, 0, 0, 0, kSixDecimals, kSixDecimals};
    ExpectElementsAt(2451545.0, rows, tolerance);
}

TEST(OrbElements, At2025January1)
{
    // Table 31.A evaluated on its own at JD 2460676.5, as described above.
    const Elements rows[8] = {
        {0.387098310, 0.205636850, 7.005440, 48.627459, 77.845268, 181.792082, 29.217808, 103.946814},
        {0.723329820, 0.006759944, 3.394913, 76.905231, 131.914204, 52.183620, 55.008973, 280.269416},
        {1.000001018, 0.016698103, 0, 0, 103.367270, 100.905336, 103.367270, 357.538065},
        {1.523679342, 0.093423236, 1.849577, 49.751122, 336.520513, 100.988431, 286.769391, 124.467918},
        {5.202603239, 0.048535633, 1.301896, 100.719712, 14.734551, 73.447978, -85.985161, 58.713426},
        {9.554909061, 0.055421873, 2.487943, 113.884797, 93.547795, 355.963631, -20.337002, 262.415836},
        {19.218446053, 0.046289071, 0.773392, 74.136316, 173.376777, 61.523980, 99.240461, 248.147203},
        {30.110386827, 0.008989692, 1.767624, 132.059632, 48.480291, 359.321017, -83.579341, 310.840725},
    };
    const Elements tolerance = {kNineDecimals, kNineDecimals, kSixDecimals, kSixDecimals,
                                kSixDecimals,  kSixDecimals,  kSixDecimals, kSixDecimals};
    ExpectElementsAt(2460676.5, rows, tolerance);
}

TEST(OrbElements, ReducedAnglesOverTwoCenturies)
{
    // Mercury's mean longitude (Table 31.A evaluated as above): 415 whole turns to add in 1900 and
    // to take away in 2100.
    EXPECT_NEAR(meanLong_L(Planet::Mercury, 2415020.5), 180.225149, kSixDecimals);
    EXPECT_NEAR(meanLong_L(Planet::Mercury, 2488069.5), 324.277271, kSixDecimals);
    for (double jd = 2415020.5; jd <= 2488069.5; jd += 97.25) {
        for (const PublishedElementsRow& row : kPublishedElementsRows) {
            const Elements el = ElementsAt(row, jd);
            SCOPED_TRACE(row.name);
            for (double angle : {el.N, el.p, el.L, el.M}) {
                ASSERT_GE(angle, 0.0) << jd;
                ASSERT_LT(angle, 360.0) << jd;
            }
        }
        ASSERT_EQ(inclin_i(Planet::Earth, jd), 0.0);
        ASSERT_EQ(ascNode_N(Planet::Earth, jd), 0.0);
        ASSERT_EQ(semiMajor_a(Planet::Mercury, jd), 0.38709831);
    }
}

TEST(OrbElements, Reduce360ByWholeTurns)
{
    const double tiny = -1e-14; // adding 360 to it rounds to 360
    const struct {
        double in, out;
    } cases[] = {{0.0, 0.0},     {360.0, 0.0},    {720.0, 0.0},    {-360.0, 0.0},  {-0.5, 359.5},
                 {tiny, 0.0},    {359.5, 359.5},  {1000.0, 280.0}, {-1000.0, 80.0},
                 {360.0 * 1e6 + 12.5, 12.5},      {-360.0 * 1e6 - 12.5, 347.5},
                 {360.0 * 1e12, 0.0},             {1e300, std::fmod(1e300, 360.0)}};
    for (const auto& c : cases) {
        EXPECT_EQ(OrbElements::Reduce360(c.in), c.out) << c.in;
        EXPECT_FALSE(std::signbit(OrbElements::Reduce360(c.in))) << c.in;
    }
    EXPECT_EQ(meanAnom_M(100.466449, 102.937348), (100.466449 - 102.937348) + 360.0);
    EXPECT_EQ(meanAnom_M(10.0, 10.0), 0.0);
}

// A Julian day without a calendar date still returns; infinite and NaN angles come back NaN.
TEST(OrbElements, NonFiniteAndRemoteJulianDaysReturn)
{
    const double inf = std::numeric_limits<double>::infinity();
    for (double jd : {inf, -inf, std::nan("")}) {
        for (const PublishedElementsRow& row : kPublishedElementsRows) {
            const Elements el = ElementsAt(row, jd);
            SCOPED_TRACE(row.name);
            EXPECT_TRUE(std::isnan(el.L)) << jd;
            EXPECT_TRUE(std::isnan(el.M)) << jd;
        }
        EXPECT_EQ(ascNode_N(Planet::Earth, jd), 0.0);
    }
    for (double jd : {1e12, -1e12, 1e20, 1e300}) {
        const double L = meanLong_L(Planet::Mercury, jd);
        EXPECT_TRUE(std::isnan(L) || (L >= 0.0 && L < 360.0)) << jd;
    }
}

} // namespace

namespace {

// A value outside the enumeration reads no table row: every element is NaN.
TEST(OrbElements, APlanetOutsideTheTableGivesNaN)
{
    const MeanElements el = MeanElementsOf(static_cast<Planet>(kPlanetCount), 2451545.0);
    for (double value : {el.a, el.e, el.i, el.N, el.p, el.L, el.w, el.M})
        EXPECT_TRUE(std::isnan(value));
    EXPECT_EQ(OrbElements::PolynomialsOf(static_cast<Planet>(-1)), nullptr);
}

} // namespace
