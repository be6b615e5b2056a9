// The columns of the lists of answers.
#include "ListColumns.h"

#include <algorithm>

// The line is laid out by the same sums as CellStarts, so a change to what is written here must be
// made there too, or the columns' places no longer match the text.
std::string ListLine(const std::vector<ListCell>& cells)
{
    std::string line;
    for (const ListCell& cell : cells)
        line += cell.before + cell.text;
    return line + "\r\n";
}

std::string TabbedCells(const std::vector<ListCell>& cells)
{
    std::string line;
    for (std::size_t k = 0; k < cells.size(); ++k) {
        const std::string& text = cells[k].text;
        const std::size_t first = text.find_first_not_of(' ');
        // Only blanks are cut: " 12 " has first 1 and last 2, so two characters are kept. A text
        // of nothing but blanks gives an empty cell, yet its tab is still written, so later cells
        // keep their columns.
        line += (k == 0 ? "" : "\t") +
            (first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1));
    }
    return line;
}

namespace {

bool HasTab(const std::string& text) { return text.find('\t') != std::string::npos; }

// Where each cell of a line starting at `line` begins (its `before` first) and where its text begins.
void CellStarts(int line, const std::vector<ListCell>& cells, std::vector<int>& befores, std::vector<int>& texts)
{
    // A cell's `before` begins where the cell ahead of it ends. From 10, the cells "Date" and "\t"
    // + "RA" give befores 10 and 14, texts 10 and 15.
    int at = line;
    for (const ListCell& cell : cells) {
        befores.push_back(at);
        at += static_cast<int>(cell.before.size());
        texts.push_back(at);
        at += static_cast<int>(cell.text.size());
    }
}

} // namespace

ListColumnPlaces ListColumnPlacesOf(int nameLine, const std::vector<ListCell>& names, int rowLine,
                                    const std::vector<std::vector<ListCell>>& rows)
{
    ListColumnPlaces places;
    if (rows.empty())
        return places;
    std::vector<int> nameBefores, nameTexts, valueBefores, valueTexts;
    CellStarts(nameLine, names, nameBefores, nameTexts);
    CellStarts(rowLine, rows.front(), valueBefores, valueTexts);
    const std::size_t count = std::min(names.size(), rows.front().size());
    // The first column gets no entry, so column k stands at k - 1 in each of the four vectors.
    for (std::size_t k = 1; k < count; ++k) {
        places.names.push_back(nameTexts[k]);
        places.values.push_back(valueTexts[k]);
        places.tabs.push_back(static_cast<int>(std::count(names[k].before.begin(), names[k].before.end(), '\t')));
        std::vector<int> ends;
        if (HasTab(names[k].before))
            ends.push_back(nameBefores[k]);
        places.endsBeforeTab.push_back(ends);
    }
    int line = rowLine;
    for (const std::vector<ListCell>& row : rows) {
        std::vector<int> befores, texts;
        CellStarts(line, row, befores, texts);
        // The bound `count` keeps k - 1 within endsBeforeTab when a later row is longer than the
        // first; the row's own size covers a shorter one.
        for (std::size_t k = 1; k < count && k < row.size(); ++k)
            if (HasTab(row[k].before))
                places.endsBeforeTab[k - 1].push_back(befores[k]);
        // The size includes the CR LF, so `line` lands on the next row's first character.
        line += static_cast<int>(ListLine(row).size());
    }
    return places;
}
