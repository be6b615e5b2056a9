// Clock texts of event instants: the minute of an instant, a day mark for an instant on another
// date than its row, and the scale named in a table's heading.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "EventClock.h"

namespace {

const double kDay = 2458504.5;  // 2019 January 21, 0 h

TEST(DayClockText, ClocksStayWithinTheDayAndMarkTheOtherDay)
{
    struct Case { double minutes; const char* text; };
    const Case cases[] = {
        {0.0, "00:00"},
        {5 * 60 + 12.3, "05:12"},
        {5 * 60 + 12.5, "05:13"},          // the nearest minute
        {23 * 60 + 59.4, "23:59"},
        {23 * 60 + 59.6, "00:00 (+1d)"},   // rounds into the next day, never 24:00
        {24 * 60 + 28, "00:28 (+1d)"},     // what used to read "24:28"
        {-86, "22:34 (-1d)"},              // what used to read "-1:-26"
        {-25, "23:35 (-1d)"},              // what used to read "00:-25"
        {-0.4, "00:00"},
        {2 * 1440 + 60, "01:00 (+2d)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DayClockText(kDay + c.minutes / 1440.0, kDay), c.text) << c.minutes;
    EXPECT_EQ(DayClockText(std::nan(""), kDay), "--:--");
}

TEST(NearestMinute, DateAndClockOfTheRoundedMinute)
{
    const MinuteOfDay m = NearestMinute(kDay + (5 * 60 + 12.3) / 1440.0);
    EXPECT_EQ(m.year, 2019);
    EXPECT_EQ(m.month, 1);
    EXPECT_EQ(m.day, 21);
    EXPECT_EQ(m.hour, 5);
    EXPECT_EQ(m.minute, 12);
    EXPECT_EQ(m.dayStart, kDay);
    // 23:59:40 is the next day's 00:00.
    const MinuteOfDay late = NearestMinute(kDay + (23 * 60 + 59 + 40.0 / 60) / 1440.0);
    EXPECT_EQ(late.day, 22);
    EXPECT_EQ(late.hour, 0);
    EXPECT_EQ(late.minute, 0);
    EXPECT_EQ(late.dayStart, kDay + 1);
    // Across the year's end.
    const MinuteOfDay newYear = NearestMinute(2460310.5 - 0.1 / 1440.0);
    EXPECT_EQ(newYear.year, 2024);
    EXPECT_EQ(newYear.month, 1);
    EXPECT_EQ(newYear.day, 1);
}

TEST(ClockScaleText, UTOrTheLocalZone)
{
    EXPECT_EQ(ClockScaleText(0), "UT");
    EXPECT_EQ(ClockScaleText(10), "Local Time, UTC+10");
    EXPECT_EQ(ClockScaleText(-5), "Local Time, UTC-5");
    EXPECT_EQ(ClockScaleText(5.5), "Local Time, UTC+5:30");
    EXPECT_EQ(ClockScaleText(-3.5), "Local Time, UTC-3:30");
    EXPECT_EQ(ClockScaleText(5.75), "Local Time, UTC+5:45");
}

}  // namespace
