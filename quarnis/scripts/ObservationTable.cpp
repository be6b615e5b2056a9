// The observations script's table.
#include "ObservationTable.h"
#include "HexDigits.h"

namespace {

// Nothing is escaped here, so `text` must hold no quote, backslash or line end.
std::string PythonString(const char* text) { return std::string("\"") + text + "\""; }

} // namespace

std::string ObservationElementNamesLiteral()
{
    std::string names;
    for (const ObservationTableColumn& column : kObservationTableColumns)
        if (column.holds == RecordColumnHolds::ElementText)
            names += (names.empty() ? "" : ", ") + PythonString(column.name);
    // The comma before the bracket keeps a single name a Python tuple rather than a bracketed
    // string.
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
        // All four characters must be there: "\x0a" passes (3 < 4), "\x0" is refused (3 >= 3). On
        // false, `value` keeps what was read so far.
        if (at + 3 >= written.size())
            return false;
        char byte = 0;
        if (written[at + 1] != 'x' || !ByteOfHexDigits(written[at + 2], written[at + 3], byte))
            return false;
        value += byte;
        // With the loop's own step this passes the whole escape, so a decoded backslash is never
        // read again: "\x5cx0a" gives the text "\x0a".
        at += 3;
    }
    return true;
}
