// The one reader of numbers from outside: what is a plain decimal number and what is not. The
// expected values are those of the decimal constants themselves (the C language's decimal
// floating constants, read to the nearest double).
#include "DecimalNumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(ReadDecimalNumber, PlainDecimalsReadWithBlanksAround)
{
    struct Case {
        std::string text;
        double value;
    } cases[] = {
        {"0", 0.0}, {"12", 12.0}, {"-7.5", -7.5}, {"+0.25", 0.25}, {".5", 0.5}, {"5.", 5.0},
        {"1e3", 1000.0}, {"2.5E-2", 0.025}, {"-1e+2", -100.0}, {" \t 150.6259 \r\n", 150.6259},
        {"2460600.5", 2460600.5},
    };
    for (const Case& c : cases) {
        double value = -99.0;
        EXPECT_TRUE(ReadDecimalNumber(c.text, value)) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
    // Beyond a double: an infinity of its sign, for the caller's range check to refuse.
    double huge = 0.0;
    EXPECT_TRUE(ReadDecimalNumber("-1e999", huge));
    EXPECT_EQ(huge, -std::numeric_limits<double>::infinity());
}

TEST(ReadDecimalNumber, EverythingElseIsNoNumberAndLeavesTheValue)
{
    // Hexadecimal floats (which strtod takes, as the observation reader once did), words, a
    // second number or letters after the first, signs and points alone, inner blanks, NUL.
    const std::string texts[] = {
        "0x1.8p7", "-0x1.4p3xyz", "0x10", "nan", "NAN", "inf", "-infinity", "12abc", "1e5e3", "1e", "e5", "+",
        "-", ".", "+-1", "1.2.3", "1 2", "", "   ", "1,5", "\xE2\x88\x92" "5", std::string("0.5\0junk", 8),
        std::string("\0", 1), "5\v", "1d0", "0b1",
    };
    for (const std::string& text : texts) {
        double value = 42.0;
        EXPECT_FALSE(ReadDecimalNumber(text, value)) << text;
        EXPECT_EQ(value, 42.0) << text;
    }
}

// Without an exponent (XML Schema's xs:decimal): the same plain decimals but for those with one.
TEST(ReadDecimalWithoutExponent, DigitsWithAtMostOnePointOnly)
{
    struct Case {
        std::string text;
        double value;
    } cases[] = {{"0", 0.0}, {"-7.5", -7.5}, {"+0.25", 0.25}, {".5", 0.5}, {"5.", 5.0}, {" 150.6259\r\n", 150.6259}};
    for (const Case& c : cases) {
        double value = -99.0;
        EXPECT_TRUE(ReadDecimalWithoutExponent(c.text, value)) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
    for (const std::string text : {"1e1", "1E1", "2.5E-2", "-1e+2", "1e999", "0x1p1", "nan", "1.2.3", ""}) {
        double value = 42.0;
        EXPECT_FALSE(ReadDecimalWithoutExponent(text, value)) << text;
        EXPECT_EQ(value, 42.0) << text;
    }
}

TEST(ReadDecimalInRange, FiniteAndWithinBothEnds)
{
    double value = 0.0;
    EXPECT_TRUE(ReadDecimalInRange("90", -90.0, 90.0, value));
    EXPECT_EQ(value, 90.0);
    EXPECT_TRUE(ReadDecimalInRange("-90", -90.0, 90.0, value));
    EXPECT_FALSE(ReadDecimalInRange("90.0001", -90.0, 90.0, value));
    EXPECT_FALSE(ReadDecimalInRange("1e999", -1e308, 1e308, value));
    EXPECT_FALSE(ReadDecimalInRange("0x1p1", 0.0, 10.0, value));
    EXPECT_EQ(value, -90.0);
}

TEST(AllDecimalDigits, DigitsOnly)
{
    EXPECT_TRUE(AllDecimalDigits("2025"));
    EXPECT_TRUE(AllDecimalDigits("0"));
    for (const char* text : {"", "+1", "1.0", "１", " 1", "0x1"})
        EXPECT_FALSE(AllDecimalDigits(text)) << text;
}
