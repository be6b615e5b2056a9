// Clock texts of event instants: the minute of an instant, a day mark for an instant on another
// date than its row, and the scale named in a table's heading.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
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

// The minute counts the texts round to: the count grows with the instant and names the text's minute.
TEST(MinuteCounts, CountTheMinutesTheTextsShow)
{
    EXPECT_EQ(MinutesFrom(kDay + (5 * 60 + 12.3) / 1440.0, kDay), 5 * 60 + 12);
    EXPECT_EQ(MinutesFrom(kDay + (23 * 60 + 59.6) / 1440.0, kDay), 1440);  // "00:00 (+1d)"
    EXPECT_EQ(MinutesFrom(kDay - 86 / 1440.0, kDay), -86);                 // "22:34 (-1d)"
    const double instant = kDay + (5 * 60 + 12.3) / 1440.0;
    EXPECT_EQ(NearestMinuteCount(instant) - NearestMinuteCount(kDay), 5 * 60 + 12);
    EXPECT_EQ(NearestMinuteCount(-0.5), 0);  // Julian day 0 begins at noon, 12 hours after this midnight
}

// UT over a few hours of dynamical time: TT - UT is 69.184 s after the leap second of 2017 January
// 1 (the leap-second table); across that leap second UT does not run on evenly, and nothing is
// given. An instant known within a bound lies between the UT of the bound's ends.
TEST(UtOffsetOver, DeltaTOverHoursAndNothingAcrossALeapSecond)
{
    const double leap = 2457754.5;  // 2017 January 1, 0 h UTC
    const std::optional<UtOffset> after = UtOffsetOver(leap + 10, leap + 10.5);
    ASSERT_TRUE(after.has_value());
    EXPECT_NEAR(after->least * 86400, 69.184, 0.01);
    EXPECT_NEAR(after->most * 86400, 69.184, 0.01);
    EXPECT_LE(after->least, after->most);
    EXPECT_FALSE(UtOffsetOver(leap - 0.25, leap + 0.25).has_value());

    const double jde = leap + 10.2, bound = 1e-6;
    const UtInterval ut = UtIntervalOf(jde, bound, *after);
    EXPECT_LT(ut.early, jde - 69.184 / 86400 - bound / 2);
    EXPECT_GT(ut.late, jde - 69.184 / 86400 + bound / 2);
    EXPECT_NEAR(ut.late - ut.early, 2 * bound, 0.25 * bound);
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
