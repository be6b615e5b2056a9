// Clock texts: every part of a time two digits wide, as a 24-hour clock is written (ISO 8601).
#include <gtest/gtest.h>

#include "ClockText.h"

TEST(ClockText, OneDigitPartsGetALeadingZero)
{
    const struct {
        const char *in, *out;
    } cases[] = {{"0", "00"}, {"7", "07"}, {"19", "19"}, {"05", "05"}, {"", ""}, {"7.5", "7.5"}, {"x", "x"}};
    for (const auto& c : cases)
        EXPECT_EQ(ClockPart(c.in), c.out) << c.in;
}

TEST(ClockText, TheDataPagesLineOfTheInstant)
{
    EXPECT_EQ(GreenwichDateTimeLine("2026", "12", "14", "19", "0", "57"),
              "Date - Time (Greenwich) :  2026/12/14   -   19:00:57");
    EXPECT_EQ(GreenwichDateTimeLine("2026", "1", "2", "0", "0", "0"),
              "Date - Time (Greenwich) :  2026/1/2   -   00:00:00");
}
