// The simulated instant's one writer of the animation clock's date: a day forward or back by the
// Gregorian calendar (month lengths, the leap day of a year divisible by 4 but not by 100 unless
// by 400), the other dates untouched.
#include <gtest/gtest.h>

#include "Scene.h"
#include "SimulatedInstant.h"

namespace {

TEST(SimulatedInstant, ClockStepsByTheGregorianCalendar)
{
    struct Case {
        int day, month, year;
        bool forward;
        int toDay, toMonth, toYear;
    } cases[] = {
        {31, 12, 2099, true, 1, 1, 2100},   // year end
        {28, 2, 2100, true, 1, 3, 2100},    // 2100 is no leap year
        {28, 2, 2000, true, 29, 2, 2000},   // 2000 is
        {1, 3, 2024, false, 29, 2, 2024},   // 2024 is
        {1, 1, 1901, false, 31, 12, 1900},  // back over a year end
        {30, 4, 2026, true, 1, 5, 2026},    // a month of 30 days
    };
    ResetSimulatedInstant();
    for (const Case& c : cases) {
        SetDisplayedDate(4, 7, 2026);
        SetClockDate(c.day, c.month, c.year);
        StepClockDate(c.forward);
        const SimulatedInstant& now = Instant();
        EXPECT_EQ(now.Current_day, c.toDay) << c.day << "/" << c.month << "/" << c.year;
        EXPECT_EQ(now.Current_month, c.toMonth) << c.day << "/" << c.month << "/" << c.year;
        EXPECT_EQ(now.Current_year, c.toYear) << c.day << "/" << c.month << "/" << c.year;
        EXPECT_EQ(now.days_CalX, 4);  // the drawn date waits for the frame's copy
        EXPECT_EQ(now.UTC_DayX, 21);  // the simulation date stays
    }
    ResetSimulatedInstant();
    EXPECT_EQ(Instant().Current_day, 0);
    EXPECT_EQ(Instant().UTC_MonthX, 6);
}

} // namespace
