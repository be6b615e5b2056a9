// The text a table list copies: heading, then the chosen rows (all rows when none), CR LF line
// ends, columns separated by tabs.
#include <gtest/gtest.h>

#include "TableCopy.h"

namespace {

// A table as the Caelvex lists hold it: title, column heading, rule, rows (a blank line between
// rows as in the ephemeris tables); the degree sign in UTF-8.
const std::vector<std::string> kTable = {
    "Sun Ephemeris        (Coordinates for 0 hours UT)",
    "Date (yyyy/mm/dd)\tRA\tDec",
    std::string(20, '='),
    "2023/12/30\t18 h 36 m\t- 23\xC2\xB0 12'",
    "",
    "2023/12/31\t18 h 41 m\t- 23\xC2\xB0 07'",
    "",
};

} // namespace

TEST(TableHeading, EndsAtTheFirstRule)
{
    EXPECT_EQ(TableHeadingLines(kTable), 3u);
    EXPECT_EQ(TableHeadingLines({"Observations", "", "Date\tRA", std::string(5, '-'), "row", "====="}), 4u);
    // No rule: no heading. Neither blank lines, a rule with text, nor mixed marks are rules.
    EXPECT_EQ(TableHeadingLines({"title", "", "== 1 ==", "=-=-", "row"}), 0u);
    EXPECT_EQ(TableHeadingLines({}), 0u);
    EXPECT_EQ(TableHeadingLines({"=", "row"}), 1u);
    // A report closed by its only rule has no heading: every line of it is a row.
    EXPECT_EQ(TableHeadingLines({"Sun Data", "Distance = 1.02 a.u.", "====="}), 0u);
    EXPECT_EQ(TableHeadingLines({"="}), 0u);
}

TEST(TableCopy, HeadingThenTheChosenRows)
{
    const std::string heading = kTable[0] + "\r\n" + kTable[1] + "\r\n" + kTable[2] + "\r\n";
    EXPECT_EQ(TableCopyText(kTable, 3, {5}), heading + kTable[5] + "\r\n");
    EXPECT_EQ(TableCopyText(kTable, 3, {3, 4, 5}), heading + kTable[3] + "\r\n" + kTable[5] + "\r\n");
    // Heading lines chosen are not repeated; indices past the table are no rows.
    EXPECT_EQ(TableCopyText(kTable, 3, {0, 2, 5, 7, 99}), heading + kTable[5] + "\r\n");
}

TEST(TableCopy, NoRowChosenCopiesEveryRow)
{
    const std::string whole =
        kTable[0] + "\r\n" + kTable[1] + "\r\n" + kTable[2] + "\r\n" + kTable[3] + "\r\n" + kTable[5] + "\r\n";
    EXPECT_EQ(TableCopyText(kTable, 3, {}), whole);
    // Only heading lines chosen: no row chosen.
    EXPECT_EQ(TableCopyText(kTable, 3, {1}), whole);
    // A table without a heading, a heading longer than the table, an empty table.
    EXPECT_EQ(TableCopyText({"a\tb", "c\td"}, 0, {1}), "c\td\r\n");
    EXPECT_EQ(TableCopyText({"a", "b"}, 5, {}), "a\r\nb\r\n");
    EXPECT_EQ(TableCopyText({}, 0, {}), "");
}

// The blank lines that space a list's rows are no rows: never copied, and a selection of spacers
// alone chooses no row. A blank line of the heading stays with the heading.
TEST(TableCopy, SpacerLinesAreLeftOut)
{
    const std::vector<std::string> table = {"Title", "", "A\tB", "===", "", "1\t2", "   ", "3\t4", "\t", ""};
    const std::string heading = "Title\r\n\r\nA\tB\r\n===\r\n";
    const struct {
        std::vector<std::size_t> chosen;
        std::string rows;
    } cases[] = {
        {{}, "1\t2\r\n3\t4\r\n"},
        {{4, 5, 6, 7, 8}, "1\t2\r\n3\t4\r\n"},
        {{6, 7}, "3\t4\r\n"},
        {{4}, "1\t2\r\n3\t4\r\n"},   // only a spacer chosen: every row
        {{6, 8, 9}, "1\t2\r\n3\t4\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TableCopyText(table, 4, c.chosen), heading + c.rows) << c.chosen.size();
    // A table of spacers only copies its heading.
    EXPECT_EQ(TableCopyText({"T", "===", "", ""}, 2, {}), "T\r\n===\r\n");
}
