#include "CalculateDays.h"
#include "Convert_to_Julian.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct Span {
    double m1, d1, y1, m2, d2, y2;
    double days;
};

TEST(CalculateDays, ReferenceSpans)
{
    const Span spans[] = {
        {5, 10.25, 2010, 7, 20.75, 2012, 802.5},
        {1, 1, 1900, 1, 1, 2000, 36524},
        {1, 1, 2000, 1, 1, 2200, 73049},
        {1, 1, 1900, 1, 1, 2200, 109573},
        {1, 1.5, 2000, 1, 1.5, 2001, 366},
        {2, 28, 2000, 3, 1, 2000, 2},
        {2, 28, 1900, 3, 1, 1900, 1},
        {2, 28, 2100, 3, 1, 2100, 1},
        {2, 28, 2200, 3, 1, 2200, 1},
        // Months outside 1 to 12 count as January.
        {13, 5, 2000, 1, 5, 2000, 0},
        {0, 5, 2000, 1, 5, 2000, 0},
        {2.5, 5, 2000, 1, 5, 2000, 0},
        // The day is not checked against its month.
        {3, 0, 2000, 2, 29, 2000, 0},
        {1, 32, 2000, 2, 1, 2000, 0},
        {1, 0, 2000, 12, 31, 1999, 0},
    };
    for (const Span& s : spans) {
        EXPECT_EQ(CalculateDays(s.y1, s.m1, s.d1, s.y2, s.m2, s.d2), s.days)
            << s.y1 << "-" << s.m1 << "-" << s.d1 << " to " << s.y2 << "-" << s.m2 << "-" << s.d2;
    }
}

// Day number of a date: the days from noon of 1 January 2000, which has day number 0.
double DayNumber(double year, double month, double day)
{
    return CalculateDays(2000, 1, 1.5, year, month, day);
}

TEST(CalculateDays, YearStartsOfTheTable)
{
    const struct {
        int year;
        double start;
    } rows[] = {{1900, -36525.5}, {1904, -35065.5}, {1972, -10228.5}, {1973, -9862.5},
                {2000, -1.5},     {2001, 364.5},    {2005, 1825.5},   {2006, 2190.5},
                {2100, 36523.5},  {2101, 36888.5},  {2200, 73047.5}};
    for (const auto& r : rows) {
        EXPECT_EQ(DayNumber(r.year, 1, 0), r.start) << r.year;
    }
}

// The year-start and month-offset tables of the day count, built as they are defined (from the
// start of 2000 and the lengths of the Gregorian years), must match every year and month.
TEST(CalculateDays, MatchesTheYearAndMonthTables1900To2200)
{
    const int common[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const int leapYear[] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335};
    auto isLeap = [](int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; };
    double start[301];
    start[2000 - 1900] = -1.5;
    for (int y = 2001; y <= 2200; ++y) {
        start[y - 1900] = start[y - 1 - 1900] + (isLeap(y - 1) ? 366 : 365);
    }
    for (int y = 1999; y >= 1900; --y) {
        start[y - 1900] = start[y + 1 - 1900] - (isLeap(y) ? 366 : 365);
    }
    int leapCount = 0;
    for (int y = 1900; y <= 2200; ++y) {
        leapCount += isLeap(y) ? 1 : 0;
        for (int m = 1; m <= 12; ++m) {
            const double offset = isLeap(y) ? leapYear[m - 1] : common[m - 1];
            ASSERT_EQ(DayNumber(y, m, 1), start[y - 1900] + offset + 1) << y << "-" << m;
            ASSERT_EQ(DayNumber(y, m, 17.625), start[y - 1900] + offset + 17.625) << y << "-" << m;
        }
    }
    EXPECT_EQ(leapCount, 73);
}

TEST(CalculateDays, EqualDatesSwappedDatesAndYearLengths)
{
    const double fractions[] = {1.0, 1.25, 15.5, 28.999, 0.0};
    for (int y = 1900; y <= 2200; ++y) {
        for (double d : fractions) {
            ASSERT_EQ(CalculateDays(y, 6, d, y, 6, d), 0.0) << y;
        }
        const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
        ASSERT_EQ(CalculateDays(y, 1, 1, y + 1, 1, 1), leap ? 366 : 365) << y;
        if (y < 2200) {
            ASSERT_EQ(CalculateDays(y, 12, 31, y + 1, 1, 1), 1) << y;
        }
    }
    // Swapping the dates negates the count, over a spread of pairs across the range.
    for (int y1 = 1900; y1 <= 2200; y1 += 7) {
        for (int y2 = 1900; y2 <= 2200; y2 += 11) {
            const double m1 = 1 + y1 % 12, d1 = 1 + (y1 % 28) + 0.375;
            const double m2 = 1 + y2 % 12, d2 = 1 + (y2 % 30) + 0.5;
            ASSERT_EQ(CalculateDays(y1, m1, d1, y2, m2, d2), -CalculateDays(y2, m2, d2, y1, m1, d1));
        }
    }
}

// Outside 1900 to 2200 the count is the difference of the dates' Julian day numbers.
TEST(CalculateDays, AnyWholeYearFollowsTheJulianDayNumber)
{
    const int years[] = {-4799, -1, 0, 1, 1582, 1899, 2201, 2400, 3000, 9999, 100000, 1000000};
    for (int y1 : years) {
        for (int y2 : years) {
            for (int m = 1; m <= 12; m += 5) {
                const double expected = static_cast<double>(Convert_to_Julian(y2, m + 1 > 12 ? 1 : m + 1, 3)) -
                                        static_cast<double>(Convert_to_Julian(y1, m, 1)) + 0.25;
                ASSERT_EQ(CalculateDays(y1, m, 1, y2, m + 1 > 12 ? 1 : m + 1, 3.25), expected)
                    << y1 << " " << y2 << " " << m;
            }
        }
    }
    // Before March -4800, where the day-number formula stops, the 400-year cycle carries on.
    const Span spans[] = {
        {1, 1, -10000, 1, 1, -9600, 146097},
        {1, 1, -4801, 1, 1, -4800, 365},
        {1, 1, -4800, 3, 1, -4800, 60},
        {1, 1, -1000000, 1, 1, 2000, 2505 * 146097.0},
    };
    for (const Span& s : spans) {
        EXPECT_EQ(CalculateDays(s.y1, s.m1, s.d1, s.y2, s.m2, s.d2), s.days) << s.y1;
    }
}

TEST(CalculateDays, YearThatIsNotAWholeNumberHasNoCount)
{
    const double inf = std::numeric_limits<double>::infinity();
    // 1.2e110 came from the fuzz harness: the 400-year cycles lost the year's digits there.
    const double years[] = {2000.5, std::nan(""), inf, -inf, 1.2e110, -1e17};
    for (double y : years) {
        EXPECT_TRUE(std::isnan(CalculateDays(y, 1, 1, 2000, 1, 1))) << y;
        EXPECT_TRUE(std::isnan(CalculateDays(2000, 1, 1, y, 1, 1))) << y;
    }
}

} // namespace
