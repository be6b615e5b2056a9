// Weekday of a date and the day-of-month check's verdict.
#include <gtest/gtest.h>

#include <string>

#include "DateChecks.h"

// Pins weekday numbers, with Sunday as 0 and Saturday as 6, and which of two notices, if any, a
// day of the month draws.
TEST(DayOfWeek, FromTheJulianDay)
{
    EXPECT_EQ(dayofweek({2000, 1, 1}), 6);
    EXPECT_EQ(dayofweek({2026, 12, 13}), 0);
    EXPECT_EQ(dayofweek({1969, 7, 4}), 5); // before 1970 as well
    EXPECT_EQ(dayofweek({1900, 1, 1}), 1);
}

TEST(InvalidDayNotice, TheDayOfItsMonth)
{
    struct Case {
        int day, month, year;
        const char* notice; // nullptr: passes
    };
    const char* kMonth = "Invalid Number of Days - Check the Month";
    const char* kFebruary = "Invalid Number of Days - Check the Month and Year";
    // Days 0 and -5 pass, and so does day 40 in month 0 or 13. Century years need division by 400:
    // 29 February passes in 2000 but not in 1900 or 2100.
    const Case cases[] = {
        {0, 4, 2020, nullptr},   {-5, 2, 2021, nullptr}, {30, 4, 2020, nullptr},  {31, 4, 2020, kMonth},
        {31, 12, 2020, nullptr}, {32, 1, 2020, kMonth},  {29, 2, 2000, nullptr},  {29, 2, 1900, kFebruary},
        {29, 2, 2100, kFebruary}, {30, 2, 2024, kFebruary}, {29, 2, 2024, nullptr}, {40, 13, 2020, nullptr},
        {40, 0, 2020, nullptr},  {29, 2, 1896, kFebruary}, {29, 2, 2208, kFebruary},
    };
    for (const Case& c : cases) {
        // The cases hold day, month, year, but the date takes the year first.
        const char* notice = InvalidDayNotice({c.year, c.month, c.day});
        SCOPED_TRACE(std::to_string(c.day) + "/" + std::to_string(c.month) + "/" + std::to_string(c.year));
        // A null notice means the day passed; otherwise the characters are compared, not the
        // pointers.
        if (c.notice == nullptr)
            EXPECT_EQ(notice, nullptr);
        else
            EXPECT_STREQ(notice, c.notice);
    }
}
