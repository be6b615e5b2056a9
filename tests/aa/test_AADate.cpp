#include "AADate.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct DateCase
{
    long year;
    long month;
    double day;
    bool gregorian;
    double jd;
};

// The JDs as published (shared/data/astro/calendar-julian-day.md: Ex. 7.a, 7.b and the lists).
// Textbook chapter 7 examples and the list that follows them.
const DateCase kDates[] = {
    {1957, 10, 4.81, true, 2436116.31},
    {333, 1, 27.5, false, 1842713.0},
    {2000, 1, 1.5, true, 2451545.0},
    {1999, 1, 1.0, true, 2451179.5},
    {1987, 1, 27.0, true, 2446822.5},
    {1987, 6, 19.5, true, 2446966.0},
    {1988, 1, 27.0, true, 2447187.5},
    {1988, 6, 19.5, true, 2447332.0},
    {1900, 1, 1.0, true, 2415020.5},
    {1600, 1, 1.0, true, 2305447.5},
    {1600, 12, 31.0, true, 2305812.5},
    {837, 4, 10.3, false, 2026871.8},
    {-123, 12, 31.0, false, 1676496.5},
    {-122, 1, 1.0, false, 1676497.5},
    {-1000, 7, 12.5, false, 1356001.0},
    {-1000, 2, 29.0, false, 1355866.5},
    {-1001, 8, 17.9, false, 1355671.4},
    {-4712, 1, 1.5, false, 0.0},
    {-584, 5, 28.63, false, 1507900.13},
    {1582, 10, 15, true, 2299160.5},
    {1582, 10, 4, false, 2299159.5},
};

TEST(AADate, DateToJulianDayAndBack)
{
    for (const DateCase& c : kDates) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
        // The table's published JDs; the date read back is the round trip.
        EXPECT_NEAR(CAADate::DateToJD(c.year, c.month, c.day, c.gregorian), c.jd, 1e-8);
        EXPECT_NEAR(CAADate(c.year, c.month, c.day, c.gregorian).Julian(), c.jd, 1e-8);

        long y, m, d, h, mi;
        double s;
        CAADate(c.jd, c.gregorian).Get(y, m, d, h, mi, s);
        EXPECT_EQ(y, c.year);
        EXPECT_EQ(m, c.month);
        EXPECT_EQ(d, static_cast<long>(std::floor(c.day)));
        const double fraction = (h * 3600 + mi * 60 + s) / 86400;
        EXPECT_NEAR(fraction, c.day - std::floor(c.day), 1e-9);
    }
}

TEST(AADate, GetSplitsTheClockTime)
{
    // Ex. 7.c: 1957 October 4.81 = 19 h 26 m 24 s.
    long y, m, d, h, mi;
    double s;
    CAADate(2436116.31, true).Get(y, m, d, h, mi, s);
    EXPECT_EQ(y, 1957);
    EXPECT_EQ(m, 10);
    EXPECT_EQ(d, 4);
    EXPECT_EQ(h, 19);
    EXPECT_EQ(mi, 26);
    // Ex. 7.c: 0.81 d = 19 h 26 m 24 s, worked by hand.
    EXPECT_NEAR(s, 24.0, 1e-4);
}

TEST(AADate, ExactMinutesAreNotTruncatedBelow)
{
    // Instants built from whole minutes must come back with that minute, not one short.
    for (int minuteOfDay = 0; minuteOfDay < 1440; minuteOfDay += 7) {
        const CAADate date(2024, 3, 20, minuteOfDay / 60, minuteOfDay % 60, 0, true);
        long y, m, d, h, mi;
        double s;
        CAADate(date.Julian(), true).Get(y, m, d, h, mi, s);
        EXPECT_EQ(d, 20);
        EXPECT_EQ(h * 60 + mi, minuteOfDay);
        // Worked by hand: a whole minute has no seconds left over.
        EXPECT_NEAR(s, 0.0, 1e-3);
    }
    // A hair before midnight (2024 March 21, 0 h) is that midnight, not 23:59:60 of the 20th.
    long y, m, d, h, mi;
    double s;
    CAADate(2460390.5 - 1e-11, true).Get(y, m, d, h, mi, s);
    EXPECT_EQ(m, 3);
    EXPECT_EQ(d, 21);
    EXPECT_EQ(h, 0);
    EXPECT_EQ(mi, 0);
}

TEST(AADate, DaysAndMonthsOutsideTheMonthRollOver)
{
    // Worked by hand from the published JD 2451545.0 of 2000 January 1.5, counting days; the equalities
    // are the same dates written in range.
    EXPECT_DOUBLE_EQ(CAADate::DateToJD(2024, 3, 0, true), 2460369.5);  // 2024-02-29
    EXPECT_DOUBLE_EQ(CAADate::DateToJD(2024, 3, 0, true), CAADate::DateToJD(2024, 2, 29, true));
    EXPECT_DOUBLE_EQ(CAADate::DateToJD(2023, 4, 31, true), 2460065.5);  // 2023-05-01
    EXPECT_DOUBLE_EQ(CAADate::DateToJD(2023, 4, 31, true), CAADate::DateToJD(2023, 5, 1, true));
    EXPECT_DOUBLE_EQ(CAADate::DateToJD(2000, 1, 0, true), 2451543.5);   // 1999-12-31
    EXPECT_DOUBLE_EQ(CAADate::DateToJD(2024, 0, 15, true), 2460293.5);  // 2023-12-15
    EXPECT_DOUBLE_EQ(CAADate::DateToJD(2024, 0, 15, true), CAADate::DateToJD(2023, 12, 15, true));
    EXPECT_DOUBLE_EQ(CAADate::DateToJD(2023, 13, 1, true), CAADate::DateToJD(2024, 1, 1, true));
    // Negative days and hours past 24 add linearly.
    EXPECT_DOUBLE_EQ(CAADate::DateToJD(2024, 3, -1, true), 2460368.5);
    EXPECT_DOUBLE_EQ(CAADate(2024, 3, 1, 36, 0, 0, true).Julian(), 2460372.0);
}

TEST(AADate, ConstructorsSetAndConversionAgree)
{
    const CAADate built(1987, 4, 10, 19, 21, 0, true);
    CAADate set;
    set.Set(1987, 4, 10, 19, 21, 0, true);
    EXPECT_DOUBLE_EQ(static_cast<double>(built), set.Julian());
    // Ex. 12.b's JD of 1987 April 10, 19 h 21 m UT (shared/data/astro/sidereal-coordinates-rise-set.md);
    // the Set from a JD is a round trip.
    EXPECT_NEAR(built.Julian(), 2446896.30625, 1e-9);

    CAADate fromJulian;
    fromJulian.Set(2446896.30625, true);
    EXPECT_DOUBLE_EQ(fromJulian.Julian(), 2446896.30625);
    EXPECT_TRUE(fromJulian.InGregorianCalendar());
}

TEST(AADate, TheFlagChoosesTheCalendar)
{
    long y, m, d, h, mi;
    double s;
    CAADate(2299160.5, true).Get(y, m, d, h, mi, s);
    EXPECT_EQ(y * 10000 + m * 100 + d, 15821015);
    CAADate(2299160.5, false).Get(y, m, d, h, mi, s);
    EXPECT_EQ(y * 10000 + m * 100 + d, 15821005);
    // A modern date in the Julian calendar is 13 days behind.
    CAADate(2460389.5, false).Get(y, m, d, h, mi, s);
    EXPECT_EQ(y * 10000 + m * 100 + d, 20240307);
}

TEST(AADate, IntervalWeekdayAndDayOfYear)
{
    // Ex. 7.d: Halley's perihelia 1910 April 20 and 1986 February 9.
    EXPECT_DOUBLE_EQ(CAADate::DateToJD(1986, 2, 9, true) - CAADate::DateToJD(1910, 4, 20, true),
                     27689);
    // Ex. 7.e: 1954 June 30 was a Wednesday, at any time of the day.
    EXPECT_EQ(CAADate(2434923.5, true).DayOfWeek(), 3);
    EXPECT_EQ(CAADate(2434924.4, true).DayOfWeek(), 3);
    // Ex. 7.f, 7.g.
    EXPECT_EQ(CAADate(1978, 11, 14, true).DayOfYear(), 318);
    EXPECT_EQ(CAADate(1988, 4, 22, true).DayOfYear(), 113);
}

TEST(AADate, LeapYears)
{
    EXPECT_TRUE(CAADate::IsLeap(2000, true));
    EXPECT_TRUE(CAADate::IsLeap(1600, true));
    EXPECT_FALSE(CAADate::IsLeap(1900, true));
    EXPECT_FALSE(CAADate::IsLeap(2100, true));
    EXPECT_TRUE(CAADate::IsLeap(1900, false));
    EXPECT_TRUE(CAADate::IsLeap(-4, false));
    EXPECT_TRUE(CAADate::IsLeap(0, true));
    EXPECT_FALSE(CAADate::IsLeap(-1, true));
}

TEST(AADate, NonFiniteJulianDayGivesNoDate)
{
    long y = 1, m = 1, d = 1, h = 1, mi = 1;
    double s = 0;
    CAADate(std::nan(""), true).Get(y, m, d, h, mi, s);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(m, 0);
    EXPECT_EQ(d, 0);
    EXPECT_TRUE(std::isnan(s));
    CAADate(INFINITY, true).Get(y, m, d, h, mi, s);
    EXPECT_EQ(y, 0);
}

} // namespace
