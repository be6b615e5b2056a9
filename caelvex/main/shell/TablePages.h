#pragma once
// What the Sun, Moon and planet table pages share: which data page is in use (the one a change of
// the observer's location recomputes), the month chosen in the month combo box of the table pages
// and the month of the data pages. Read it through TablePages(); only the functions below change it.

enum class DataPage { None, Sun, Moon, Planet };

struct TablePagesState {
    // The data page in use: at most one is 1.
    int sunDataInUse = 0, moonDataInUse = 0, planetDataInUse = 0;
    int tableMonthIndex = 0;     // month of the table pages (0: January)
    int dataPageMonthIndex = 0;  // month of the Sun, Moon and Planet Data pages
};

const TablePagesState& TablePages();

// Makes page the data page in use (DataPage::None: none).
void SetDataPageInUse(DataPage page);
void SetTableMonthIndex(int index);
void SetDataPageMonthIndex(int index);
