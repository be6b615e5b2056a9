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

TEST(CopyToBuffer, CutsAndTerminates)
{
    char buffer[4];
    CopyToBuffer(buffer, sizeof buffer, "abcdef");
    EXPECT_STREQ(buffer, "abc");
    CopyToBuffer(buffer, sizeof buffer, "");
    EXPECT_STREQ(buffer, "");
}
