/*
 * Checks the conversions between calendar dates and Julian day numbers, first against fixed pairs
 * and then by round trip from year -4800 past the year 1,000,000. In the round trips each day
 * number goes through the month, day and year functions, and the date they give must convert back
 * to the same number. ExpectRoundTrip hands the previous date on through its reference arguments,
 * so its consecutive check holds just for calls made in ascending steps of one day. Separate tests
 * pin the span in which Leap_Year_Test answers 1, and two small text helpers.
 */
#include "ConvertDoubletoChar.h"
#include "ConvertUppertoLower.h"
#include "Convert_from_Julian.h"
#include "Convert_to_Julian.h"
#include "Leap_Year_Test.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct DateCase {
    int month;
    int day;
    int year;
    int jdn;
};

TEST(ConvertToJulian, ReferenceDates)
{
    // Day 32 of January 2000 is 2451545 + 31 = 2451576, the same number as 1 February, and day 0
    // is the day before the 1st.
    const DateCase cases[] = {
        {1, 1, 2000, 2451545},   {12, 31, 1999, 2451544}, {1, 1, 1900, 2415021},
        {12, 31, 2100, 2488434}, {2, 29, 2000, 2451604},  {3, 1, 2000, 2451605},
        {2, 28, 2100, 2488128},  {3, 1, 2100, 2488129},
        // Gregorian count before the calendar reform, not the Julian calendar's 2299160.
        {10, 4, 1582, 2299150},  {10, 15, 1582, 2299161},
        // The day enters linearly.
        {1, 0, 2000, 2451544},   {3, 0, 2000, 2451604},   {1, 32, 2000, 2451576},
        {2, 1, 2000, 2451576},   {3, 1, -4800, -32044},
    };
    for (const DateCase& c : cases) {
        EXPECT_EQ(Convert_to_Julian(c.year, c.month, c.day), c.jdn)
            << c.year << "-" << c.month << "-" << c.day;
    }
}

struct JulianDayCase {
    double jd;
    int month;
    double day;
    int year;
};

TEST(ConvertFromJulian, ReferenceDays)
{
    // The fraction of the Julian day is dropped, not rounded: 2451545.999 is still 1 January 2000
    // and 2451544.5 still 31 December 1999. The day therefore comes back as a whole number
    // although it is a double.
    const JulianDayCase cases[] = {
        {2451545.0, 1, 1.0, 2000},    {2451545.5, 1, 1.0, 2000},  {2451545.999, 1, 1.0, 2000},
        {2451544.5, 12, 31.0, 1999},  {2415021.0, 1, 1.0, 1900},  {2299150.0, 10, 4.0, 1582},
        {2488434.0, 12, 31.0, 2100},  {2451604.0, 2, 29.0, 2000}, {-32044.0, 3, 1.0, -4800},
    };
    for (const JulianDayCase& c : cases) {
        EXPECT_EQ(Convert_Month_from_Julian(c.jd), c.month) << c.jd;
        EXPECT_EQ(Convert_Day_from_Julian(c.jd), c.day) << c.jd;
        EXPECT_EQ(Convert_Year_from_Julian(c.jd), c.year) << c.jd;
    }
}

TEST(ConvertFromJulian, JulianDayWithoutADateGivesZeros)
{
    // -32044.001 lies just below the first accepted day. Truncating it toward zero would give the
    // valid -32044, so the limit has to hold for the double itself. 3e9 is past the int range.
    const double inf = std::numeric_limits<double>::infinity();
    // Below -32044 the integer arithmetic used to give month -6, day -10 and the like.
    const double cases[] = {std::nan(""), inf, -inf, 1e300, -1e300, 3e9,
                            -32044.001, -32045.0, -40000.0, -1e6, -2147483648.0};
    for (double jd : cases) {
        EXPECT_EQ(Convert_Month_from_Julian(jd), 0) << jd;
        EXPECT_EQ(Convert_Day_from_Julian(jd), 0.0) << jd;
        EXPECT_EQ(Convert_Year_from_Julian(jd), 0) << jd;
    }
}

int GregorianMonthLength(int year, int month)
{
    // The month indexes the table unchecked, so it must be 1 to 12; ExpectRoundTrip asserts that
    // before it calls here. The remainders are compared with zero alone, so negative years such as
    // -4800 work too.
    static const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : lengths[month - 1];
}

// Checks that day number n converts to a valid date that follows the previous one and converts
// back to n.
void ExpectRoundTrip(int n, int& year, int& month, int& day, bool consecutive)
{
    const int m = Convert_Month_from_Julian(n);
    const double d = Convert_Day_from_Julian(n);
    const int y = Convert_Year_from_Julian(n);
    // A failed ASSERT leaves this function but not the caller's loop, and month, day and year then
    // keep the date of the last good call.
    ASSERT_GE(m, 1) << n;
    ASSERT_LE(m, 12) << n;
    ASSERT_GE(d, 1.0) << n;
    ASSERT_LE(d, GregorianMonthLength(y, m)) << n;
    ASSERT_EQ(Convert_to_Julian(y, m, static_cast<int>(d)), n);
    if (consecutive) {
        const bool nextDay = m == month && y == year && d == day + 1;
        // The year changes only together with December to January: 2451544 is 31 December 1999 and
        // 2451545 must be 1 January 2000.
        const bool nextMonth = d == 1.0 && ((m == month + 1 && y == year) ||
                                            (m == 1 && month == 12 && y == year + 1));
        ASSERT_TRUE(nextDay || nextMonth) << n;
    }
    month = m;
    day = static_cast<int>(d);
    year = y;
}

TEST(ConvertFromJulian, RoundTripFromYearMinus4800ToBeyondAMillion)
{
    int month = 0, day = 0, year = 0;
    // Every day from 1 March -4800 to the year 4000 ...
    const int lastDaily = Convert_to_Julian(4000, 1, 1);
    // The first day has no predecessor, so it is exempt from the consecutive check.
    for (int n = -32044; n <= lastDaily; ++n) {
        ExpectRoundTrip(n, year, month, day, n != -32044);
    }
    // ... then every 997th day (all months and days come round) to the year 1,000,001.
    const int last = Convert_to_Julian(1000001, 12, 31);
    for (int n = lastDaily; n <= last; n += 997) {
        ExpectRoundTrip(n, year, month, day, false);
    }
    // Steps of 997 need not land on the last day, so it is converted on its own; this call also
    // leaves the year that is checked next.
    ExpectRoundTrip(last, year, month, day, false);
    EXPECT_EQ(year, 1000001);
}

TEST(LeapYearTest, ExplicitSpan1904To2204)
{
    // Years outside 1904 to 2204 answer 0 even when they are Gregorian leap years, as 1896, 2208
    // and 1600 are.
    const int leap[] = {1904, 1908, 1996, 2000, 2024, 2096, 2104, 2196, 2204};
    const int common[] = {1900, 1896, 1903, 2023, 2100, 2200, 2201, 2208, 1600, 0, -4};
    for (int year : leap) {
        EXPECT_EQ(Leap_Year_Test(year), 1) << year;
    }
    for (int year : common) {
        EXPECT_EQ(Leap_Year_Test(year), 0) << year;
    }
    int count = 0;
    for (int year = 1800; year <= 2300; ++year) {
        count += Leap_Year_Test(year);
    }
    // 1904 to 2204 holds 76 multiples of four; 2100 and 2200 are common years, which leaves 74.
    EXPECT_EQ(count, 74);
}

TEST(TextUtilities, LowerCaseAndDefaultNumberText)
{
    // '@' and '[' are the ASCII neighbours of 'A' and 'Z', so a range one character too wide fails
    // here.
    const char pairs[][2] = {{'Q', 'q'}, {'A', 'a'}, {'Z', 'z'}, {'q', 'q'},
                             {'7', '7'}, {' ', ' '}, {'@', '@'}, {'[', '['}};
    for (const auto& p : pairs) {
        EXPECT_EQ(ConvertUppertoLower(p[0]), p[1]) << p[0];
    }
    // Numbers keep six significant digits: 2451545 has seven and turns to exponent form, losing
    // its last digit.
    const struct {
        double value;
        const char* text;
    } numbers[] = {{0.25, "0.25"}, {123.456789, "123.457"}, {2451545.0, "2.45154e+06"},
                   {-3.0, "-3"}, {0.0, "0"}};
    for (const auto& n : numbers) {
        EXPECT_EQ(ConvertDoubletoChar(n.value), n.text);
    }
}

} // namespace
