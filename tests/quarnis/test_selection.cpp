// The built-in lists and the designation taken from an object text.
#include "Designation.h"
#include "ObjectLists.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(ObjectLists, RowsAsListed)
{
    EXPECT_STREQ(AsteroidList[0], "1 Ceres");
    EXPECT_STREQ(AsteroidList[49], "50 Virginia");
    EXPECT_STREQ(AsteroidList[51], "NEO's");
    EXPECT_STREQ(AsteroidList[53], "433 Eros");
    EXPECT_STREQ(AsteroidList[81], "2135 Aristaeus");
    EXPECT_STREQ(AsteroidList[82], "3838 Epona");
    EXPECT_STREQ(AsteroidList[85], "2201 Oljato");
    EXPECT_STREQ(AsteroidList[104], "PHO's");
    EXPECT_STREQ(AsteroidList[142], "136795 Tatsunokingo");
    EXPECT_STREQ(AsteroidList[144], "TNO's");
    EXPECT_STREQ(AsteroidList[174], "174567 Varda");
    EXPECT_STREQ(CometList[0], "1P Halley");
    EXPECT_STREQ(CometList[2], "6P d'Arrest'");
    EXPECT_STREQ(CometList[8], "12P Pons-Brooks ");
    EXPECT_STREQ(CometList[42], "50P Arend");
}

TEST(ObjectLists, OnlyTheNineSeparatorAndHeadingRowsAreRejected)
{
    int headings = 0;
    for (const auto& row : AsteroidList) {
        EXPECT_LT(std::strlen(row), static_cast<std::size_t>(kAsteroidRowWidth));
        if (IsHeadingRow(row))
            ++headings;
        else
            EXPECT_TRUE(row[0] >= '0' && row[0] <= '9') << row;
    }
    EXPECT_EQ(headings, 9);
    for (const auto& row : CometList)
        EXPECT_FALSE(IsHeadingRow(row)) << row;
    EXPECT_FALSE(IsHeadingRow(""));
}

TEST(Designation, FirstWordWithoutParentheses)
{
    struct Case {
        const char* text;
        const char* before;
        const char* designation;
    } cases[] = {
        {"1 Ceres", "", "1"},
        {"  433   Eros", "", "433"},
        {"(433) Eros", "", "433"},
        {"((1))", "", "1"},
        {"1P Halley", "", "1P"},
        {"12P Pons-Brooks ", "", "12P"},
        {"6P d'Arrest'", "", "6P"},
        {"", "1", "1"},
        {"   \t", "1", "1"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        std::string designation = c.before;
        DesignationFromObjectText(c.text, designation);
        EXPECT_EQ(designation, c.designation) << '"' << c.text << '"';
    }
}

TEST(Designation, OnlyPlainDesignationCharactersPass)
{
    for (const char* good : {"1", "433", "1P", "C/1995", "2001-QB"})
        EXPECT_TRUE(IsPlainDesignation(good)) << good;
    for (const char* bad : {"", "1&calc", "1|x", "1>out", "\"1\"", "1^", "%PATH%", "1;2", "a b"})
        EXPECT_FALSE(IsPlainDesignation(bad)) << bad;
}
