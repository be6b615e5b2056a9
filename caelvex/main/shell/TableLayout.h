#pragma once
// Tables shown in list boxes. Every line of a table, heading and rows alike, holds its columns
// separated by single tabs; a line without a tab (a title, a rule) spans the table. The window side
// measures the cells in the list's own font and sets one tab stop after each column's widest cell,
// so that headings and rows line up whatever the font.
#include <functional>
#include <string>
#include <vector>

using TextWidth = std::function<int(const std::string&)>;

// The cells of a line: the texts between its tabs.
std::vector<std::string> TableCells(const std::string& line);

// The cells joined by tabs.
std::string TableLine(const std::vector<std::string>& cells);

// Left edge of every column after the first, in pixels from the line's start: each column starts
// `gap` pixels after the widest cell of the column before it. `snap` turns a wanted position into
// the one the list can give (its tab stops lie on a grid); it never returns less than it is given.
std::vector<int> TableColumnStops(const std::vector<std::string>& lines, const TextWidth& width, int gap,
                                  const std::function<int(int)>& snap = nullptr);

// Width of the table: its widest line, with the cells at the stops.
int TableWidth(const std::vector<std::string>& lines, const std::vector<int>& stops, const TextWidth& width);
