// Texts that say what a table holds follow the table: the Observation Help's list of what the
// observations state, the README's figure for the observation script's table limit, and the
// check that a table names each member of its record once.
#include "MemberRows.h"
#include "ObservationList.h"
#include "ObservationTable.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

// A record of three members and tables naming them: each once, one twice (and one not), and one
// short of a row. The compiler's verdict is the check's: these are constant expressions.
struct ThreeTexts {
    std::string first, second, third;
};
struct TextRow {
    const char* name;
    std::string ThreeTexts::*member;
};
constexpr TextRow kEachOnce[] = {{"a", &ThreeTexts::first}, {"b", &ThreeTexts::second}, {"c", &ThreeTexts::third}};
constexpr TextRow kOneTwice[] = {{"a", &ThreeTexts::first}, {"b", &ThreeTexts::second}, {"c", &ThreeTexts::second}};
constexpr TextRow kOneMissed[] = {{"a", &ThreeTexts::first}, {"b", &ThreeTexts::second}};
constexpr TextRow kOneEmpty[] = {{"a", &ThreeTexts::first}, {"b", &ThreeTexts::second}, {"c", nullptr}};
constexpr TextRow kOneMore[] = {
    {"a", &ThreeTexts::first}, {"b", &ThreeTexts::second}, {"c", &ThreeTexts::third}, {"d", &ThreeTexts::first}};
static_assert(RowsNameEachMemberOnce(kEachOnce, &TextRow::member), "each member once");
static_assert(!RowsNameEachMemberOnce(kOneTwice, &TextRow::member), "a member twice, another missed");
static_assert(!RowsNameEachMemberOnce(kOneMissed, &TextRow::member), "a member without its row");
static_assert(!RowsNameEachMemberOnce(kOneEmpty, &TextRow::member), "a row naming no member");
static_assert(!RowsNameEachMemberOnce(kOneMore, &TextRow::member), "a member named by two rows");

// A number from one to twelve as the README writes it; 0 for anything else.
int NumberOfWord(const std::string& word)
{
    const char* const words[] = {"one", "two", "three", "four", "five", "six",
                                 "seven", "eight", "nine", "ten", "eleven", "twelve"};
    for (int k = 0; k < 12; ++k)
        if (word == words[k])
            return k + 1;
    return 0;
}

std::string SourceText(const std::string& path)
{
    std::ifstream file(std::string(CAELVEX_SOURCE_DIR) + "/" + path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

// The Help's wording as the program has always shown it (a regression pin of the system's own
// text), now made from the list's columns.
TEST(TableTexts, TheObservationHelpListsTheListsColumns)
{
    EXPECT_EQ(ObservationHelpText(),
              "This is a list of observations of a minor planet or comet obtained from the Minor Planet Center "
              "(MPC).\n\r\n\rThe list contains the observations since year 2000.\n\r\n\rThe observations listed here "
              "state the date and time, the right ascension (RA) and the Declination (Dec) of the selected minor "
              "planet or comet.\n\r\n\r");
    for (int k = 0; k < kObservationColumnCount; ++k)
        EXPECT_NE(ObservationHelpText().find(kObservationColumns[k].helpWords), std::string::npos)
            << kObservationColumns[k].name;
}

// quarnis/README.md states the limit of the observation script's table as a multiple of the
// answer's, in words: the multiple counted from the table of its columns.
TEST(TableTexts, TheReadmesTableLimitIsTheTables)
{
    const std::string readme = SourceText("quarnis/README.md");
    const std::string after = " times the answer's";
    const std::size_t at = readme.find(after);
    ASSERT_NE(at, std::string::npos) << "quarnis/README.md no longer states the table's limit";
    const std::size_t wordStart = readme.find_last_of(" \n", at - 1) + 1;
    EXPECT_EQ(NumberOfWord(readme.substr(wordStart, at - wordStart)), static_cast<int>(kObservationTableGrowth))
        << "quarnis/README.md: \"" << readme.substr(wordStart, at + after.size() - wordStart) << "\"";
}
