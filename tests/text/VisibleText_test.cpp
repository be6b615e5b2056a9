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

// A text of another encoding (Windows-1252's degree sign B0, copyright sign A9, euro sign 80) is a
// character a byte: each counts towards the limit (they were skipped as if they continued a UTF-8
// character, and such a text ran past the limit uncut).
TEST(VisibleText, CountsBytesOfAnotherEncodingAsCharacters)
{
    EXPECT_EQ(VisibleText("90\xB0 90\xB0 90\xB0", 5), "90\xB0 9[...]");
    EXPECT_EQ(VisibleText(std::string(100, '\xA9'), 3), "\xA9\xA9\xA9[...]");
    EXPECT_EQ(VisibleText("\x80\x80", 2), "\x80\x80");
    // A lead byte without its continuation, then one: two characters of one byte each.
    EXPECT_EQ(VisibleText("\xC3 \xA9x", 2), "\xC3 [...]");
}
