// What a user's script wrote to its error stream, kept bounded, and the message that tells how it
// ended: its last lines as a message shows text from outside, the end of a long stream only.
#include "QueryScripts.h"
#include "ScriptErrorStream.h"
#include "TextDecoder.h"

#include <gtest/gtest.h>

#include <cstring>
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

// Only the end of the stream is held, in blocks of any size; the line the cut falls into is shown
// by its end, marked as cut.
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
        // The line the cut fell into is shown by its end, marked as cut.
        EXPECT_EQ(LastErrorStreamLines(tail), (std::vector<std::string>{"[...]" + std::string(kErrorStreamLineWidth, 'x'),
                                                                         "second to last", "the end"}));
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

namespace {

// The tail of `stream` kept from blocks of `block` bytes.
ErrorStreamTail KeptInBlocks(const std::string& stream, std::size_t block)
{
    ErrorStreamTail tail;
    for (std::size_t at = 0; at < stream.size(); at += block)
        KeepErrorStreamBytes(tail, stream.data() + at, std::min(block, stream.size() - at));
    return tail;
}

const std::size_t kBlocks[] = {1, 100, 4096, kErrorStreamKeptBytes, kErrorStreamKeptBytes + 1, 1 << 20};

} // namespace

// A last line longer than all that is kept (a long message, a dumped value) is shown by its end,
// marked as cut; the box said the script "wrote nothing to its error stream".
TEST(ScriptErrorStream, ALastLineLongerThanWhatIsKeptIsShownByItsEnd)
{
    std::string value;
    for (int k = 0; value.size() < 3 * kErrorStreamKeptBytes; ++k)
        value += std::to_string(k) + ",";
    const std::string stream = "Traceback (most recent call last):\nValueError: " + value + "end\n";
    for (std::size_t block : kBlocks) {
        SCOPED_TRACE(block);
        const std::vector<std::string> lines = LastErrorStreamLines(KeptInBlocks(stream, block));
        ASSERT_EQ(lines.size(), 1u);
        const std::string end = (value + "end").substr(value.size() + 3 - kErrorStreamLineWidth);
        EXPECT_EQ(lines[0], "[...]" + end);
        EXPECT_EQ(UserScriptEndedMessage(1, lines),
                  "The script ended with an error (exit status 1).\r\n\r\nThe last lines it wrote to its error "
                  "stream:\r\n\r\n[...]" + end);
    }
}

// A cut that falls on a line's start keeps that line (it was dropped as if cut in two): after LF,
// CR LF or a bare CR, and between a CR and its LF.
TEST(ScriptErrorStream, ACutOnALineStartKeepsTheLine)
{
    const struct {
        const char* dropped; // the bytes before the cut
        const char* end;     // the line end of the lines kept
        const char* start;   // what the kept bytes start with
    } cases[] = {
        {"dropped line\n", "\n", ""},
        {"dropped line\r\n", "\r\n", ""},
        {"dropped line\r", "\r", ""},
        {"dropped line\r", "\r\n", "\n"},
    };
    for (const auto& c : cases) {
        std::string kept = std::string(c.start) + "first kept line" + c.end;
        const std::string last = std::string("last line") + c.end;
        kept += std::string(kErrorStreamKeptBytes - kept.size() - last.size() - std::strlen(c.end), 'k') + c.end + last;
        ASSERT_EQ(kept.size(), kErrorStreamKeptBytes);
        for (std::size_t block : kBlocks) {
            SCOPED_TRACE(std::string(c.dropped) + "|" + c.start + ", blocks of " + std::to_string(block));
            const ErrorStreamTail tail = KeptInBlocks(std::string(c.dropped) + kept, block);
            ASSERT_TRUE(tail.cut);
            ASSERT_EQ(tail.kept, kept);
            const std::vector<std::string> lines = LastErrorStreamLines(tail, 3);
            ASSERT_EQ(lines.size(), 3u);
            EXPECT_EQ(lines[0], "first kept line");
            EXPECT_EQ(lines[2], "last line");
        }
    }
}

// Lines are text: UTF-8 shown as its characters (Python writes its error stream in UTF-8 as Quarnis
// asks), cut after 160 characters, never inside one; a byte that is not UTF-8 is shown as a mark,
// and a cut that falls inside a character drops its rest. (It showed "ΩΩ" as bytes, and cut at 160
// bytes in the middle of a character.)
TEST(ScriptErrorStream, LinesAreTextCutByCharacters)
{
    const std::string omega = "\xCE\xA9"; // U+03A9, two bytes in UTF-8
    std::string greek;
    for (int k = 0; k < 200; ++k)
        greek += omega;
    std::string cut160;
    for (std::size_t k = 0; k < kErrorStreamLineWidth; ++k)
        cut160 += omega;
    const struct {
        std::string stream;
        std::string line;
    } cases[] = {
        {"ValueError: \xCE\xA9\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1\n", "ValueError: \xCE\xA9\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1"},
        {greek + "\n", cut160 + "[...]"},
        {"x" + greek + "\n", "x" + cut160.substr(0, cut160.size() - 2) + "[...]"},
        // A four-byte character (U+1F600) counts as one.
        {"\xF0\x9F\x98\x80 smile\n", "\xF0\x9F\x98\x80 smile"},
        // Windows-1252 bytes, or a character cut short, are no UTF-8: marked, nothing dropped.
        {"M\xFCller \xCE\n", "M[0xFC]ller [0xCE]"},
        {"\x80\x81\tend\n", "[0x80][0x81][TAB]end"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stream.substr(0, 40));
        EXPECT_EQ(LinesOf(c.stream), std::vector<std::string>{c.line});
    }
    // A cut inside a character: its continuation bytes are dropped with the start of the line.
    const std::string stream = "x" + std::string(kErrorStreamKeptBytes, 'y') + omega + "\nnext\n";
    ErrorStreamTail tail;
    KeepErrorStreamBytes(tail, stream.data(), stream.size());
    std::vector<std::string> lines = LastErrorStreamLines(tail);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "[...]" + std::string(kErrorStreamLineWidth - 1, 'y') + omega);
    const std::string rest = std::string(kErrorStreamKeptBytes - 8, 'y') + omega + "\nend\n";
    const std::string split = "abc" + omega.substr(0, 1) + omega.substr(1) + rest;
    ErrorStreamTail splitTail;
    KeepErrorStreamBytes(splitTail, split.data(), split.size());
    ASSERT_EQ(static_cast<unsigned char>(splitTail.kept[0]), 0xA9u);
    lines = LastErrorStreamLines(splitTail);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "[...]" + std::string(kErrorStreamLineWidth - 1, 'y') + omega);
    EXPECT_EQ(Utf8WithOtherBytesMarked("\xED\xA0\x80"), "[0xED][0xA0][0x80]"); // a surrogate
}

// The work copy a traceback names is put as the user's file, wherever Python names it: each frame
// and a SyntaxError (`File "<path>", line`) and a warning (`<path>:<n>:`); another file, and a
// path the check does not take (another folder's copy), stay as they are.
TEST(ScriptErrorStream, TheTracebackNamesTheUsersFile)
{
    const std::string shown = "C:\\Users\\\xCE\xA9\\my script.py";
    std::vector<std::string> asked;
    const CopyNaming naming = {"mpc-fetch.py",
                               [&asked](const std::string& path) {
                                   asked.push_back(path);
                                   return path.find("1388") != std::string::npos;
                               },
                               shown};
    const std::string windows = "C:\\Users\\me\\AppData\\Local\\Quarnis\\work\\1388\\mpc-fetch.py";
    const std::string wine = "/home/me/.wine/drive_c/users/me/AppData/Local/Quarnis/work/1388/MPC-FETCH.PY";
    const struct {
        std::string line, named;
    } cases[] = {
        {"  File \"" + windows + "\", line 3, in <module>", "  File \"" + shown + "\", line 3, in <module>"},
        {"  File \"" + wine + "\", line 3", "  File \"" + shown + "\", line 3"},
        {windows + ":7: DeprecationWarning: old", shown + ":7: DeprecationWarning: old"},
        {"  File \"C:\\Python\\lib\\json\\decoder.py\", line 337, in decode",
         "  File \"C:\\Python\\lib\\json\\decoder.py\", line 337, in decode"},
        {"  File \"C:\\other\\work\\1389\\mpc-fetch.py\", line 3", "  File \"C:\\other\\work\\1389\\mpc-fetch.py\", line 3"},
        {"ValueError: mpc-fetch.py: 3: x", "ValueError: mpc-fetch.py: 3: x"},
        {"  File \"<string>\", line 1", "  File \"<string>\", line 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(WithCopyNamed(c.line, naming), c.named);
    }
    // Only a path ending in the copy's name reaches the check (which may open it).
    for (const std::string& path : asked)
        EXPECT_EQ(path.substr(path.size() - 12), path.find("MPC") != std::string::npos ? "MPC-FETCH.PY" : "mpc-fetch.py");
    // In the lines shown, before they are cut to their width.
    const std::string stream = "Traceback (most recent call last):\n  File \"" + windows +
        "\", line 3, in <module>\n    raise ValueError('\xCE\xA9')\nValueError: \xCE\xA9\n";
    ErrorStreamTail tail;
    KeepErrorStreamBytes(tail, stream.data(), stream.size());
    EXPECT_EQ(LastErrorStreamLines(tail, kErrorStreamLinesShown, kErrorStreamLineWidth, &naming),
              (std::vector<std::string>{"Traceback (most recent call last):",
                                        "  File \"" + shown + "\", line 3, in <module>",
                                        "    raise ValueError('\xCE\xA9')", "ValueError: \xCE\xA9"}));
}

// Only the lines shown are named: a long traceback's earlier frames never reach the check, which
// may open a file for each.
TEST(ScriptErrorStream, OnlyTheLinesShownAreLookedFor)
{
    int asked = 0;
    const CopyNaming naming = {"mpc-fetch.py",
                               [&asked](const std::string&) {
                                   ++asked;
                                   return true;
                               },
                               "my script.py"};
    std::string stream = "Traceback (most recent call last):\n";
    for (int frame = 1; frame <= 40; ++frame)
        stream += "  File \"C:\\work\\mpc-fetch.py\", line " + std::to_string(frame) + ", in f\n    f()\n\n";
    stream += "RecursionError: maximum recursion depth exceeded\n";
    ErrorStreamTail tail;
    KeepErrorStreamBytes(tail, stream.data(), stream.size());
    const std::vector<std::string> lines = LastErrorStreamLines(tail, 3, kErrorStreamLineWidth, &naming);
    EXPECT_EQ(lines, (std::vector<std::string>{"  File \"my script.py\", line 40, in f", "    f()",
                                               "RecursionError: maximum recursion depth exceeded"}));
    EXPECT_EQ(asked, 1);
}
