// A long list handed to its window in slices: each ends after a whole line.
#include <gtest/gtest.h>

#include "ListSlices.h"

TEST(ListSlices, EachSliceEndsAfterAWholeLine)
{
    const std::string text = "ab\r\ncd\r\nef";
    const std::string unix = "ab\ncd\nef";
    struct Case {
        std::size_t from, bytes, end;
    } cases[] = {
        {0, 1, 4},   // within the first line: through its CR LF
        {0, 2, 4},   // on its CR: the same
        {0, 3, 4},   // on its LF: through it
        {4, 0, 8},   // a slice from a line's start holds that line at least
        {4, 4, 10},  // no line end after: the rest of the text
        {0, 100, 10},
        {10, 5, 10}, // at the end: nothing left
    };
    for (const Case& c : cases)
        EXPECT_EQ(SliceEnd(text, c.from, c.bytes), c.end) << c.from << " " << c.bytes;
    // LF alone ends a line too.
    EXPECT_EQ(SliceEnd(unix, 0, 1), 3u);
    EXPECT_EQ(SliceEnd(unix, 3, 1), 6u);
    EXPECT_EQ(SliceEnd(unix, 6, 1), unix.size());
}
