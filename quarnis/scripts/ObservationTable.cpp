// The observations script's table.
#include "ObservationTable.h"

namespace {

std::string PythonString(const char* text) { return std::string("\"") + text + "\""; }

int HexadecimalDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace

const ObservationTableColumn& ObservationTableColumnOf(std::string ObservationRecord::*member)
{
    for (const ObservationTableColumn& column : kObservationTableColumns)
        if (column.member == member)
            return column;
    return kObservationTableColumns[0]; // not reached: every member has its row (the static_assert beside the table)
}

std::string ObservationElementNamesLiteral()
{
    std::string names;
    for (const ObservationTableColumn& column : kObservationTableColumns)
        if (column.holds == RecordColumnHolds::ElementText)
            names += (names.empty() ? "" : ", ") + PythonString(column.name);
    return "(" + names + ",)";
}

std::string ObservationColumnNameLiteral(RecordColumnHolds holds)
{
    for (const ObservationTableColumn& column : kObservationTableColumns)
        if (column.holds == holds)
            return PythonString(column.name);
    return "None";
}

std::string ObservationRefusedColumnLiteral() { return PythonString(kObservationRefusedColumn); }

bool ReadObservationTableValue(const std::string& written, std::string& value)
{
    value.clear();
    value.reserve(written.size());
    for (std::size_t at = 0; at < written.size(); ++at) {
        if (written[at] != '\\') {
            value += written[at];
            continue;
        }
        if (at + 3 >= written.size())
            return false;
        const int high = HexadecimalDigit(written[at + 2]), low = HexadecimalDigit(written[at + 3]);
        if (written[at + 1] != 'x' || high < 0 || low < 0)
            return false;
        value += static_cast<char>(high * 16 + low);
        at += 3;
    }
    return true;
}
