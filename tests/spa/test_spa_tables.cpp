// The compiled term tables equal the published TSV files (copies in tests/spa/data), row for row.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "spa_tables.h"

namespace {

// Data rows of a TSV file (comment lines and the header line skipped), split at TABs.
std::vector<std::vector<std::string>> read_rows(const std::string& name)
{
    // A file that cannot be opened yields no lines and so an empty result, which the row-count
    // assertions in both tests then turn into a failure.
    std::ifstream in(std::string(CAELVEX_TEST_DATA) + "/" + name);
    std::vector<std::vector<std::string>> rows;
    std::string line;
    bool header = true;
    while (std::getline(in, line)) {
        // This test comes before the header test, so comments or blank lines above the header do
        // not use up the header flag.
        if (line.empty() || line[0] == '#') continue;
        if (header) {
            header = false;
            continue;
        }
        std::vector<std::string> fields;
        std::stringstream stream(line);
        std::string field;
        while (std::getline(stream, field, '\t')) fields.push_back(field);
        rows.push_back(fields);
    }
    return rows;
}

// Text that holds no number gives 0 here, not an error.
double number(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

// Maps a letter and one digit to a compiled series: "B1" gives &spa_earth_b[1]. Another letter, or
// an index at or past that table's count, gives nullptr, which the caller asserts against.
const spa_term_series* series_named(const std::string& name)
{
    int index = name[1] - '0';
    switch (name[0]) {
    case 'L': return index < SPA_EARTH_L_COUNT ? &spa_earth_l[index] : nullptr;
    case 'B': return index < SPA_EARTH_B_COUNT ? &spa_earth_b[index] : nullptr;
    case 'R': return index < SPA_EARTH_R_COUNT ? &spa_earth_r[index] : nullptr;
    default: return nullptr;
    }
}

TEST(SpaTables, EarthTermsEqualTheDataFile)
{
    auto rows = read_rows("earth_periodic_terms.tsv");
    ASSERT_EQ(rows.size(), 195u);
    // The loop over the rows below visits only terms the file lists, so this sum is what exposes
    // extra compiled terms.
    int total = 0;
    for (int i = 0; i < SPA_EARTH_L_COUNT; ++i) total += spa_earth_l[i].count;
    for (int i = 0; i < SPA_EARTH_B_COUNT; ++i) total += spa_earth_b[i].count;
    for (int i = 0; i < SPA_EARTH_R_COUNT; ++i) total += spa_earth_r[i].count;
    EXPECT_EQ(total, 195);

    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 5u);
        const spa_term_series* series = series_named(row[0]);
        ASSERT_NE(series, nullptr) << row[0];
        // The file numbers terms from 1 and the arrays from 0, so "1" becomes 0; text without a
        // number becomes -1 and fails the next assertion.
        int term = std::atoi(row[1].c_str()) - 1;
        ASSERT_GE(term, 0);
        ASSERT_LT(term, series->count) << row[0] << " " << row[1];
        // Exact comparison, with no tolerance: a coefficient differing in its last digit should
        // fail.
        EXPECT_EQ(series->terms[term].a, number(row[2])) << row[0] << " " << row[1];
        EXPECT_EQ(series->terms[term].b, number(row[3])) << row[0] << " " << row[1];
        EXPECT_EQ(series->terms[term].c, number(row[4])) << row[0] << " " << row[1];
    }
}

TEST(SpaTables, NutationTermsEqualTheDataFile)
{
    auto rows = read_rows("nutation_terms.tsv");
    ASSERT_EQ(rows.size(), static_cast<size_t>(SPA_NUTATION_TERM_COUNT));
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        ASSERT_EQ(row.size(), 10u);
        // Rows pair with compiled terms by position alone; row[0] only labels failure messages, so
        // reordering either side breaks the match.
        const spa_nutation_term& term = spa_nutation_terms[i];
        // Columns 1 to 5 hold the integer multipliers y[0] to y[4], and columns 6 to 9 the
        // coefficients a to d.
        for (int k = 0; k < 5; ++k) EXPECT_EQ(term.y[k], std::atoi(row[1 + k].c_str())) << "row " << row[0];
        EXPECT_EQ(term.a, number(row[6])) << "row " << row[0];
        EXPECT_EQ(term.b, number(row[7])) << "row " << row[0];
        EXPECT_EQ(term.c, number(row[8])) << "row " << row[0];
        EXPECT_EQ(term.d, number(row[9])) << "row " << row[0];
    }
}

}  // namespace
