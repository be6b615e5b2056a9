// The lists the dialog reset puts into combo boxes.
#include <gtest/gtest.h>

#include "BuiltInLists.h"

// Pins chosen entries of the built-in name arrays by index, so a reordering that moves one of them
// fails here.
TEST(BuiltInLists, MonthsAndIncrementsInOrder)
{
    EXPECT_STREQ(kMonthNames[0], "January");
    EXPECT_STREQ(kMonthNames[6], "July");
    EXPECT_STREQ(kMonthNames[11], "December");
    EXPECT_STREQ(kIncrementNames[0], "One Day");
    EXPECT_STREQ(kIncrementNames[4], "One Year");
}

TEST(BuiltInLists, StarListOpensAndEndsWithCancel)
{
    // ASSERT ends the test on a wrong count, before index 38 could read past a shorter array.
    ASSERT_EQ(kStarCount, 39u);
    EXPECT_STREQ(kStarListNames[0], "Cancel");
    EXPECT_STREQ(kStarListNames[1], "Almach (Andromeda)");
    EXPECT_STREQ(kStarListNames[17], "Kornephoros (Hercules)");
    EXPECT_STREQ(kStarListNames[37], "Spica (Virgo)");
    EXPECT_STREQ(kStarListNames[38], "Cancel");
}
