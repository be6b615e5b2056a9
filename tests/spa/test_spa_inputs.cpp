// Input validation of spa_calculate and the edges of the clock (hour 24, second 60).

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

#include "spa.h"
#include "spa_test_support.h"

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

struct InputCase {
    const char* what;
    std::function<void(spa_data&)> change;
    int code;
};

// Every rejection, on either side of its range, and the limits that are still accepted.
const InputCase kInputCases[] = {
    {"year 6001", [](spa_data& s) { s.year = 6001; }, SPA_INVALID_YEAR},
    {"year -2001", [](spa_data& s) { s.year = -2001; }, SPA_INVALID_YEAR},
    {"year 6000", [](spa_data& s) { s.year = 6000; }, SPA_OK},
    {"year -2000", [](spa_data& s) { s.year = -2000; }, SPA_OK},
    {"month 0", [](spa_data& s) { s.month = 0; }, SPA_INVALID_MONTH},
    {"month 13", [](spa_data& s) { s.month = 13; }, SPA_INVALID_MONTH},
    {"day 0", [](spa_data& s) { s.day = 0; }, SPA_INVALID_DAY},
    {"day 32", [](spa_data& s) { s.day = 32; }, SPA_INVALID_DAY},
    {"day 31 of a 30-day month", [](spa_data& s) { s.month = 9; s.day = 31; }, SPA_OK},
    {"hour -1", [](spa_data& s) { s.hour = -1; }, SPA_INVALID_HOUR},
    {"hour 25", [](spa_data& s) { s.hour = 25; }, SPA_INVALID_HOUR},
    {"minute -1", [](spa_data& s) { s.minute = -1; }, SPA_INVALID_MINUTE},
    {"minute 60", [](spa_data& s) { s.minute = 60; }, SPA_INVALID_MINUTE},
    {"hour 24 with a minute", [](spa_data& s) { s.hour = 24; s.minute = 1; s.second = 0.0; }, SPA_INVALID_MINUTE},
    {"second -0.001", [](spa_data& s) { s.second = -0.001; }, SPA_INVALID_SECOND},
    {"second 60", [](spa_data& s) { s.second = 60.0; }, SPA_INVALID_SECOND},
    {"second NaN", [](spa_data& s) { s.second = kNaN; }, SPA_INVALID_SECOND},
    {"hour 24 with a second", [](spa_data& s) { s.hour = 24; s.minute = 0; s.second = 0.5; }, SPA_INVALID_SECOND},
    {"second 59.999999", [](spa_data& s) { s.second = 59.999999; }, SPA_OK},
    {"hour 24:00:00", [](spa_data& s) { s.hour = 24; s.minute = 0; s.second = 0.0; }, SPA_OK},
    {"delta_t 8000.1", [](spa_data& s) { s.delta_t = 8000.1; }, SPA_INVALID_DELTA_T},
    {"delta_t -8000.1", [](spa_data& s) { s.delta_t = -8000.1; }, SPA_INVALID_DELTA_T},
    {"delta_t 8000", [](spa_data& s) { s.delta_t = 8000.0; }, SPA_OK},
    {"timezone 18.5", [](spa_data& s) { s.timezone = 18.5; }, SPA_INVALID_TIMEZONE},
    {"timezone -18.01", [](spa_data& s) { s.timezone = -18.01; }, SPA_INVALID_TIMEZONE},
    {"timezone -18", [](spa_data& s) { s.timezone = -18.0; }, SPA_OK},
    {"longitude 180.01", [](spa_data& s) { s.longitude = 180.01; }, SPA_INVALID_LONGITUDE},
    {"longitude -180.01", [](spa_data& s) { s.longitude = -180.01; }, SPA_INVALID_LONGITUDE},
    {"longitude NaN", [](spa_data& s) { s.longitude = kNaN; }, SPA_INVALID_LONGITUDE},
    {"longitude -180", [](spa_data& s) { s.longitude = -180.0; }, SPA_OK},
    {"latitude -90.2", [](spa_data& s) { s.latitude = -90.2; }, SPA_INVALID_LATITUDE},
    {"latitude 90.2", [](spa_data& s) { s.latitude = 90.2; }, SPA_INVALID_LATITUDE},
    {"latitude NaN", [](spa_data& s) { s.latitude = kNaN; }, SPA_INVALID_LATITUDE},
    {"latitude 90", [](spa_data& s) { s.latitude = 90.0; }, SPA_OK},
    {"latitude -90", [](spa_data& s) { s.latitude = -90.0; }, SPA_OK},
    {"elevation -6500001", [](spa_data& s) { s.elevation = -6500001.0; }, SPA_INVALID_ELEVATION},
    {"elevation infinite", [](spa_data& s) { s.elevation = kInf; }, SPA_INVALID_ELEVATION},
    {"elevation -6500000", [](spa_data& s) { s.elevation = -6500000.0; }, SPA_OK},
    {"pressure -1", [](spa_data& s) { s.pressure = -1.0; }, SPA_INVALID_PRESSURE},
    {"pressure 5001", [](spa_data& s) { s.pressure = 5001.0; }, SPA_INVALID_PRESSURE},
    {"pressure 0", [](spa_data& s) { s.pressure = 0.0; }, SPA_OK},
    {"temperature -273", [](spa_data& s) { s.temperature = -273.0; }, SPA_INVALID_TEMPERATURE},
    {"temperature 6000.1", [](spa_data& s) { s.temperature = 6000.1; }, SPA_INVALID_TEMPERATURE},
    // Inside the published range, outside the physical one.
    {"temperature 6000", [](spa_data& s) { s.temperature = 6000.0; }, SPA_UNPHYSICAL_TEMPERATURE},
    {"slope 361", [](spa_data& s) { s.slope = 361.0; }, SPA_INVALID_SLOPE},
    {"slope 361, function 1", [](spa_data& s) { s.slope = 361.0; s.function = SPA_ZENITH_AZIMUTH_INCIDENCE; }, SPA_INVALID_SLOPE},
    {"slope 361, function 0", [](spa_data& s) { s.slope = 361.0; s.function = SPA_ZENITH_AZIMUTH; }, SPA_OK},
    {"slope 361, function 2", [](spa_data& s) { s.slope = 361.0; s.function = SPA_ZENITH_AZIMUTH_RISE_SET; }, SPA_OK},
    {"azm_rotation -361", [](spa_data& s) { s.azm_rotation = -361.0; }, SPA_INVALID_AZM_ROTATION},
    {"azm_rotation -361, function 0", [](spa_data& s) { s.azm_rotation = -361.0; s.function = SPA_ZENITH_AZIMUTH; }, SPA_OK},
    {"atmos_refract 5.1", [](spa_data& s) { s.atmos_refract = 5.1; }, SPA_INVALID_ATMOS_REFRACT},
    {"atmos_refract -5.1", [](spa_data& s) { s.atmos_refract = -5.1; }, SPA_INVALID_ATMOS_REFRACT},
    {"delta_ut1 1", [](spa_data& s) { s.delta_ut1 = 1.0; }, SPA_INVALID_DELTA_UT1},
    {"delta_ut1 -1", [](spa_data& s) { s.delta_ut1 = -1.0; }, SPA_INVALID_DELTA_UT1},
    {"delta_ut1 -0.999", [](spa_data& s) { s.delta_ut1 = -0.999; }, SPA_OK},
    // Physical ranges: values the published limits let through that used to give impossible
    // angles (zenith -2048 deg at -272.999 deg C, 442.5 deg at the refraction formula's pole).
    {"temperature -272.999", [](spa_data& s) { s.temperature = -272.999; }, SPA_UNPHYSICAL_TEMPERATURE},
    {"temperature -100.01", [](spa_data& s) { s.temperature = -100.01; }, SPA_UNPHYSICAL_TEMPERATURE},
    {"temperature 100.01", [](spa_data& s) { s.temperature = 100.01; }, SPA_UNPHYSICAL_TEMPERATURE},
    {"temperature -100", [](spa_data& s) { s.temperature = -100.0; }, SPA_OK},
    {"temperature 100", [](spa_data& s) { s.temperature = 100.0; }, SPA_OK},
    {"atmos_refract 5", [](spa_data& s) { s.atmos_refract = 5.0; }, SPA_UNPHYSICAL_REFRACTION},
    {"atmos_refract 4.9", [](spa_data& s) { s.atmos_refract = 4.9; }, SPA_UNPHYSICAL_REFRACTION},
    {"atmos_refract 2.01", [](spa_data& s) { s.atmos_refract = 2.01; }, SPA_UNPHYSICAL_REFRACTION},
    {"atmos_refract -0.01", [](spa_data& s) { s.atmos_refract = -0.01; }, SPA_UNPHYSICAL_REFRACTION},
    {"atmos_refract 0", [](spa_data& s) { s.atmos_refract = 0.0; }, SPA_OK},
    {"atmos_refract 2", [](spa_data& s) { s.atmos_refract = 2.0; }, SPA_OK},
    {"elevation 1e308", [](spa_data& s) { s.elevation = 1e308; }, SPA_UNPHYSICAL_ELEVATION},
    {"elevation 100000.1", [](spa_data& s) { s.elevation = 100000.1; }, SPA_UNPHYSICAL_ELEVATION},
    {"elevation 100000", [](spa_data& s) { s.elevation = 100000.0; }, SPA_OK},
    {"elevation -11000", [](spa_data& s) { s.elevation = -11000.0; }, SPA_OK},
    // The published ranges come first.
    {"temperature -273 and elevation 1e308", [](spa_data& s) { s.temperature = -273.0; s.elevation = 1e308; }, SPA_INVALID_TEMPERATURE},
    // The first failing check names the code: the date before the site.
    {"year and latitude", [](spa_data& s) { s.year = 7000; s.latitude = 91.0; }, SPA_INVALID_YEAR},
    {"month and day", [](spa_data& s) { s.month = 0; s.day = 0; }, SPA_INVALID_MONTH},
    {"timezone and delta_ut1", [](spa_data& s) { s.timezone = 19.0; s.delta_ut1 = 2.0; }, SPA_INVALID_TIMEZONE},
};

TEST(SpaValidation, EachInputGetsItsCode)
{
    for (const InputCase& c : kInputCases) {
        spa_data s = worked_example_record();
        c.change(s);
        EXPECT_EQ(spa_calculate(&s), c.code) << c.what;
    }
}

// A rejected call writes nothing: a zero-initialised record stays zero in every output,
// byte for byte, so a caller can tell "not computed".
TEST(SpaValidation, RejectedCallWritesNothing)
{
    for (const InputCase& c : kInputCases) {
        if (c.code == SPA_OK) continue;
        spa_data s = worked_example_record();
        c.change(s);
        spa_data before = s;
        ASSERT_NE(spa_calculate(&s), SPA_OK) << c.what;
        EXPECT_EQ(std::memcmp(&s, &before, sizeof s), 0) << c.what;
        EXPECT_EQ(s.zenith, 0.0) << c.what;
        EXPECT_EQ(s.r, 0.0) << c.what;
    }
}

TEST(SpaValidation, RejectedCallKeepsEarlierResults)
{
    spa_data s = worked_example_record();
    ASSERT_EQ(spa_calculate(&s), SPA_OK);
    double zenith = s.zenith;
    s.latitude = 95.0;
    EXPECT_EQ(spa_calculate(&s), SPA_INVALID_LATITUDE);
    EXPECT_EQ(s.zenith, zenith);
}

// At the corners of the accepted ranges the angles stay possible, through a whole day.
TEST(SpaValidation, AcceptedExtremesGiveAnglesThatCanBe)
{
    for (double temperature : {-100.0, 100.0})
        for (double pressure : {0.0, 5000.0})
            for (double refract : {0.0, 2.0})
                for (double elevation : {-6500000.0, 100000.0})
                    for (int hour = 0; hour < 24; ++hour) {
                        spa_data s = worked_example_record();
                        s.temperature = temperature;
                        s.pressure = pressure;
                        s.atmos_refract = refract;
                        s.elevation = elevation;
                        s.hour = hour;
                        ASSERT_EQ(spa_calculate(&s), SPA_OK);
                        EXPECT_TRUE(s.zenith >= -0.01 && s.zenith <= 180.0)
                            << s.zenith << " at " << temperature << " " << pressure << " " << refract << " "
                            << elevation << " " << hour;
                        EXPECT_TRUE(s.azimuth >= 0.0 && s.azimuth < 360.0) << s.azimuth;
                    }
}

TEST(SpaValidation, NoRecord)
{
    EXPECT_EQ(spa_calculate(nullptr), SPA_NO_RECORD);
}

// Two clock readings naming the same instant give the same outputs.
void expect_same_instant(spa_data first, spa_data second)
{
    ASSERT_EQ(spa_calculate(&first), SPA_OK);
    ASSERT_EQ(spa_calculate(&second), SPA_OK);
    // Round trip: two clock readings naming one instant give one result.
    EXPECT_NEAR(first.jd, second.jd, 1e-9);
    EXPECT_NEAR(first.alpha, second.alpha, 1e-9);
    EXPECT_NEAR(first.delta, second.delta, 1e-9);
    EXPECT_NEAR(first.r, second.r, 1e-12);
    EXPECT_NEAR(first.zenith, second.zenith, 1e-9);
    EXPECT_NEAR(first.azimuth, second.azimuth, 1e-9);
    EXPECT_NEAR(first.eot, second.eot, 1e-9);
}

// Hour 24 (only as 24:00:00) is accepted and is the next day's 0 h, across month and year ends.
TEST(SpaClockEdges, Hour24IsTheNextDaysMidnight)
{
    struct Case {
        int year, month, day;
        int next_year, next_month, next_day;
    } const cases[] = {
        {2023, 12, 31, 2024, 1, 1},
        {2024, 2, 28, 2024, 2, 29},
        {2024, 2, 29, 2024, 3, 1},
        {2023, 4, 30, 2023, 5, 1},
        {1582, 10, 4, 1582, 10, 15},  // the Gregorian reform skips ten days
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
        spa_data end_of_day = greenwich_record(c.year, c.month, c.day, 24);
        spa_data midnight = greenwich_record(c.next_year, c.next_month, c.next_day, 0);
        expect_same_instant(end_of_day, midnight);

        // With a time zone the instant moves with it.
        end_of_day.timezone = midnight.timezone = -7.0;
        expect_same_instant(end_of_day, midnight);
    }
}

// 29 February of a common year (the ecliptic chart's 366-day calendar) is 1 March.
TEST(SpaClockEdges, February29OfACommonYearIsMarch1)
{
    expect_same_instant(greenwich_record(2023, 2, 29, 6), greenwich_record(2023, 3, 1, 6));
}

// A second just below 60 is accepted and lands just before the next minute; 60 itself is
// rejected (code 6) rather than carried into the minute.
TEST(SpaClockEdges, SecondJustBelow60AndAt60)
{
    spa_data almost = greenwich_record(2024, 3, 20, 23);
    almost.minute = 59;
    almost.second = 59.9999999;
    spa_data next_day = greenwich_record(2024, 3, 21, 0);
    ASSERT_EQ(spa_calculate(&almost), SPA_OK);
    ASSERT_EQ(spa_calculate(&next_day), SPA_OK);
    // Round trip: a second just below 60 is the next minute, within the test's tolerance.
    EXPECT_NEAR(almost.jd, next_day.jd, 1e-9);
    EXPECT_NEAR(almost.alpha, next_day.alpha, 1e-8);

    spa_data at_60 = greenwich_record(2024, 3, 20, 23);
    at_60.minute = 59;
    at_60.second = 60.0;
    spa_data before = at_60;
    EXPECT_EQ(spa_calculate(&at_60), SPA_INVALID_SECOND);
    EXPECT_EQ(std::memcmp(&at_60, &before, sizeof at_60), 0);
}

// The time zone and delta_ut1 move the instant: local 12:30:30 at zone -7 is 19:30:30 UT.
TEST(SpaClockEdges, TimeZoneAndDeltaUt1MoveTheInstant)
{
    spa_data local = worked_example_record();
    spa_data universal = worked_example_record();
    universal.hour = 19;
    universal.timezone = 0.0;
    expect_same_instant(local, universal);

    spa_data shifted = worked_example_record();
    shifted.delta_ut1 = 0.5;
    ASSERT_EQ(spa_calculate(&shifted), SPA_OK);
    ASSERT_EQ(spa_calculate(&local), SPA_OK);
    // Worked by hand: delta_ut1 = 0.5 s moves the instant by 0.5 s.
    EXPECT_NEAR((shifted.jd - local.jd) * 86400.0, 0.5, 1e-4);

    // A zone that moves the instant into the previous month.
    spa_data east = greenwich_record(2024, 3, 1, 2);
    east.timezone = 10.0;
    spa_data utc = greenwich_record(2024, 2, 29, 16);
    expect_same_instant(east, utc);
}

}  // namespace
