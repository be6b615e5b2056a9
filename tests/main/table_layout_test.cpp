// Columns of a table in a list box: each starts after the widest cell of the column before it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableLayout.h"

namespace {

// Every character 7 pixels wide, as a fixed-pitch font would measure.
int Fixed7(const std::string& text)
{
    return 7 * static_cast<int>(text.size());
}

} // namespace

TEST(TableLayout, CellsAreTheTextsBetweenTabs)
{
    EXPECT_EQ(TableCells("a\tbb\t\tc"), (std::vector<std::string>{"a", "bb", "", "c"}));
    EXPECT_EQ(TableCells("title"), (std::vector<std::string>{"title"}));
    EXPECT_EQ(TableLine({"a", "", "c"}), "a\t\tc");
}

TEST(TableLayout, EachColumnStartsAfterTheWidestCellBeforeIt)
{
    const std::vector<std::string> lines = {
        "A long title without columns",
        "Date\tRise\tSet",
        "    2024/06/20\t03 h 42 m\t20 h 20 m",
        "========",
    };
    // Column 0: "    2024/06/20" is 14 characters (98 px); column 1: "03 h 42 m" 9 (63 px).
    const std::vector<int> stops = TableColumnStops(lines, Fixed7, 10);
    EXPECT_EQ(stops, (std::vector<int>{108, 181}));
    // The widest line: the title at 196 px against the last column's 181 + 63.
    EXPECT_EQ(TableWidth(lines, stops, Fixed7), 244);
}

TEST(TableLayout, AHeadingWiderThanItsCellsWidensItsColumn)
{
    const std::vector<std::string> lines = {"Date\tFirst Contact Umbra\tLast", "1\t02:35\t05:52"};
    EXPECT_EQ(TableColumnStops(lines, Fixed7, 0), (std::vector<int>{28, 28 + 133}));
}

TEST(TableLayout, EmptyCellsKeepTheirColumn)
{
    // A partial eclipse row leaves the total phase empty; its last contact is still column 4.
    const std::vector<std::string> lines = {"D\tK\tFirst\tMiddle\tLast", "d\tPartial\t1\t\t2"};
    const std::vector<int> stops = TableColumnStops(lines, Fixed7, 0);
    ASSERT_EQ(stops.size(), 4u);
    EXPECT_EQ(stops[3], 7 + 49 + 35 + 42);
}

TEST(TableLayout, StopsSnapToTheListsGrid)
{
    // A list places its stops on whole dialog units: here every 3 pixels, rounded up.
    auto snap = [](int pixels) { return (pixels + 2) / 3 * 3; };
    const std::vector<std::string> lines = {"ab\tcd\te"};
    EXPECT_EQ(TableColumnStops(lines, Fixed7, 1, snap), (std::vector<int>{15, 30}));
}
