// What the two lists of answers (observations, ephemeris) share in laying out their columns: a
// line of cells, each after the tabs and blanks that stand before it, and where the columns stand
// in the list's text, from which the list's window computes its tab stops.
#pragma once
#include <string>
#include <vector>

// A cell of a line: what stands before it (tabs and blanks; nothing before the first) and its text.
struct ListCell {
    std::string before;
    std::string text;
};

// The cells of a list, built once from its rows: the column line's and each row's line's, in
// the rows' order. The list's text, its Copy as Table lines and its columns' places are all laid
// out from them, so that each row's values are formatted once however many of those are made.
struct ListCells {
    std::vector<ListCell> names;
    std::vector<std::vector<ListCell>> rows;
};

// The line of the cells: each cell's `before` then its text, ended by CR LF.
std::string ListLine(const std::vector<ListCell>& cells);
// The cells' texts separated by single tabs, each without the blanks at its ends, as Copy as Table
// puts a row on the clipboard.
std::string TabbedCells(const std::vector<ListCell>& cells);

// Where the columns after the first begin in a list's text, as character positions in the whole
// text (a CR LF counting two): their names in the column line and their values in the first row's
// line; the tabs before each name (0: the name follows blanks only, and no tab stop places it);
// and, for each column, where the cell before it ends in each line in which a tab leads the
// column (the column line's and the rows' alike), for the stop to stand past the widest of those.
// The window sets one tab stop for each tab of the column line so that each name placed by a tab
// stands over its value, measured in the list's font. Empty when the list has no row.
struct ListColumnPlaces {
    std::vector<int> names;
    std::vector<int> values;
    std::vector<int> tabs;
    std::vector<std::vector<int>> endsBeforeTab;
};

// The places of the columns of a column line starting at `nameLine` with the cells `names`, and of
// the rows' lines, the first starting at `rowLine`, with the cells `rows` (each line's CR LF
// after it); character positions in the list's text.
ListColumnPlaces ListColumnPlacesOf(int nameLine, const std::vector<ListCell>& names, int rowLine,
                                    const std::vector<std::vector<ListCell>>& rows);
