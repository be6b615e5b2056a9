// The table the observations script writes for Quarnis (MPC_obs_data.txt) as one table of its
// columns: each column's name in the script's table and the member of ObservationRecord it fills.
// The script's list of the elements it reads is filled from it (ObservationScript), Quarnis's
// reader finds each column by it, so a new column is one row here and one member of
// ObservationRecord (a member without its row, or named by two rows, does not compile).
#pragma once
#include <cstddef>
#include <string>

#include "AnswerFile.h"
#include "MemberRows.h"

// One record of the answer as the observations script read it from its <optical> element (the
// text of each of its child elements <permID>, <provID>, <stn>, <obsTime>, <ra> and <dec>, comments
// left out, CDATA and XML's entities read; "" for one it lacks) and the names of those elements it
// lacks and of those it has more than once, separated by blanks.
struct ObservationRecord {
    std::string permanentId;
    std::string provisionalId;
    std::string station;
    std::string time;
    std::string rightAscension;
    std::string declination;
    std::string missing;
    std::string doubled;
};

// What a column of the script's table holds: the text of the record's child element of the
// column's name, or the names of the elements (those of the ElementText columns) the record lacks,
// or has more than once.
enum class RecordColumnHolds { ElementText, ElementsMissing, ElementsDoubled };

// A column of the script's table: its name there (for ElementText the element's local name), the
// member it fills, what it holds, and what a message calls its value.
struct ObservationTableColumn {
    const char* name;
    std::string ObservationRecord::*member;
    RecordColumnHolds holds;
    const char* meaning;
};

inline constexpr ObservationTableColumn kObservationTableColumns[] = {
    {"permID", &ObservationRecord::permanentId, RecordColumnHolds::ElementText, "permanent designation"},
    {"provID", &ObservationRecord::provisionalId, RecordColumnHolds::ElementText, "provisional designation"},
    {"stn", &ObservationRecord::station, RecordColumnHolds::ElementText, "station"},
    {"obsTime", &ObservationRecord::time, RecordColumnHolds::ElementText, "date and time"},
    {"ra", &ObservationRecord::rightAscension, RecordColumnHolds::ElementText, "right ascension"},
    {"dec", &ObservationRecord::declination, RecordColumnHolds::ElementText, "declination"},
    {"missing", &ObservationRecord::missing, RecordColumnHolds::ElementsMissing, "elements missing"},
    {"doubled", &ObservationRecord::doubled, RecordColumnHolds::ElementsDoubled, "elements given twice"},
};
static_assert(RowsNameEachMemberOnce(kObservationTableColumns, &ObservationTableColumn::member),
              "every member of ObservationRecord is named by exactly one row of kObservationTableColumns");

// The row of the column that fills `member`. Every member has exactly one (the static_assert
// above), so the search ends on it; a constant `member` is found by the compiler.
constexpr const ObservationTableColumn& ObservationTableColumnOf(std::string ObservationRecord::*member)
{
    std::size_t row = 0;
    while (kObservationTableColumns[row].member != member)
        ++row;
    return kObservationTableColumns[row];
}

// The single column of the table the script writes instead of its records when it cannot read the
// answer: one row saying why (and where, when there is a where).
constexpr const char* kObservationRefusedColumn = "refused";

// The names the script is filled with, as Python literals: the tuple of the ElementText columns'
// names in the table's order ("(\"permID\", ...)"), the name of the column of each other kind, and
// the refused column's name.
std::string ObservationElementNamesLiteral();
std::string ObservationColumnNameLiteral(RecordColumnHolds holds);
std::string ObservationRefusedColumnLiteral();

// Each value of the script's table is written with its control characters (below 32, and 127) and
// its backslashes escaped, as \xHH (two lower-case hexadecimal digits), so that no line end stands
// inside a value and the text decoder's line ends cannot change one; commas and quotes are quoted
// as the csv module quotes them (NamedColumns.h). The value as the answer gave it, or false for a
// text that is no value so written (a backslash not followed by x and two hexadecimal digits).
bool ReadObservationTableValue(const std::string& written, std::string& value);

// The most the script's table may grow over the answer it is made from, from the table of its
// columns. The densest answer is one of empty records, `<optical/>` (kSmallestRecordBytes each):
// each is a row of empty values naming every element as missing (EmptyRecordRowBytes: a comma
// after each value but the last, the line end, and the names of the ElementText columns with a
// blank between each two, all counted from the table). A value's text escaped (\x0a) or quoted
// ("") takes at most twice the answer's bytes for it ("\n" in the JSON, &#10; in the XML). So no answer within its limit makes a table over
// kLargestObservationTableBytes (the heading and a refusal are well within the spare kilobytes).
constexpr std::size_t kSmallestRecordBytes = 10;
constexpr std::size_t EmptyRecordRowBytes()
{
    std::size_t bytes = 0, elements = 0;
    for (const ObservationTableColumn& column : kObservationTableColumns) {
        ++bytes; // its comma, or the line end after the last value
        if (column.holds == RecordColumnHolds::ElementText) {
            for (const char* letter = column.name; *letter; ++letter)
                ++bytes;
            ++elements;
        }
    }
    return bytes + elements - 1; // and the blanks between the names
}
constexpr std::size_t kObservationTableGrowth = (EmptyRecordRowBytes() + kSmallestRecordBytes - 1) / kSmallestRecordBytes;
static_assert(kObservationTableGrowth >= 2, "an escaped or quoted value's growth is within the table's");
constexpr std::size_t kLargestObservationTableBytes = kObservationTableGrowth * kLargestAnswerBytes + 4096;
