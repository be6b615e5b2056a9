// Computed values of spa_calculate: the published worked example step by step, Julian-day
// checks, regression cases, and what each function code computes.

#include <gtest/gtest.h>

#include <cmath>

#include "spa.h"
#include "spa_test_support.h"

namespace {

struct Expected {
    const char* name;
    double spa_data::*field;
    double value;
    double tolerance;
};

double hms(double hours, double minutes, double seconds) { return hours + minutes / 60.0 + seconds / 3600.0; }

void expect_all(const spa_data& s, const Expected* rows, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        EXPECT_NEAR(s.*(rows[i].field), rows[i].value, rows[i].tolerance) << rows[i].name;
}

// Published values of the report's test case, to half a unit of the last published digit
// (the test program's 6 decimals where it prints more digits than the report table).
const Expected kPublished[] = {
    {"jd", &spa_data::jd, 2452930.312847, 5e-7},
    {"jde", &spa_data::jde, 2452930.313623, 5e-7},
    // The published JC, JCE, JME come from JD rounded to 6 decimals: they agree to ~1e-10 relative.
    {"jc", &spa_data::jc, 0.0379277986858, 1e-11},
    {"jce", &spa_data::jce, 0.037927819916852, 1e-11},
    {"jme", &spa_data::jme, 0.003792781991685, 1e-12},
    {"l", &spa_data::l, 24.0182616917, 5e-11},
    {"b", &spa_data::b, -0.0001011219, 5e-11},
    {"r", &spa_data::r, 0.9965422974, 5e-11},
    {"theta", &spa_data::theta, 204.0182616917, 5e-11},
    {"beta", &spa_data::beta, 0.0001011219, 5e-11},
    {"x0", &spa_data::x0, 17185.861179, 5e-7},
    {"x1", &spa_data::x1, 1722.893218, 5e-7},
    {"x2", &spa_data::x2, 18234.075703, 5e-7},
    {"x3", &spa_data::x3, 18420.071012, 5e-7},
    {"x4", &spa_data::x4, 51.686951, 5e-7},
    {"del_psi", &spa_data::del_psi, -3.998404e-03, 5e-10},
    {"del_epsilon", &spa_data::del_epsilon, 1.666568e-03, 5e-10},
    {"epsilon0", &spa_data::epsilon0, 84379.672625, 5e-7},
    {"epsilon", &spa_data::epsilon, 23.440465, 5e-7},
    {"del_tau", &spa_data::del_tau, -0.005711, 5e-7},
    {"lambda", &spa_data::lambda, 204.0085519281, 5e-11},
    // The published 318.515579 was checked to 3 decimals only; exact arithmetic gives 318.51557828.
    {"nu0", &spa_data::nu0, 318.51557828, 2e-8},
    {"nu", &spa_data::nu, 318.511910, 5e-7},
    {"alpha", &spa_data::alpha, 202.227408, 5e-7},
    {"delta", &spa_data::delta, -9.31434, 5e-6},
    {"h", &spa_data::h, 11.105902, 5e-7},
    {"xi", &spa_data::xi, 0.002451, 5e-7},
    {"del_alpha", &spa_data::del_alpha, -0.000369, 5e-7},
    {"alpha_prime", &spa_data::alpha_prime, 202.22704, 5e-6},
    {"delta_prime", &spa_data::delta_prime, -9.316179, 5e-7},
    // H' = H - del_alpha = 11.106271; the report table's 11.10629 is off in its last digit.
    {"h_prime", &spa_data::h_prime, 11.10627, 1e-5},
    {"e0", &spa_data::e0, 39.872046, 5e-7},
    {"del_e", &spa_data::del_e, 0.016332, 5e-7},
    {"e", &spa_data::e, 39.888378, 5e-7},
    {"zenith", &spa_data::zenith, 50.111622, 5e-7},
    {"azimuth_astro", &spa_data::azimuth_astro, 14.340241, 5e-7},
    {"azimuth", &spa_data::azimuth, 194.340241, 5e-7},
    {"incidence", &spa_data::incidence, 25.187000, 5e-7},
    {"m", &spa_data::m, 205.8971722516, 5e-11},
    // The published 14.641503 carries the rounding of alpha to 5 decimals.
    {"eot", &spa_data::eot, 14.641503, 1e-5},
    {"sunrise", &spa_data::sunrise, hms(6, 12, 43), 0.5 / 3600},
    // Quoted to 0.01 s by a port's tests; this evaluation gives 04.962 s.
    {"suntransit", &spa_data::suntransit, hms(11, 46, 4.97), 0.01 / 3600},
    {"sunset", &spa_data::sunset, hms(17, 20, 19), 0.5 / 3600},
};

// The same case from the unrounded instant, to more digits (independent double-precision
// evaluation of the same algorithm); guards the precision of every step.
const Expected kUnrounded[] = {
    {"jd", &spa_data::jd, 2452930.312847222, 1e-9},
    {"jc", &spa_data::jc, 0.0379277986919, 5e-14},
    {"jce", &spa_data::jce, 0.037927819922934, 5e-15},
    {"jme", &spa_data::jme, 0.003792781992293, 5e-16},
    {"r", &spa_data::r, 0.996542297354, 1e-12},
    {"nu", &spa_data::nu, 318.511909841, 1e-9},
    {"alpha", &spa_data::alpha, 202.227407827, 1e-9},
    {"delta", &spa_data::delta, -9.314340091, 1e-9},
    {"h", &spa_data::h, 11.105902014, 1e-9},
    {"e", &spa_data::e, 39.888377976, 1e-9},
    {"zenith", &spa_data::zenith, 50.111622024, 1e-9},
    {"azimuth", &spa_data::azimuth, 194.340240510, 1e-9},
    {"eot", &spa_data::eot, 14.641510771, 1e-9},
    {"incidence", &spa_data::incidence, 25.187000200, 1e-9},
};

TEST(SpaWorkedExample, ReproducesEveryPublishedValue)
{
    spa_data s = worked_example_record();
    ASSERT_EQ(spa_calculate(&s), SPA_OK);
    expect_all(s, kPublished, sizeof kPublished / sizeof kPublished[0]);
}

TEST(SpaWorkedExample, ReproducesTheUnroundedInstantToNineDecimals)
{
    spa_data s = worked_example_record();
    ASSERT_EQ(spa_calculate(&s), SPA_OK);
    expect_all(s, kUnrounded, sizeof kUnrounded / sizeof kUnrounded[0]);
}

TEST(SpaWorkedExample, KeepsTheInputs)
{
    spa_data s = worked_example_record();
    ASSERT_EQ(spa_calculate(&s), SPA_OK);
    spa_data original = worked_example_record();
    EXPECT_EQ(s.year, original.year);
    EXPECT_EQ(s.hour, original.hour);
    EXPECT_EQ(s.second, original.second);
    EXPECT_EQ(s.timezone, original.timezone);
    EXPECT_EQ(s.latitude, original.latitude);
    EXPECT_EQ(s.function, original.function);
}

// Julian day of calendar instants either side of the Gregorian reform and before year 0.
TEST(SpaJulianDay, MatchesTheTextbookChecks)
{
    struct Case {
        int year, month, day, hour, minute;
        double second;
        double timezone;
        double jd;
    } const cases[] = {
        // The textbook's checks (shared/data/astro/calendar-julian-day.md: Ex. 7.a and the list after 7.b).
        {1582, 10, 4, 12, 0, 0.0, 0.0, 2299160.0},  // last Julian-calendar day
        {1582, 10, 15, 0, 0, 0.0, 0.0, 2299160.5},  // first Gregorian day
        {2000, 1, 1, 12, 0, 0.0, 0.0, 2451545.0},
        {1957, 10, 4, 19, 26, 24.0, 0.0, 2436116.31},  // 4.81 October 1957
        {-1000, 7, 12, 12, 0, 0.0, 0.0, 1356001.0},
        {-2000, 1, 1, 0, 0, 0.0, 0.0, 990557.5},
        {6000, 12, 31, 0, 0, 0.0, 0.0, 3912879.5},
        // The calendar follows the date as written, whatever the hour and zone do to the instant.
        {1582, 10, 4, 18, 0, 0.0, 0.0, 2299160.25},
        {1582, 10, 4, 22, 0, 0.0, -5.0, 2299160.625},
        {1582, 10, 15, 2, 0, 0.0, 5.0, 2299160.375},
    };
    for (const Case& c : cases) {
        spa_data s = greenwich_record(c.year, c.month, c.day, c.hour);
        s.minute = c.minute;
        s.second = c.second;
        s.timezone = c.timezone;
        ASSERT_EQ(spa_calculate(&s), SPA_OK) << c.year;
        EXPECT_NEAR(s.jd, c.jd, 1e-8) << c.year << "-" << c.month << "-" << c.day;
    }
}

// Regression pin: the values this layer gave for the Sun tables' call (0 h UT, Greenwich, delta_t 0)
// near the March equinox, where the right ascension wraps through 360 degrees, when the test was
// written; the published worked example above is what checks the algorithm itself.
TEST(SpaRegression, GreenwichRecordAtTheMarchEquinox)
{
    spa_data s = greenwich_record(2024, 3, 20, 0);
    ASSERT_EQ(spa_calculate(&s), SPA_OK);
    EXPECT_NEAR(s.alpha, 359.881209164, 1e-9);
    EXPECT_NEAR(s.delta, -0.051362944, 1e-9);
    EXPECT_NEAR(s.r, 0.995827548, 1e-9);
    EXPECT_NEAR(s.nu, 178.017655946, 1e-9);
    EXPECT_NEAR(s.eot, -7.453971482, 1e-9);
}

// Far below the horizon no refraction is added.
TEST(SpaRegression, SunBelowTheHorizonGetsNoRefraction)
{
    spa_data s = worked_example_record();
    s.hour = 23;
    s.minute = 0;
    s.second = 0.0;
    ASSERT_EQ(spa_calculate(&s), SPA_OK);
    // Regression pin: this layer's values for the worked example's site at 23 h, when the test was written.
    EXPECT_NEAR(s.e0, -58.045139142, 1e-9);
    EXPECT_EQ(s.del_e, 0.0);
    EXPECT_NEAR(s.e, -58.045139142, 1e-9);
    EXPECT_NEAR(s.zenith, 148.045139142, 1e-9);
    EXPECT_NEAR(s.azimuth, 338.194518722, 1e-9);
    EXPECT_NEAR(s.eot, 14.729228961, 1e-9);
}

// Refraction stops where the Sun's upper limb sinks below the apparent horizon,
// -(0.26667 + atmos_refract) degrees of true elevation.
TEST(SpaRegression, RefractionThresholdFollowsAtmosRefract)
{
    spa_data s = worked_example_record();
    s.hour = 17;
    s.minute = 20;  // close to sunset: e0 about -0.8
    ASSERT_EQ(spa_calculate(&s), SPA_OK);
    double e0 = s.e0;
    ASSERT_GT(e0, -2.0);
    ASSERT_LT(e0, 0.0);

    s.atmos_refract = -e0 - 0.26667 + 0.001;  // threshold just below e0: refracted
    ASSERT_EQ(spa_calculate(&s), SPA_OK);
    EXPECT_GT(s.del_e, 0.3);
    s.atmos_refract = -e0 - 0.26667 - 0.001;  // threshold just above e0: not refracted
    ASSERT_EQ(spa_calculate(&s), SPA_OK);
    EXPECT_EQ(s.del_e, 0.0);
    EXPECT_EQ(s.e, s.e0);
}

// r, alpha and delta depend on the instant only, never on the site.
TEST(SpaRegression, GeocentricPlaceIgnoresTheSite)
{
    spa_data greenwich = greenwich_record(2003, 10, 17, 19);
    greenwich.minute = 30;
    greenwich.second = 30.0;
    greenwich.delta_t = 67.0;
    ASSERT_EQ(spa_calculate(&greenwich), SPA_OK);

    spa_data golden = worked_example_record();
    ASSERT_EQ(spa_calculate(&golden), SPA_OK);
    EXPECT_EQ(golden.jd, greenwich.jd);
    EXPECT_EQ(golden.r, greenwich.r);
    EXPECT_EQ(golden.alpha, greenwich.alpha);
    EXPECT_EQ(golden.delta, greenwich.delta);
    EXPECT_EQ(golden.nu, greenwich.nu);
}

// Outputs stay in their documented ranges over a spread of instants and sites.
TEST(SpaRegression, OutputRangesOverYearsAndSites)
{
    for (int year = -2000; year <= 6000; year += 250) {
        for (int month = 1; month <= 12; month += 1) {
            spa_data s = worked_example_record();
            s.year = year;
            s.month = month;
            s.hour = ((year + 2000) / 250 + month) % 24;
            s.latitude = -89.0 + 178.0 * month / 12.0;
            s.longitude = -179.0 + 358.0 * ((year + 2000) % 1000) / 1000.0;
            ASSERT_EQ(spa_calculate(&s), SPA_OK);
            SCOPED_TRACE(testing::Message() << year << "-" << month);
            EXPECT_GE(s.alpha, 0.0);
            EXPECT_LT(s.alpha, 360.0);
            EXPECT_GE(s.h, 0.0);
            EXPECT_LT(s.h, 360.0);
            EXPECT_GE(s.azimuth, 0.0);
            EXPECT_LT(s.azimuth, 360.0);
            EXPECT_LE(std::fabs(s.delta), s.epsilon + 1e-3);  // the ecliptic latitude stays below 1e-3 degrees
            // Physical ranges: the Earth's distance within 0.02 AU of 1, zenith = 90 deg - elevation.
            EXPECT_NEAR(s.r, 1.0, 0.02);
            EXPECT_NEAR(s.zenith, 90.0 - s.e, 1e-12);
            EXPECT_GE(s.incidence, 0.0);
            EXPECT_LE(s.incidence, 180.0);
            EXPECT_LE(std::fabs(s.eot), 20.0);
        }
    }
}

// Each function code computes its outputs and leaves the others as they were.
TEST(SpaFunction, ComputesOnlyWhatTheCodeAsksFor)
{
    struct Case {
        int function;
        bool incidence;
        bool rise_set;
    } const cases[] = {
        {SPA_ZENITH_AZIMUTH, false, false},
        {SPA_ZENITH_AZIMUTH_INCIDENCE, true, false},
        {SPA_ZENITH_AZIMUTH_RISE_SET, false, true},
        {SPA_ALL, true, true},
    };
    for (const Case& c : cases) {
        spa_data s = worked_example_record();
        s.function = c.function;
        ASSERT_EQ(spa_calculate(&s), SPA_OK);
        SCOPED_TRACE(c.function);
        // The report's published zenith and azimuth of its test case (shared/data/spa/algorithm.md).
        EXPECT_NEAR(s.zenith, 50.111622, 5e-7);
        EXPECT_NEAR(s.azimuth, 194.340241, 5e-7);
        EXPECT_EQ(s.incidence != 0.0, c.incidence);
        EXPECT_EQ(s.sunrise != 0.0, c.rise_set);
        EXPECT_EQ(s.suntransit != 0.0, c.rise_set);
        EXPECT_EQ(s.sunset != 0.0, c.rise_set);
    }
}

// Polar night: no sunrise or sunset, but the transit (below the horizon) is still given.
TEST(SpaRiseSet, PolarNightHasNoSunriseButATransit)
{
    spa_data s = greenwich_record(2023, 12, 21, 12);
    s.latitude = 80.0;
    ASSERT_EQ(spa_calculate(&s), SPA_OK);
    EXPECT_EQ(s.sunrise, SPA_NO_EVENT);
    EXPECT_EQ(s.sunset, SPA_NO_EVENT);
    EXPECT_EQ(s.srha, SPA_NO_EVENT);
    EXPECT_EQ(s.ssha, SPA_NO_EVENT);
    // Worked by hand: transit near noon at Greenwich; at the transit the elevation is
    // 90 - latitude - 23.44 deg at the December solstice.
    EXPECT_NEAR(s.suntransit, 12.0, 0.05);  // eot is about +2 min
    EXPECT_NEAR(s.sta, 90.0 - 80.0 - 23.44, 0.05);
}

// Greenwich at the equinox: a day of about 12 hours centred on the transit.
TEST(SpaRiseSet, GreenwichEquinoxDay)
{
    spa_data s = greenwich_record(2024, 3, 20, 12);
    ASSERT_EQ(spa_calculate(&s), SPA_OK);
    // Worked by hand: transit at 12 h minus the equation of time, sunrise and sunset symmetric
    // about it, a day of 12 h plus about 10 min of refraction and the Sun's radius.
    EXPECT_NEAR(s.suntransit, 12.0 - s.eot / 60.0, 2.0 / 3600);
    EXPECT_NEAR((s.sunrise + s.sunset) / 2.0, s.suntransit, 2.0 / 60);
    EXPECT_NEAR(s.sunset - s.sunrise, 12.0 + 10.0 / 60.0, 5.0 / 60);  // refraction and radius lengthen it
    EXPECT_NEAR(s.srha, -s.ssha, 0.1);
}

}  // namespace
