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
