#pragma once
// Copying the table a list box or a multi-line edit shows: Ctrl+C in the control, or its context
// menu's "Copy" (a list box's) or "Copy as Table" (an edit's) (a right click, Shift+F10 or the
// menu key), puts on the clipboard, as Unicode text, the table's heading and the rows selected
// (every row when none is), columns separated by tabs (TableCopy.h). The text is read from the
// control as it shows it (or given by its owner, SetTableCopyLines), in Unicode, so no character is turned through a code page. An edit's
// context menu keeps the edit's own items (Undo, Cut, Copy, Paste, Delete, Select All), each
// doing what it does in any edit. Other keys reach the control as before.
#include <windows.h>

#include <string>
#include <vector>

// How a control lays out its table's columns.
enum class TableColumns {
    Tabbed,  // each line's columns already separated by single tabs (a list box with tab stops)
    Given,   // the owner gives the lines to copy, cells separated by tabs (SetTableCopyLines)
};

// The heading is every line up to the table's first rule (TableHeadingLines), unless a count is
// given.
constexpr int kHeadingToFirstRule = -1;

// Gives the control (a list box, or a multi-line edit where the rows the selection touches are
// the ones selected) the copy commands. Calling it again for the same control changes its
// settings only. Returns false when the control could not be subclassed.
bool EnableTableCopy(HWND control, TableColumns columns, int headingLines = kHeadingToFirstRule);

// For a control of TableColumns::Given: the lines that the copy commands copy in place of the
// lines the control shows, one for each of them (its heading's lines too), each line's cells
// separated by single tabs, in the program's code page as the control's text (made from the rows
// the control shows, never cut out of the shown text). While the control's text has another count
// of lines, or has been typed into, its lines are copied as it shows them. Nothing for a control
// without the copy commands.
void SetTableCopyLines(HWND control, const std::vector<std::string>& lines);

// The context menu the control shows now (a popup menu the caller destroys; null when none
// could be made): a list box's "Copy", an edit's own items with "Copy as Table".
HMENU CopyMenuOf(HWND control);

// What the copy commands put on the clipboard now (CR LF line ends); empty for a control without
// them or without lines.
std::wstring TableCopyClipboardText(HWND control);

// Puts that text on the clipboard as CF_UNICODETEXT. Returns false (the clipboard unchanged)
// when there is nothing to copy or the clipboard could not be opened.
bool CopyTableToClipboard(HWND control);
