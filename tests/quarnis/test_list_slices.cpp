// A long list handed to its window in slices: each ends after a whole line, and the next one is
// sized from the time the last one took, within its bounds.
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

TEST(ListSlices, TheNextSliceIsPacedToTheAimWithinItsBounds)
{
    struct Case {
        std::size_t bytes;
        double took;
        std::size_t next;
    } cases[] = {
        {4096, kSliceAimMilliseconds, 4096},         // on the aim: the same again
        {4096, 2 * kSliceAimMilliseconds, 2048},     // twice as slow: half as much
        {4096, kSliceAimMilliseconds / 2, 8192},     // twice as fast: twice as much
        {4096, kSliceAimMilliseconds / 100, 8192},   // far faster: still at most twice as much
        {4096, 0.0, 8192},                           // too fast to time: twice as much
        {2048, 40 * kSliceAimMilliseconds, kFewestSliceBytes},
        {kMostSliceBytes, 1e-3, kMostSliceBytes},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NextSliceBytes(c.bytes, c.took), c.next) << c.bytes << " " << c.took;
}
