/*
 * Splits tab-separated lines into cells, joins them again, and works out where each column starts.
 * TableColumnStops measures a set of lines with the caller's width function; TableWidth then takes
 * those stops with the same lines to find how far the table reaches.
 */
#include "TableLayout.h"

#include <algorithm>

std::vector<std::string> TableCells(const std::string& line)
{
    // Starts with one empty cell, so an empty line yields one cell and the result is never empty;
    // TableWidth's cells.size() - 1 depends on that.
    std::vector<std::string> cells(1);
    for (char c : line) {
        if (c == '\t')
            cells.emplace_back();
        else
            cells.back() += c;
    }
    return cells;
}

std::string TableLine(const std::vector<std::string>& cells)
{
    // The line's room reserved once (tables write thousands of lines).
    std::size_t length = cells.empty() ? 0 : cells.size() - 1;
    for (const std::string& cell : cells)
        length += cell.size();
    std::string line;
    line.reserve(length);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i)
            line += '\t';
        line += cells[i];
    }
    return line;
}

std::vector<int> TableColumnStops(const std::vector<std::string>& lines, const TextWidth& width, int gap,
                                  const std::function<int(int)>& snap)
{
    std::vector<int> widest;
    for (const std::string& line : lines) {
        const std::vector<std::string> cells = TableCells(line);
        // A title without tabs must not widen the first column.
        if (cells.size() < 2)
            continue;
        if (widest.size() < cells.size() - 1)
            widest.resize(cells.size() - 1, 0);
        // The last cell of a line needs no stop after it.
        for (std::size_t k = 0; k + 1 < cells.size(); ++k)
            widest[k] = std::max(widest[k], width(cells[k]));
    }
    std::vector<int> stops;
    int left = 0;
    for (int w : widest) {
        // Widths 30 and 50 with a gap of 10 give stops 40 and 100; snapped up to multiples of 8,
        // 40 and 104. Later columns build on the snapped stop.
        int stop = left + w + gap;
        if (snap)
            stop = std::max(stop, snap(stop));
        stops.push_back(stop);
        left = stop;
    }
    return stops;
}

int TableWidth(const std::vector<std::string>& lines, const std::vector<int>& stops, const TextWidth& width)
{
    int widest = 0;
    for (const std::string& line : lines) {
        const std::vector<std::string> cells = TableCells(line);
        const std::size_t last = cells.size() - 1;
        // The stops cover every column of every line (TableColumnStops of the same lines).
        const int left = last == 0 || last > stops.size() ? 0 : stops[last - 1];
        widest = std::max(widest, left + width(cells[last]));
    }
    return widest;
}
