// Number formatting, each call in a stream of its own, into bounded buffers. Expected texts follow
// the C++ stream rules for fixed and default notation.
#include <gtest/gtest.h>

#include <cstring>

#include "FormatNumber.h"

TEST(FormatNumber, FixedNotationWithPrecision)
{
    char buffer[32];
    EXPECT_EQ(FormatNumber(51.4772, FixedNotation, 3, buffer), "51.477");
    EXPECT_STREQ(buffer, "51.477");
    FormatNumber(-0.5, FixedNotation, 0, buffer);
    EXPECT_STREQ(buffer, "-0");
    FormatNumber(31, FixedNotation, 2, buffer);
    EXPECT_STREQ(buffer, "31"); // an int prints all its digits, no decimals
}

TEST(FormatNumber, EachCallStartsFromANewStream)
{
    char buffer[32];
    FormatNumber(2.5, FixedNotation, 2, buffer);
    EXPECT_STREQ(buffer, "2.50");
    FormatNumber(1.0 / 3.0, KeepNotation, 4, buffer); // 4 significant digits
    EXPECT_STREQ(buffer, "0.3333");
    // The fixed notation of the call before is not kept: 2 significant digits, not 2 decimals.
    FormatNumber(1234.5, KeepNotation, 2, buffer);
    EXPECT_STREQ(buffer, "1.2e+03");
}

TEST(FormatNumber, NeverWritesPastTheBuffer)
{
    char guard[16];
    std::memset(guard, 'x', sizeof guard);
    EXPECT_EQ(FormatNumber(123456789.125, FixedNotation, 3, guard, 6), "123456789.125");
    EXPECT_STREQ(guard, "12345");
    EXPECT_EQ(guard[6], 'x');

    char tiny[1] = {'x'};
    FormatNumber(7, KeepNotation, 0, tiny);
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
