// What a user's script wrote to its error stream, kept bounded, and the message that tells how it
// ended: its last lines as a message shows text from outside, the end of a long stream only.
#include "QueryScripts.h"
#include "ScriptErrorStream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> LinesOf(const std::string& stream, int count = kErrorStreamLinesShown)
{
    ErrorStreamTail tail;
    KeepErrorStreamBytes(tail, stream.data(), stream.size());
    return LastErrorStreamLines(tail, count);
}

} // namespace

// The last lines that hold more than blanks, whatever their line ends, control characters marked.
TEST(ScriptErrorStream, TheLastLinesAreShownWithTheirControlCharactersMarked)
{
    using Lines = std::vector<std::string>;
    const struct {
        const char* stream;
        Lines lines;
    } cases[] = {
        {"", {}},
        {"\n  \r\n\t\n", {}},
        {"one", {"one"}},
        {"one\ntwo\n", {"one", "two"}},
        {"one\r\ntwo\rthree\n\n\n", {"one", "two", "three"}},
        {"a\tb\x1b[31mred\x7f\n", {"a[TAB]b[ESC][31mred[DEL]"}},
        {"1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n", {"3", "4", "5", "6", "7", "8", "9", "10"}},
        {"  File \"x.py\", line 2\n    def (:\n        ^\nSyntaxError: invalid syntax\n",
         {"  File \"x.py\", line 2", "    def (:", "        ^", "SyntaxError: invalid syntax"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stream);
        EXPECT_EQ(LinesOf(c.stream), c.lines);
    }
    EXPECT_EQ(LinesOf("1\n2\n3\n", 2), (Lines{"2", "3"}));
    EXPECT_EQ(LinesOf("1\n2\n3\n", 0), Lines{});
    // A line wider than a message shows is cut, and says so.
    const Lines wide = LinesOf(std::string(500, 'w') + "\n");
    ASSERT_EQ(wide.size(), 1u);
    EXPECT_EQ(wide[0], std::string(kErrorStreamLineWidth, 'w') + "[...]");
}

// Only the end of the stream is held, in blocks of any size; the line the cut falls into is left
// out, as only its end is there.
TEST(ScriptErrorStream, OnlyTheEndOfALongStreamIsKept)
{
    for (std::size_t block : {std::size_t(1), std::size_t(100), std::size_t(4096), kErrorStreamKeptBytes,
                              kErrorStreamKeptBytes + 1, std::size_t(1) << 20}) {
        SCOPED_TRACE(block);
        std::string stream = std::string(1 << 20, 'x') + "\nsecond to last\nthe end\n";
        ErrorStreamTail tail;
        for (std::size_t at = 0; at < stream.size(); at += block)
            KeepErrorStreamBytes(tail, stream.data() + at, std::min(block, stream.size() - at));
        EXPECT_EQ(tail.kept.size(), kErrorStreamKeptBytes);
        EXPECT_EQ(tail.kept, stream.substr(stream.size() - kErrorStreamKeptBytes));
        EXPECT_TRUE(tail.cut);
        EXPECT_EQ(LastErrorStreamLines(tail), (std::vector<std::string>{"second to last", "the end"}));
    }
    // A stream of exactly the bound, in one block or two, is whole.
    const std::string whole = "first\n" + std::string(kErrorStreamKeptBytes - 12, 'y') + "\nlast\n";
    ASSERT_EQ(whole.size(), kErrorStreamKeptBytes);
    ErrorStreamTail one, two;
    KeepErrorStreamBytes(one, whole.data(), whole.size());
    KeepErrorStreamBytes(two, whole.data(), 10);
    KeepErrorStreamBytes(two, whole.data() + 10, whole.size() - 10);
    for (const ErrorStreamTail* tail : {&one, &two}) {
        EXPECT_FALSE(tail->cut);
        EXPECT_EQ(LastErrorStreamLines(*tail, 1000).front(), "first");
    }
}

// The box says how the script ended: that it ran, or its status and what it wrote last.
TEST(ScriptErrorStream, TheMessageSaysHowTheScriptEnded)
{
    EXPECT_EQ(UserScriptEndedMessage(0, {}), "The script ran and ended well (exit status 0).");
    EXPECT_EQ(UserScriptEndedMessage(3, {"Traceback (most recent call last):", "ValueError: x"}),
              "The script ended with an error (exit status 3).\r\n\r\nThe last lines it wrote to its error stream:"
              "\r\n\r\nTraceback (most recent call last):\r\nValueError: x");
    EXPECT_EQ(UserScriptEndedMessage(1, {}),
              "The script ended with an error (exit status 1).\r\n\r\nIt wrote nothing to its error stream.");
    // An NTSTATUS code (an access violation) is given in hexadecimal too.
    EXPECT_EQ(UserScriptEndedMessage(0xC0000005u, {}).rfind("The script ended with an error (exit status 3221225477, "
                                                            "0xC0000005).\r\n", 0),
              0u);
    // The status Windows gives for a program not found: Python missing, named.
    const std::string missing = UserScriptEndedMessage(kPythonNotFoundStatus, {"Python was not found"});
    EXPECT_EQ(missing.rfind("The script did not run: no Python was found (exit status 9009", 0), 0u) << missing;
    EXPECT_NE(missing.find("python setting"), std::string::npos);
    EXPECT_NE(missing.find("\r\nPython was not found"), std::string::npos);
}
