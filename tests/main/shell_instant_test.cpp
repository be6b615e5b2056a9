#include <gtest/gtest.h>

#include <cmath>

#include "Instant.h"

namespace {

// Julian days of Gregorian dates from Meeus, Astronomical Algorithms, 2nd ed., ch. 7 (example 7.a
// and the table after it), and Julian day 0, noon of 24 November -4713 in the proleptic Gregorian
// calendar. Each instant made from its date has the Julian day, and each made from the Julian day
// has the date and clock time.
TEST(Instant, DateAndJulianDayDeriveFromEachOther)
{
    struct Case {
        CalendarDate date;
        ClockTime time;
        double julianDay;
    } cases[] = {
        {{2000, 1, 1}, {12, 0, 0}, 2451545.0},  {{1957, 10, 4}, {19, 26, 24}, 2436116.31},
        {{1987, 1, 27}, {0, 0, 0}, 2446822.5},  {{1987, 6, 19}, {12, 0, 0}, 2446966.0},
        {{1988, 1, 27}, {0, 0, 0}, 2447187.5},  {{1988, 6, 19}, {12, 0, 0}, 2447332.0},
        {{1900, 1, 1}, {0, 0, 0}, 2415020.5},   {{1600, 1, 1}, {0, 0, 0}, 2305447.5},
        {{1600, 12, 31}, {0, 0, 0}, 2305812.5}, {{-4713, 11, 24}, {12, 0, 0}, 0.0},
    };
    for (const Case& c : cases) {
        const Instant fromDate = InstantAt(c.date, c.time);
        EXPECT_NEAR(fromDate.julianDayUt(), c.julianDay, 1e-8) << c.julianDay;
        const Instant fromDay = InstantOfJulianDay(c.julianDay);
        EXPECT_EQ(fromDay.julianDayUt(), c.julianDay);
        EXPECT_EQ(fromDay.date(), c.date) << c.julianDay;
        EXPECT_EQ(fromDay.time().hour, c.time.hour) << c.julianDay;
        EXPECT_EQ(fromDay.time().minute, c.time.minute) << c.julianDay;
        EXPECT_EQ(fromDay.time().second, c.time.second) << c.julianDay;
        EXPECT_EQ(fromDay.julianDayTt(), fromDate.julianDayTt() - fromDate.julianDayUt() + fromDay.julianDayUt());
    }
}

// A date its month does not have cannot be held beside a Julian day of another date: the day counts
// on into the next month, a clock time of 24 h into the next day, in the date as in the Julian day.
TEST(Instant, ADayPastItsMonthCountsOnInTheDateAsInTheJulianDay)
{
    struct Case {
        CalendarDate given;
        ClockTime time;
        CalendarDate shown;
        int hour;
    } cases[] = {
        {{2015, 2, 30}, {0, 0, 0}, {2015, 3, 2}, 0},   {{2024, 2, 30}, {6, 0, 0}, {2024, 3, 1}, 6},
        {{2015, 12, 32}, {0, 0, 0}, {2016, 1, 1}, 0},  {{2015, 6, 21}, {24, 0, 0}, {2015, 6, 22}, 0},
        {{2015, 6, 0}, {0, 0, 0}, {2015, 5, 31}, 0},
    };
    for (const Case& c : cases) {
        const Instant instant = InstantAt(c.given, c.time);
        EXPECT_EQ(instant.date(), c.shown) << c.given.year << "-" << c.given.month << "-" << c.given.day;
        EXPECT_EQ(instant.time().hour, c.hour);
        EXPECT_EQ(instant.julianDayUt(), InstantAt(c.shown, {c.hour, 0, 0}).julianDayUt());
    }
}

// Round trip over the years a stepped date may reach (+-1,000,000): the date and clock time made
// into a Julian day and back. Before 1 March -4800 the day numbers come by the calendar's 400-year
// cycle of 146,097 days, so days stay one apart across that date.
TEST(Instant, RoundTripsOverTheYearsADateMayReach)
{
    const CalendarDate dates[] = {{-1000000, 1, 1}, {-999996, 2, 29}, {-4801, 12, 31}, {-4800, 2, 29},
                                  {-4800, 3, 1},    {-4713, 11, 24},  {0, 2, 29},      {1582, 10, 10},
                                  {2100, 2, 28},    {2100, 3, 1},     {999999, 12, 31}, {1000000, 2, 29}};
    for (const CalendarDate& date : dates) {
        const Instant there = InstantAt(date, {23, 59, 59});
        const Instant back = InstantOfJulianDay(there.julianDayUt());
        EXPECT_EQ(back.date(), date) << date.year << "-" << date.month << "-" << date.day;
        EXPECT_EQ(back.time().hour, 23);
        EXPECT_EQ(back.time().second, 59);
    }
    EXPECT_EQ(InstantAt({-4800, 3, 1}).julianDayUt() - InstantAt({-4800, 2, 29}).julianDayUt(), 1.0);
    EXPECT_EQ(InstantAt({-4800, 1, 1}).julianDayUt() - InstantAt({-4801, 12, 31}).julianDayUt(), 1.0);
    EXPECT_EQ(InstantAt({-4800, 3, 1}).julianDayUt() - InstantAt({-5200, 3, 1}).julianDayUt(), 146097.0);
    EXPECT_EQ(InstantOfJulianDay(InstantAt({-4800, 3, 1}).julianDayUt() - 1).date(), (CalendarDate{-4800, 2, 29}));
}

// The clock time of a Julian day is rounded to the second, carrying into the next day; a Julian day
// without a date gives the instant of day 0.
TEST(Instant, AJulianDaysClockTimeIsRoundedToTheSecond)
{
    const Instant late = InstantOfJulianDay(2451544.5 - 0.4 / 86400);  // 1999-12-31 23:59:59.6
    EXPECT_EQ(late.date(), (CalendarDate{2000, 1, 1}));
    EXPECT_EQ(late.time().hour + late.time().minute + late.time().second, 0);
    const Instant early = InstantOfJulianDay(2451544.5 + 0.4 / 86400);
    EXPECT_EQ(early.date(), (CalendarDate{2000, 1, 1}));
    EXPECT_EQ(early.time().second, 0);
    const Instant half = InstantOfJulianDay(2451544.5 + 30.0 / 86400 + 0.6 / 86400);
    EXPECT_EQ(half.time().second, 31);
    for (const double bad : {double(NAN), double(INFINITY), -double(INFINITY), 1e300}) {
        const Instant none = InstantOfJulianDay(bad);
        EXPECT_EQ(none.julianDayUt(), 0.0);
        EXPECT_EQ(none.date(), (CalendarDate{-4713, 11, 24}));
        EXPECT_EQ(none.time().hour, 12);
    }
}

} // namespace

namespace {

// A data page's typed parts: fractions of the day and of the clock stay in the Julian day (2024
// January 1.5 + 6 h = January 1, 18 h = JD 2460311.25, Meeus ch. 7), 24 h counts on into the next day, and parts that
// name no date give none.
TEST(Instant, TypedPartsKeepTheirFractionsAndCountOn)
{
    const std::optional<Instant> fraction = InstantOfTypedParts(2024, 1, 1.5, 6, 0, 0);
    ASSERT_TRUE(fraction.has_value());
    EXPECT_EQ(fraction->julianDayUt(), 2460311.25);
    EXPECT_EQ(fraction->date(), (CalendarDate{2024, 1, 1}));  // 12 h + 6 h
    EXPECT_EQ(fraction->time().hour, 18);
    const std::optional<Instant> midnight = InstantOfTypedParts(2024, 12, 31, 24, 0, 0);
    ASSERT_TRUE(midnight.has_value());
    EXPECT_EQ(midnight->date(), (CalendarDate{2025, 1, 1}));
    EXPECT_EQ(midnight->julianDayUt(), InstantAt({2025, 1, 1}).julianDayUt());
    EXPECT_FALSE(InstantOfTypedParts(2024, 13, 1, 0, 0, 0).has_value());
    EXPECT_FALSE(InstantOfTypedParts(2024, 1, 1, NAN, 0, 0).has_value());
    EXPECT_FALSE(InstantOfTypedParts(1000001, 1, 1, 0, 0, 0).has_value());
}

} // namespace
