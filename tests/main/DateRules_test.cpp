// Year range, month lengths and the reading of typed years.
#include <gtest/gtest.h>

#include "DateRules.h"

TEST(DateRules, YearsFrom1900To2100AreInRange)
{
    EXPECT_TRUE(IsYearInRange(1900));
    EXPECT_TRUE(IsYearInRange(2100));
    EXPECT_FALSE(IsYearInRange(1899));
    EXPECT_FALSE(IsYearInRange(2101));
    EXPECT_FALSE(IsYearInRange(0));
}

TEST(DateRules, MonthLengths)
{
    struct Case {
        int month, year, days;
    };
    const Case cases[] = {{1, 2023, 31}, {4, 2023, 30}, {2, 2024, 29}, {2, 2023, 28}, {2, 2000, 29},
                          {2, 1900, 28}, {2, 2100, 28}, {12, 1999, 31}, {13, 2000, 0}, {0, 2000, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(DaysInMonth(c.month, c.year), c.days) << c.month << "/" << c.year;
    EXPECT_TRUE(IsDayInMonth(29, 2, 2024));
    EXPECT_FALSE(IsDayInMonth(29, 2, 2023));
    EXPECT_FALSE(IsDayInMonth(0, 5, 2023));
    EXPECT_FALSE(IsDayInMonth(31, 4, 2023));
}

TEST(DateRules, TypedYearsAreCheckedBeforeTheyBecomeInts)
{
    int year = -1;
    EXPECT_TRUE(ParseYearText("2024", &year));
    EXPECT_EQ(year, 2024);
    EXPECT_TRUE(ParseYearText("", &year));
    EXPECT_EQ(year, 0);
    EXPECT_TRUE(ParseYearText("19x", &year));
    EXPECT_EQ(year, 19);
    EXPECT_FALSE(ParseYearText("99999999999999999", &year));
    EXPECT_FALSE(ParseYearText("-99999999999999999", &year));
}
