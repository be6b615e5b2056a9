// Today's date from the system clock: the calendar fields the C runtime's gmtime gives for the same
// second (an independent conversion), the instant read before and after agreeing.
#include "UtcClock.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

TEST(UtcClock, SystemClockGivesTheRuntimesUtcCalendarFields)
{
    for (int attempt = 0; attempt < 5; ++attempt) {
        const std::time_t before = std::time(nullptr);
        const Instant now = TodayUtc();
        const std::time_t after = std::time(nullptr);
        if (before != after)
            continue;  // the second changed while reading: read again
        const std::tm expected = *std::gmtime(&before);
        EXPECT_EQ(now.date().year, expected.tm_year + 1900);
        EXPECT_EQ(now.date().month, expected.tm_mon + 1);
        EXPECT_EQ(now.date().day, expected.tm_mday);
        EXPECT_EQ(now.time().hour, expected.tm_hour);
        EXPECT_EQ(now.time().minute, expected.tm_min);
        EXPECT_EQ(now.time().second, expected.tm_sec);
        return;
    }
    FAIL() << "the clock's second changed at every reading";
}

} // namespace
