#pragma once
// Copying a table that a list shows: the text put on the clipboard is the table's heading, then
// the rows chosen (every row when none is), each line ended by CR LF, its columns separated by
// single tabs. Lines are UTF-8 (the window side reads the controls' Unicode text and converts),
// so every character shown, the degree sign too, arrives as shown. No failure: an empty table
// gives an empty text.
#include <cstddef>
#include <string>
#include <vector>

// The heading of a table: its lines up to and including its first rule (a line of '=' or '-'
// only). None when no line is a rule, or when the first rule is the last line (a report closed
// by a rule, as the data pages' are: no row follows it).
std::size_t TableHeadingLines(const std::vector<std::string>& lines);

// The text copied from a table of `lines` whose first `headingLines` lines are its heading: the
// heading as it is, then the rows at the indices `chosen` (ascending; a heading line among them is
// not repeated), or every row after the heading when `chosen` holds no row. The blank lines that
// space the rows (empty, or blanks and tabs only) are no rows and are left out.
std::string TableCopyText(const std::vector<std::string>& lines, std::size_t headingLines,
                          const std::vector<std::size_t>& chosen);
