#include "AddDaytoDays.h"
#include "Convert_to_Julian.h"
#include "SubtractDayfromDays.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

struct Step {
    int month, day, year;
    int toMonth, toDay, toYear;
};

TEST(AddDaytoDays, StepsOneDayForward)
{
    const Step steps[] = {
        {2, 28, 2000, 2, 29, 2000},  {2, 29, 2000, 3, 1, 2000},   {2, 28, 2100, 3, 1, 2100},
        {2, 28, 2208, 3, 1, 2208},   {2, 28, 2204, 2, 29, 2204},  {2, 28, 1896, 3, 1, 1896},
        {12, 31, 2099, 1, 1, 2100},  {4, 30, 2024, 5, 1, 2024},   {6, 30, 2024, 7, 1, 2024},
        {7, 31, 2024, 8, 1, 2024},   {5, 0, 2024, 5, 1, 2024},    {1, 15, 2024, 1, 16, 2024},
        // A day at or past its month's length becomes the 1st of the next month.
        {2, 30, 2023, 3, 1, 2023},   {4, 31, 2023, 5, 1, 2023},
    };
    for (const Step& s : steps) {
        int m = s.month, d = s.day, y = s.year;
        EXPECT_EQ(AddDaytoDays(&y, &m, &d), 0);
        EXPECT_EQ(m, s.toMonth) << s.year << "-" << s.month << "-" << s.day;
        EXPECT_EQ(d, s.toDay) << s.year << "-" << s.month << "-" << s.day;
        EXPECT_EQ(y, s.toYear) << s.year << "-" << s.month << "-" << s.day;
    }
}

TEST(SubtractDayfromDays, StepsOneDayBack)
{
    const Step steps[] = {
        {1, 1, 2000, 12, 31, 1999}, {1, 1, 1900, 12, 31, 1899}, {1, 1, 2205, 12, 31, 2204},
        {5, 1, 2024, 4, 30, 2024},  {8, 1, 2024, 7, 31, 2024},  {3, 1, 2024, 2, 29, 2024},
        {3, 1, 2023, 2, 28, 2023},  {3, 1, 2000, 2, 29, 2000},  {3, 1, 2100, 2, 28, 2100},
        {3, 1, 2208, 2, 28, 2208},  {3, 15, 2024, 3, 14, 2024}, {7, 0, 2024, 6, 30, 2024},
    };
    for (const Step& s : steps) {
        int m = s.month, d = s.day, y = s.year;
        EXPECT_EQ(SubtractDayfromDays(&y, &m, &d), 0);
        EXPECT_EQ(m, s.toMonth) << s.year << "-" << s.month << "-" << s.day;
        EXPECT_EQ(d, s.toDay) << s.year << "-" << s.month << "-" << s.day;
        EXPECT_EQ(y, s.toYear) << s.year << "-" << s.month << "-" << s.day;
    }
}

// Walks every date from 1 January 1900 to 31 December 2204: each forward step is the next
// Julian day number, and a backward step returns to the date before it.
TEST(DayStepping, ForwardThenBackReturnsEveryDate1900To2204)
{
    int m = 1, d = 1, y = 1900;
    int steps = 0;
    while (y <= 2204) {
        const int jdn = Convert_to_Julian(y, m, d);
        int nm = m, nd = d, ny = y;
        AddDaytoDays(&ny, &nm, &nd);
        ASSERT_EQ(Convert_to_Julian(ny, nm, nd), jdn + 1) << y << "-" << m << "-" << d;
        int bm = nm, bd = nd, by = ny;
        SubtractDayfromDays(&by, &bm, &bd);
        ASSERT_EQ(bm, m);
        ASSERT_EQ(bd, d);
        ASSERT_EQ(by, y);
        m = nm;
        d = nd;
        y = ny;
        ++steps;
    }
    EXPECT_EQ(steps, Convert_to_Julian(2205, 1, 1) - Convert_to_Julian(1900, 1, 1));
}

// Dates the stepping does not take (a month outside 1-12, a day outside 0-31, a year outside
// 1000-3000) are refused with 1 and left as they were: no month or year runs past the int's end.
TEST(DayStepping, RefusedDatesAreLeftAsTheyWere)
{
    struct Date {
        int month, day, year;
    };
    const Date refused[] = {
        {INT_MAX, 31, 2024}, {INT_MIN, 1, 2024}, {0, 1, 2024},       {13, 1, 2024},
        {12, 31, INT_MAX},   {1, 1, INT_MIN},    {12, 31, 3001},     {1, 1, 999},
        {1, INT_MAX, 2024},  {1, INT_MIN, 2024}, {1, 32, 2024},      {1, -1, 2024},
    };
    for (const Date& date : refused) {
        for (bool forward : {true, false}) {
            int m = date.month, d = date.day, y = date.year;
            const int status = forward ? AddDaytoDays(&y, &m, &d) : SubtractDayfromDays(&y, &m, &d);
            EXPECT_EQ(status, 1) << date.year << "-" << date.month << "-" << date.day << (forward ? " +1" : " -1");
            EXPECT_EQ(m, date.month);
            EXPECT_EQ(d, date.day);
            EXPECT_EQ(y, date.year);
        }
    }
    // The ends of the span still step inside it (the Julian day numbers as the walk above checks).
    int m = 1, d = 1, y = 1000;
    EXPECT_EQ(AddDaytoDays(&y, &m, &d), 0);
    EXPECT_EQ(Convert_to_Julian(y, m, d), Convert_to_Julian(1000, 1, 1) + 1);
}

} // namespace
