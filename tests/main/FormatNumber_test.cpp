// Number formatting, each call in a stream of its own, and texts copied into bounded buffers.
// Expected texts follow the C++ stream rules for fixed and default notation.
#include <gtest/gtest.h>

#include <cstring>

#include "FormatNumber.h"

TEST(FormatNumber, FixedNotationWithPrecision)
{
    EXPECT_EQ(FormatNumber(51.4772, FixedNotation, 3), "51.477");
    EXPECT_EQ(FormatNumber(-0.5, FixedNotation, 0), "-0");
    EXPECT_EQ(FormatNumber(31, FixedNotation, 2), "31"); // an int prints all its digits, no decimals
}

TEST(FormatNumber, EachCallStartsFromANewStream)
{
    EXPECT_EQ(FormatNumber(2.5, FixedNotation, 2), "2.50");
    EXPECT_EQ(FormatNumber(1.0 / 3.0, KeepNotation, 4), "0.3333"); // 4 significant digits
    // The fixed notation of the call before is not kept: 2 significant digits, not 2 decimals.
    EXPECT_EQ(FormatNumber(1234.5, KeepNotation, 2), "1.2e+03");
}

TEST(FormatNumber, TheWholeTextIsCutOnlyByTheBufferItIsCopiedInto)
{
    const std::string text = FormatNumber(123456789.125, FixedNotation, 3);
    EXPECT_EQ(text, "123456789.125");
    char guard[16];
    std::memset(guard, 'x', sizeof guard);
    CopyToBuffer(guard, 6, text.c_str());
    EXPECT_STREQ(guard, "12345");
    EXPECT_EQ(guard[6], 'x');

    char tiny[1] = {'x'};
    CopyToBuffer(tiny, sizeof tiny, FormatNumber(7, KeepNotation, 0).c_str());
    EXPECT_EQ(tiny[0], '\0');
}

// FixedText: the sign follows the figure shown, so no zero is ever signed.
TEST(FixedText, SignFollowsTheRoundedFigure)
{
    struct Case {
        double value;
        int decimals;
        const char* plus;
        const char* expected;
    };
    const Case cases[] = {
        {-0.04, 1, "", "0.0"},          {-0.0, 3, "", "0.000"},     {0.04, 1, "+ ", "0.0"},
        {0.05000001, 1, "+ ", "+ 0.1"}, {-0.05000001, 1, "", "-0.1"}, {-0.4999, 0, "", "0"},
        {2451545.0, 6, "", "2451545.000000"}, {-12.345, 2, "+", "-12.35"}, {1e20, 0, "", "100000000000000000000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FixedText(c.value, c.decimals, c.plus), c.expected) << c.value << " to " << c.decimals;
}

TEST(CopyToBuffer, CutsAndTerminates)
{
    char buffer[4];
    CopyToBuffer(buffer, sizeof buffer, "abcdef");
    EXPECT_STREQ(buffer, "abc");
    CopyToBuffer(buffer, sizeof buffer, "");
    EXPECT_STREQ(buffer, "");
}
