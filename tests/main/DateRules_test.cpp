// Year range, month lengths and the reading of typed years.
#include <gtest/gtest.h>

#include "DateRules.h"

// Runs the date helpers on fixed cases: the limits of the year, month lengths, typed years and
// hour steps that carry into the date. ParseYearText and StepHours hand results back through
// pointers, so their tests look at the caller's variables after the call.
TEST(DateRules, YearsFrom1900To2100AreInRange)
{
    EXPECT_TRUE(IsYearInRange(1900));
    EXPECT_TRUE(IsYearInRange(2100));
    EXPECT_FALSE(IsYearInRange(1899));
    EXPECT_FALSE(IsYearInRange(2101));
    EXPECT_FALSE(IsYearInRange(0));
}

TEST(DateRules, MonthLengths)
{
    struct Case {
        int month, year, days;
    };
    // A century year is leap only if 400 divides it: February has 29 days in 2000 but 28 in 1900
    // and 2100. Months 0 and 13 give 0 days.
    const Case cases[] = {{1, 2023, 31}, {4, 2023, 30}, {2, 2024, 29}, {2, 2023, 28}, {2, 2000, 29},
                          {2, 1900, 28}, {2, 2100, 28}, {12, 1999, 31}, {13, 2000, 0}, {0, 2000, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(DaysInMonth(c.year, c.month), c.days) << c.month << "/" << c.year;
    EXPECT_TRUE(IsDayInMonth({2024, 2, 29}));
    EXPECT_FALSE(IsDayInMonth({2023, 2, 29}));
    EXPECT_FALSE(IsDayInMonth({2023, 5, 0}));
    EXPECT_FALSE(IsDayInMonth({2023, 4, 31}));
}

TEST(DateRules, TypedYearsAreCheckedBeforeTheyBecomeInts)
{
    int year = -1;
    EXPECT_TRUE(ParseYearText("2024", &year));
    EXPECT_EQ(year, 2024);
    // year still holds 2024 here, so the 0 expected next must have been written by this call.
    EXPECT_TRUE(ParseYearText("", &year));
    EXPECT_EQ(year, 0);
    // Reading ends at the first character that is not a digit; the rest is ignored.
    EXPECT_TRUE(ParseYearText("19x", &year));
    EXPECT_EQ(year, 19);
    EXPECT_FALSE(ParseYearText("99999999999999999", &year));
    EXPECT_FALSE(ParseYearText("-99999999999999999", &year));
}

// Stepping the hour of the moons dialogs: the Gregorian calendar's month lengths and leap years
// (2024 leap, 2023 and 2100 not).
TEST(DateRules, StepHoursCrossesMidnightIntoTheNextOrPreviousDay)
{
    // Hour 24 belongs to the day it ends: 23 + 1 stays on the date as 24, and one more step gives
    // hour 1 of the next day. Going back, 0 - 1 gives 23 of the day before.
    const struct {
        CalendarDate from;
        int fromHour, delta;
        CalendarDate to;
        int toHour;
    } cases[] = {
        {{2026, 12, 14}, 12, +1, {2026, 12, 14}, 13},
        {{2026, 12, 14}, 23, +1, {2026, 12, 14}, 24},
        {{2026, 12, 14}, 24, -1, {2026, 12, 14}, 23},
        {{2026, 12, 14}, 24, +1, {2026, 12, 15}, 1},
        {{2026, 12, 14}, 0, -1, {2026, 12, 13}, 23},
        {{2026, 12, 31}, 24, +1, {2027, 1, 1}, 1},
        {{2027, 1, 1}, 0, -1, {2026, 12, 31}, 23},
        {{2024, 2, 28}, 24, +1, {2024, 2, 29}, 1},
        {{2023, 2, 28}, 24, +1, {2023, 3, 1}, 1},
        {{2024, 3, 1}, 0, -1, {2024, 2, 29}, 23},
        {{2100, 3, 1}, 0, -1, {2100, 2, 28}, 23},
        {{2026, 4, 30}, 24, +1, {2026, 5, 1}, 1},
    };
    for (const auto& c : cases) {
        // StepHours changes its arguments in place, so it works on copies of the const row.
        CalendarDate got = c.from;
        int hour = c.fromHour;
        StepHours(&got, &hour, c.delta);
        EXPECT_EQ(got.year, c.to.year) << c.from.month << "/" << c.from.day << " " << c.fromHour << " " << c.delta;
        EXPECT_EQ(got.month, c.to.month) << c.from.month << "/" << c.from.day << " " << c.fromHour;
        EXPECT_EQ(got.day, c.to.day) << c.from.month << "/" << c.from.day << " " << c.fromHour;
        EXPECT_EQ(hour, c.toHour) << c.from.month << "/" << c.from.day << " " << c.fromHour;
    }
}
