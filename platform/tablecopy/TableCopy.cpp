/*
 * Finds where a table's heading ends and builds the copied text in two steps: row indices are
 * filtered first, then heading and rows are joined.
 */
#include "TableCopy.h"

#include <algorithm>

namespace {

bool IsRule(const std::string& line)
{
    if (line.empty())
        return false;
    const char mark = line[0];
    // The first character sets the mark for the whole line, so "---" is a rule but "-=-" and "- -"
    // are not.
    return (mark == '=' || mark == '-') && line.find_first_not_of(mark) == std::string::npos;
}

// A spacer between rows: an empty line, or one of blanks and tabs only.
bool IsSpacer(const std::string& line)
{
    return line.find_first_not_of(" \t") == std::string::npos;
}

} // namespace

std::size_t TableHeadingLines(const std::vector<std::string>& lines)
{
    const auto rule = std::find_if(lines.begin(), lines.end(), IsRule);
    if (rule == lines.end() || rule + 1 == lines.end())
        return 0;
    return static_cast<std::size_t>(rule - lines.begin()) + 1;
}

std::string TableCopyText(const std::vector<std::string>& lines, std::size_t headingLines,
                          const std::vector<std::size_t>& chosen)
{
    // A count beyond the table makes every line heading and leaves no rows.
    const std::size_t heading = std::min(headingLines, lines.size());
    std::vector<std::size_t> rows;
    // Indices keep their given order and repeats; those past the end are dropped.
    for (std::size_t index : chosen)
        if (index >= heading && index < lines.size() && !IsSpacer(lines[index]))
            rows.push_back(index);
    // Tested after the filtering, so a choice of only heading lines or spacers also copies every
    // row.
    if (rows.empty())
        for (std::size_t index = heading; index < lines.size(); ++index)
            if (!IsSpacer(lines[index]))
                rows.push_back(index);
    std::string text;
    for (std::size_t index = 0; index < heading; ++index)
        text += lines[index] + "\r\n";
    for (std::size_t index : rows)
        text += lines[index] + "\r\n";
    return text;
}
