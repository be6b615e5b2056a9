#pragma once
// Which tables window is open, and the request its closing leaves for the main window's next tick
// (the Tables menu items stay disabled while a tables window opened from the menu is open). Read it
// through TablesWindows(); only the functions below change it.

enum class TableSet { None, Sun, Moon, Planet };

struct TablesWindowsState {
    int openedFromMenu = 0;                                           // 1: a tables window was opened from the Tables menu
    int tablesItemsRequested = 0;                                     // 1: the next tick enables the Tables items again
    int sunTablesOpen = 0, moonTablesOpen = 0, planetTablesOpen = 0;  // the set whose window is open
};

const TablesWindowsState& TablesWindows();

// A tables window opened from the menu.
void MarkTablesOpenedFromMenu();
// The set whose window is open (TableSet::None: none).
void SetOpenTableSet(TableSet set);
// On closing: when the window was opened from the menu, asks the next tick to enable the Tables
// items and returns true.
bool RequestTablesItemsBack();
// True once for each request: the request and the opening from the menu are then forgotten.
bool TakeTablesItemsRequest();
