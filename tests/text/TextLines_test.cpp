// Cutting a text into lines: the line ends of Windows and Unix, empty lines, a final line end.
#include <gtest/gtest.h>

#include "TextLines.h"

TEST(TextLines, CutAtLineEnds)
{
    EXPECT_EQ(TextLines("a\r\nb\nc"), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(TextLines("a\r\n\r\nb\r\n"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(TextLines(""), std::vector<std::string>{});
    EXPECT_EQ(TextLines("\r\n"), std::vector<std::string>{""});
    // A lone CR inside a line is no line end (old Macintosh files are refused by their readers).
    EXPECT_EQ(TextLines("a\rb\nc"), (std::vector<std::string>{"a\rb", "c"}));
}

TEST(TextLines, OneAtATimeGivesTheSameLines)
{
    for (const std::string text : {"a\r\nb\nc", "a\r\n\r\nb\r\n", "", "\r\n", "a\rb\nc", "\n\n", "x\r"}) {
        std::vector<std::string> stepped;
        std::size_t next = 0, begin = 7, end = 7;
        while (NextTextLine(text, next, begin, end))
            stepped.push_back(text.substr(begin, end - begin));
        EXPECT_EQ(stepped, TextLines(text)) << text;
        // Past the last line nothing changes.
        const std::size_t before[] = {next, begin, end};
        EXPECT_FALSE(NextTextLine(text, next, begin, end));
        EXPECT_EQ(next, before[0]);
        EXPECT_EQ(begin, before[1]);
        EXPECT_EQ(end, before[2]);
    }
}

TEST(TextLines, AnyLineEndCutsAtBareCrToo)
{
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    } const cases[] = {
        {"a\rb\rc", {"a", "b", "c"}},
        {"a\r\nb\nc\r", {"a", "b", "c"}},
        {"a\r\rb", {"a", "", "b"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines;
        std::size_t next = 0, begin = 0, end = 0;
        while (NextLineOfAnyEnd(c.text, next, begin, end))
            lines.push_back(std::string(c.text).substr(begin, end - begin));
        EXPECT_EQ(lines, c.lines) << c.text;
    }
}

namespace {

// A font of fixed pitch for the cases: 10 units a character.
int TenEach(const std::string& piece) { return static_cast<int>(piece.size()) * 10; }

} // namespace

TEST(TextLines, LongLinesBreakAtTheirFoldersThenBlanksThenAnywhere)
{
    struct Case {
        const char* text;
        int widest;
        const char* broken;
    } cases[] = {
        {"Saved as:\r\nC:\\a\\bb\\ccc.dat", 100, "Saved as:\r\nC:\\a\\bb\\\r\nccc.dat"}, // after a folder
        {"C:/data/one/two.dat", 80, "C:/data/\r\none/\r\ntwo.dat"},                       // slashes alike
        {"one two three four", 100, "one two\r\nthree four"},                              // a blank goes
        {"C:\\My Documents\\x.dat", 120, "C:\\My\r\nDocuments\\\r\nx.dat"},                  // the later break wins
        {"abcdefghijkl", 50, "abcde\r\nfghij\r\nkl"},                                      // no break: anywhere
        {"short\nlines\r\nstay", 50, "short\nlines\r\nstay"},                              // own line ends kept
        {"abc", 5, "a\r\nb\r\nc"},                                                         // a character a line
        {"", 50, ""},
        {"exactly10c", 100, "exactly10c"},                                                 // at the width: kept
        // Greek in UTF-8, two bytes a letter: never cut inside a letter (it was, after 5 bytes).
        {"\xCE\xA9\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1", 50,
         "\xCE\xA9\xCE\xBC\r\n\xCE\xAD\xCE\xB3\r\n\xCE\xB1"},
        // A letter wider than the width on its own keeps its line whole (its first byte alone was
        // cut off): "éé" a letter a line, a line of one letter not broken at all.
        {"\xC3\xA9\xC3\xA9", 5, "\xC3\xA9\r\n\xC3\xA9"},
        {"\xC3\xA9", 5, "\xC3\xA9"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BrokenToWidth(c.text, c.widest, TenEach), c.broken) << c.text;
}

TEST(TextLines, EveryBrokenLineKeepsToTheWidthAndTheCharactersStay)
{
    // A 258-character path: each line within the width, and joined again it is the path.
    std::string path = "C:\\users\\somebody";
    while (path.size() < 250)
        path += "\\folder" + std::to_string(path.size());
    path = path.substr(0, 250) + "\\x.dat..";
    ASSERT_EQ(path.size(), 258u);
    const std::string broken = BrokenToWidth(path, 320, TenEach);
    std::string joined;
    for (const std::string& line : TextLines(broken)) {
        EXPECT_LE(TenEach(line), 320) << line;
        joined += line;
    }
    EXPECT_EQ(joined, path);
}
