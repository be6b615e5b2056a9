// Texts from outside as messages show them: control characters marked, long texts cut between
// characters, never inside one.
#include <gtest/gtest.h>

#include "VisibleText.h"

TEST(VisibleText, MarksEveryControlCharacter)
{
    EXPECT_EQ(VisibleText(std::string("a\0b", 3)), "a[NUL]b");
    EXPECT_EQ(VisibleText("\t\n\r\x1B\x7F"), "[TAB][LF][CR][ESC][DEL]");
    // A Ctrl-Z an editor left at the end of a file (ASCII 26).
    EXPECT_EQ(VisibleText("2024-10-17\x1A"), "2024-10-17[0x1A]");
    EXPECT_EQ(VisibleText("plain text"), "plain text");
}

// The limit counts characters: a mark counts as the one it stands for, a character of two, three
// or four UTF-8 bytes as one, and a cut never splits one (before, "[...]" followed half of one).
TEST(VisibleText, CutsLongTextsBetweenCharacters)
{
    EXPECT_EQ(VisibleText("abcdef", 4), "abcd[...]");
    EXPECT_EQ(VisibleText("abcd", 4), "abcd");
    EXPECT_EQ(VisibleText("\x01\x02\x03", 2), "[0x01][0x02][...]");
    // "Ωμέγα": five characters of two bytes each.
    const std::string omega = "\xCE\xA9\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1";
    EXPECT_EQ(VisibleText(omega, 5), omega);
    EXPECT_EQ(VisibleText(omega, 3), "\xCE\xA9\xCE\xBC\xCE\xAD[...]");
    // A character outside the Basic Multilingual Plane (U+10302, four bytes) and an ideograph.
    EXPECT_EQ(VisibleText("\xF0\x90\x8C\x82\xE4\xBA\x8C!", 2), "\xF0\x90\x8C\x82\xE4\xBA\x8C[...]");
}
