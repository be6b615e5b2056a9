// The one decoder of text from outside: the encodings and line ends it reads, and what it refuses
// with the line and why. The encodings are those of the Unicode Standard's own examples: table 3-4
// (U+004D U+0430 U+4E8C U+10302 in UTF-8, UTF-16 and UTF-32) and table 3-7's bounds of the
// well-formed UTF-8 byte sequences.
#include <gtest/gtest.h>

#include "TextDecoder.h"

namespace {

std::string Bytes(const char* text, std::size_t length) { return std::string(text, length); }

bool Holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Table 3-4: M, Cyrillic small a, the CJK ideograph 4E8C, the Old Italic letter 10302.
const std::string kTable34Utf8 = "\x4D\xD0\xB0\xE4\xBA\x8C\xF0\x90\x8C\x82";

} // namespace

TEST(TextDecoder, ReadsTheUnicodeStandardsExampleInEachEncodingItTakes)
{
    const struct {
        const char* form;
        std::string bytes;
    } forms[] = {
        {"UTF-8", kTable34Utf8},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + kTable34Utf8},
        {"UTF-16 BE with its mark", Bytes("\xFE\xFF\x00\x4D\x04\x30\x4E\x8C\xD8\x00\xDF\x02", 12)},
        {"UTF-16 LE with its mark", Bytes("\xFF\xFE\x4D\x00\x30\x04\x8C\x4E\x00\xD8\x02\xDF", 12)},
    };
    for (const auto& form : forms) {
        std::string text = "left over";
        TextProblem problem;
        EXPECT_TRUE(DecodeText(form.bytes, text, problem)) << form.form << ": " << TextProblemSentence(problem);
        EXPECT_EQ(text, kTable34Utf8) << form.form;
    }
    std::string text;
    TextProblem problem;
    EXPECT_TRUE(DecodeText("", text, problem));
    EXPECT_EQ(text, "");
    EXPECT_TRUE(DecodeText("\xEF\xBB\xBF", text, problem));
    EXPECT_EQ(text, "");
    // A mark inside the text is the character U+FEFF, kept.
    EXPECT_TRUE(DecodeText("a\xEF\xBB\xBF", text, problem));
    EXPECT_EQ(text, "a\xEF\xBB\xBF");
}

// LF, CR LF and a bare CR each end one line (the Unicode Standard, 5.8), in every encoding.
// A text is written back in the form it was read in: the same table 3-4 bytes, mark and all, and
// decoding them gives the text again (round trip). A byte that is no UTF-8 is written as U+FFFD.
TEST(TextDecoder, WritesATextBackInTheFormItWasReadIn)
{
    const struct {
        TextForm form;
        std::string bytes;
    } forms[] = {
        {TextForm::Utf8, kTable34Utf8},
        {TextForm::Utf8WithMark, "\xEF\xBB\xBF" + kTable34Utf8},
        {TextForm::Utf16Big, Bytes("\xFE\xFF\x00\x4D\x04\x30\x4E\x8C\xD8\x00\xDF\x02", 12)},
        {TextForm::Utf16Little, Bytes("\xFF\xFE\x4D\x00\x30\x04\x8C\x4E\x00\xD8\x02\xDF", 12)},
    };
    for (const auto& form : forms) {
        EXPECT_EQ(TextFormOf(form.bytes), form.form);
        EXPECT_EQ(EncodedText(kTable34Utf8, form.form), form.bytes);
        std::string text;
        TextProblem problem;
        EXPECT_TRUE(DecodeText(EncodedText(kTable34Utf8 + "\r\n", form.form), text, problem));
        EXPECT_EQ(text, kTable34Utf8 + "\n");
    }
    EXPECT_EQ(TextFormOf("plain"), TextForm::Utf8);
    EXPECT_EQ(EncodedText("a\xE9", TextForm::Utf16Little), Bytes("\xFF\xFE" "a\x00\xFD\xFF", 6));
}

TEST(TextDecoder, EveryLineEndBecomesOneLf)
{
    const struct {
        std::string bytes;
        std::string text;
    } cases[] = {
        {"a\r\nb\rc\nd", "a\nb\nc\nd"},
        {"a\r\r\nb\n\rc", "a\n\nb\n\nc"},
        {"a\n\r", "a\n\n"},
        {"a\r", "a\n"},
        {"\r\n", "\n"},
        {"\r\r", "\n\n"},
        {Bytes("\xFF\xFE" "a\0\r\0\n\0b\0\r\0c\0\r\0", 16), "a\nb\nc\n"},
        {Bytes("\xFE\xFF\0a\0\r\0b\0\n", 10), "a\nb\n"},
    };
    for (const auto& c : cases) {
        std::string text;
        TextProblem problem;
        EXPECT_TRUE(DecodeText(c.bytes, text, problem)) << TextProblemSentence(problem);
        EXPECT_EQ(text, c.text);
    }
}

// Table 3-7: the first and last well-formed sequence of each row are read; the bytes just outside
// them (overlong forms, surrogates, code points past U+10FFFF, bytes no sequence starts with, a
// sequence cut short) are refused, as is Windows-1252 text.
TEST(TextDecoder, ReadsWellFormedUtf8AndRefusesEveryIllFormedSequence)
{
    for (const char* good : {"\xC2\x80", "\xDF\xBF", "\xE0\xA0\x80", "\xE0\xBF\xBF", "\xE1\x80\x80", "\xEC\xBF\xBF",
                             "\xED\x80\x80", "\xED\x9F\xBF", "\xEE\x80\x80", "\xEF\xBF\xBF", "\xF0\x90\x80\x80",
                             "\xF0\xBF\xBF\xBF", "\xF1\x80\x80\x80", "\xF3\xBF\xBF\xBF", "\xF4\x80\x80\x80",
                             "\xF4\x8F\xBF\xBF"}) {
        std::string text;
        TextProblem problem;
        EXPECT_TRUE(DecodeText(good, text, problem)) << TextProblemSentence(problem);
        EXPECT_EQ(text, good);
    }
    const struct {
        const char* bytes;
        const char* shown;
    } bad[] = {
        {"\x80", "80, from byte 0"},            // a continuation byte alone
        {"\xC0\x80", "C0 80, from byte 0"},     // overlong NUL
        {"\xC1\xBF", "C1 BF"},                  // overlong
        {"\xE0\x9F\xBF", "E0 9F BF"},           // overlong
        {"\xED\xA0\x80", "ED A0 80"},           // the surrogate D800
        {"\xED\xBF\xBF", "ED BF BF"},           // the surrogate DFFF
        {"\xF0\x8F\xBF\xBF", "F0 8F BF"},       // overlong
        {"\xF4\x90\x80\x80", "F4 90 80"},       // U+110000
        {"\xF5\x80\x80\x80", "F5 80 80"},       // no sequence starts with F5
        {"\xFF", "FF, from byte 0"},
        {"ab\xE2\x82", "E2 82, from byte 2"},   // the euro sign cut short at the end
        {"\xE2\x82\x41", "E2 82 41"},           // ... and inside the text
        {"caf\xE9 au lait", "E9 20 61, from byte 3"},  // Windows-1252
    };
    for (const auto& c : bad) {
        std::string text = "left over";
        TextProblem problem;
        EXPECT_FALSE(DecodeText(c.bytes, text, problem)) << c.shown;
        EXPECT_EQ(text, "");
        EXPECT_EQ(problem.line, 1u);
        EXPECT_TRUE(Holds(problem.what, std::string("not UTF-8 (") + c.shown)) << problem.what;
    }
}

// The line a problem is on counts every kind of line end before it; UTF-16 that is not sound and
// UTF-32 are refused, and a NUL where the caller refuses it.
TEST(TextDecoder, RefusesWithTheLineAndWhy)
{
    const struct {
        std::string bytes;
        std::size_t line;
        const char* why;
    } cases[] = {
        {"a\rb\r\nc\nd\xE9", 4, "holds bytes that are not UTF-8 (E9, from byte 8 of the file)"},
        {Bytes("x\r\ny\0z", 6), 2, "holds a NUL character (byte 4 of the file)"},
        // UTF-16 without its mark reads as UTF-8 with a NUL in every other byte.
        {Bytes("a\0b\0", 4), 1, "the file may be UTF-16 without its byte-order mark"},
        {Bytes("\xFF\xFE" "a\0\n\0\0\0", 8), 2, "holds a NUL character (byte 6 of the file)"},
        {Bytes("\xFF\xFE\0\0a\0\0\0", 8), 1, "byte-order mark of UTF-32"},
        {Bytes("\0\0\xFE\xFF\0\0\0a", 8), 1, "byte-order mark of UTF-32"},
        {Bytes("\xFF\xFE" "a\0\n\0b", 7), 2, "holds an odd number of bytes"},
        {Bytes("\xFF\xFE\x34\xD8" "a\0", 6), 1, "(D834 at byte 2 of the file)"},  // a high surrogate, no low
        {Bytes("\xFE\xFF\0a\xDD\x1E", 6), 1, "(DD1E at byte 4 of the file)"},     // a low surrogate alone
        {Bytes("\xFE\xFF\xD8\x34", 4), 1, "(D834 at byte 2 of the file)"},        // a high surrogate at the end
    };
    for (const auto& c : cases) {
        std::string text;
        TextProblem problem;
        EXPECT_FALSE(DecodeText(c.bytes, text, problem)) << c.why;
        EXPECT_EQ(problem.line, c.line) << c.why;
        EXPECT_TRUE(Holds(problem.what, c.why)) << problem.what;
    }
    TextProblem problem;
    problem.line = 3;
    problem.what = "holds a NUL character";
    EXPECT_EQ(TextProblemSentence(problem), "Line 3 holds a NUL character.");
}

TEST(TextDecoder, KeepsNulsWhereTheCallerTakesThem)
{
    std::string text;
    TextProblem problem;
    EXPECT_TRUE(DecodeText(Bytes("a\0\r\nb", 5), text, problem, NulCharacters::Kept));
    EXPECT_EQ(text, Bytes("a\0\nb", 4));
    EXPECT_TRUE(DecodeText(Bytes("\xFE\xFF\0\0\0a", 6), text, problem, NulCharacters::Kept));
    EXPECT_EQ(text, Bytes("\0a", 2));
}
