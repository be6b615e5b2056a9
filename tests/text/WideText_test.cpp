// Texts for Windows' wide-character functions, and cutting a text between its characters.
// Expected values: the code points of the Unicode code charts (U+00E9 é, U+00E8 è, U+00B0 °,
// U+03A9 Ω, U+10302).
#include <gtest/gtest.h>

#include "TextDecoder.h"
#include "WideText.h"

TEST(WideText, Utf8AndWideCharactersRoundTrip)
{
    const std::string ceres = "1 C\xC3\xA9r\xC3\xA8s";
    EXPECT_EQ(WideOfUtf8(ceres), std::wstring(L"1 C\u00E9r\u00E8s"));
    EXPECT_EQ(Utf8OfWide(WideOfUtf8(ceres)), ceres);
    // Outside the Basic Multilingual Plane: a surrogate pair of UTF-16 units, as Windows holds it.
    const std::wstring pair = WideOfUtf8("\xF0\x90\x8C\x82");
    ASSERT_EQ(pair.size(), 2u);
    EXPECT_EQ(static_cast<unsigned>(pair[0]), 0xD800u);
    EXPECT_EQ(static_cast<unsigned>(pair[1]), 0xDF02u);
    EXPECT_EQ(Utf8OfWide(pair), "\xF0\x90\x8C\x82");
    // A byte that is not UTF-8 becomes the replacement character.
    EXPECT_EQ(WideOfUtf8("45\xB0"), std::wstring(L"45\uFFFD"));
}

TEST(WideText, CutsFallBetweenCharacters)
{
    struct Case {
        const char* text;
        std::size_t most;
        const char* start;
    } cases[] = {
        {"abcdef", 3, "abc"},
        {"abc", 10, "abc"},                                               // shorter: whole
        {"1 C\xC3\xA9r\xC3\xA8s", 4, "1 C"},                              // é not cut in two
        {"1 C\xC3\xA9r\xC3\xA8s", 5, "1 C\xC3\xA9"},
        {"\xF0\x90\x8C\x82x", 3, ""},                                     // a four-byte character
        {"\xF0\x90\x8C\x82x", 4, "\xF0\x90\x8C\x82"},
        {"\xB0\xB0\xB0\xB0\xB0", 3, "\xB0\xB0\xB0"},                      // stray bytes: a character each
        {"a\xC3\xA9\xA9", 3, "a\xC3\xA9"},                                // a stray byte after a character
    };
    for (const Case& c : cases)
        EXPECT_EQ(StartWithin(c.text, c.most), c.start) << c.text << " " << c.most;
    EXPECT_EQ(CharacterLength("\xE4\xBA\x8C", 0), 3u);
    EXPECT_EQ(CharacterLength("\xE4\xBA", 0), 1u); // cut short: no sequence
    EXPECT_EQ(CharacterLength("\xB0", 0), 1u);
}
