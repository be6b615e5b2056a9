// The Sky View's record: the date it was opened on stays within the month chosen.
#include <gtest/gtest.h>

#include "SkyPages.h"

// Month lengths of the Gregorian calendar: 2024 a leap year, 2100 not (a century not divisible by
// 400), April 30 days.
TEST(SkyPagesDate, DayStaysWithinTheMonthChosen)
{
    struct Case {
        int day, year, monthIndex, expectedDay;
    };
    const Case cases[] = {
        {31, 2024, 1, 29}, {31, 2100, 1, 28}, {31, 2026, 3, 30}, {30, 2000, 1, 29},
        {15, 2026, 1, 15}, {31, 2026, 11, 31}, {31, 2026, 12, 31},  // no such month: kept
    };
    for (const Case& c : cases) {
        SetSkyViewDate(c.day, c.year);
        SetSkyViewMonthIndex(c.monthIndex);
        KeepSkyViewDayInMonth();
        EXPECT_EQ(SkyPages().SkyViewDay, c.expectedDay) << c.day << " " << c.year << " " << c.monthIndex;
        EXPECT_EQ(SkyPages().SkyViewYear, c.year);
    }
    SetSkyViewMonthIndex(0);
}
