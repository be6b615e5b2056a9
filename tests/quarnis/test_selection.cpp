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

// The examples of the Minor Planet Center's description of packed designations, and the forms of
// the 80-column observation format: each packed form gives its unpacked designation, each
// unpacked form itself.
TEST(Designation, PackedAndUnpackedFormsGiveOneDesignation)
{
    struct Case {
        const char* text;
        const char* unpacked;
    } cases[] = {
        {"433", "433"},          {"(433)", "433"},        {"00433", "433"},        {"00001", "1"},
        {"A0345", "100345"},     {"a0017", "360017"},     {"K3289", "203289"},     {"~0000", "620000"},
        {"~000z", "620061"},     {"~AZaz", "3140113"},    {"~zzzz", "15396335"},   {"1995 XA", "1995 XA"},
        {"J95X00A", "1995 XA"},  {"J95X01L", "1995 XL1"}, {"J95F13B", "1995 FB13"}, {"J98SA8Q", "1998 SQ108"},
        {"J98SC7V", "1998 SV127"}, {"J98SG2S", "1998 SS162"}, {"K99AJ3Z", "2099 AZ193"}, {"K08Aa0A", "2008 AA360"},
        {"K07Tf8A", "2007 TA418"}, {"2015 AB1", "2015 AB1"}, {"2015AB1", "2015 AB1"}, {"K15A01B", "2015 AB1"},
        {"2040 P-L", "2040 P-L"}, {"PLS2040", "2040 P-L"}, {"T1S3138", "3138 T-1"}, {"T2S1010", "1010 T-2"},
        {"T3S4101", "4101 T-3"}, {"1P", "1P"},             {"1P/Halley", "1P"},     {"0001P", "1P"},
        {"0073P", "73P"},        {"C/1995 O1", "C/1995 O1"}, {"CJ95O010", "C/1995 O1"}, {"DJ93F02b", "D/1993 F2-B"},
        {"CK20F030", "C/2020 F3"}, {" 433 ", "433"},
        // None of these is a designation.
        {"Ceres", ""},           {"0", ""},               {"", ""},                {"2015 ab1", ""},
        {"K15A01", ""},          {"~00!0", ""},           {"C/1995", ""},          {"X0ab1", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UnpackedDesignation(c.text), c.unpacked) << '"' << c.text << '"';
}

TEST(Designation, TheObjectAskedForIsNamedByEveryFormOfItsDesignationOrByItsListedName)
{
    EXPECT_EQ(AskedObjectDesignation("433"), "433");
    EXPECT_EQ(AskedObjectDesignation("Ceres"), "1");
    EXPECT_EQ(AskedObjectDesignation("eros"), "433");
    EXPECT_EQ(AskedObjectDesignation("Halley"), "1P");
    EXPECT_EQ(AskedObjectDesignation("Vulcan"), "");
    const std::string ceres = AskedObjectDesignation("1");
    EXPECT_TRUE(DesignationNamesObject("1", ceres, "1"));
    EXPECT_TRUE(DesignationNamesObject("00001", ceres, "1"));
    EXPECT_FALSE(DesignationNamesObject("10", ceres, "1"));
    EXPECT_FALSE(DesignationNamesObject("K15A01B", ceres, "1"));
    EXPECT_TRUE(DesignationNamesObject("2015 AB1", AskedObjectDesignation("K15A01B"), "K15A01B"));
    // A name Quarnis does not know: only the very text names it.
    EXPECT_TRUE(DesignationNamesObject("vulcan", "", "Vulcan"));
    EXPECT_FALSE(DesignationNamesObject("1", "", "Vulcan"));
}
