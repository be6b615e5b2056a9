#pragma once
// Tables in list boxes (columns separated by tabs, see TableLayout.h): the tab stops come from the
// cells measured in the list's own font.
#include <windows.h>

#include <string>
#include <vector>


// Tab stops of a table list for its lines: `units` as the list takes them (dialog units of its
// font), `pixels` where the list then puts them, `width` the widest line in pixels.
struct TableTabs {
    std::vector<int> units;
    std::vector<int> pixels;
    int width = 0;
};
TableTabs TableListTabs(HWND list, const std::vector<std::string>& lines);

// Fills a list with a table: one tab stop after each column's widest cell, and a horizontal
// extent that lets the list scroll to its last column. The list copies its table: Ctrl+C and its
// context menu's "Copy" put the heading (the lines up to the first rule) and the selected rows, or
// every row, on the clipboard (TableCopyWin.h). A list that holds these lines already (in the same
// font) keeps them: it is only shown from its first line again, nothing selected, as a fill
// leaves it.
void FillTableList(HWND list, const std::vector<std::string>& lines);

// The number of FillTableList calls so far: a caller tells by it whether a command filled a list.
unsigned TableListFills();
