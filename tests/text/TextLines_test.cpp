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
