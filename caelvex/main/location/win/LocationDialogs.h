#pragma once
// The observer location dialogs "Set Location" (366) and "Set Your Location" (367).

#include <windows.h>

#include "TablePages.h"

// The place of record into a data page (the Sun, Moon or Planet Data page): its name (1193), time
// zone (1191) and the labels of its latitude and longitude (1194, 1195).
void WriteLocationIntoDataPage(HWND page);

// "Set Location" fills itself from the place of record: its texts, its hemisphere buttons and
// letters. Its row of the dialog table runs it as it is made, each time it is shown and after a
// change of the observer, once the command is done; no command writes the place into it.
void FillSetLocation(HWND dialog);

// "Change Location" of a data page: pageInUse becomes the data page in use; recompute (when given)
// recomputes the page; then "Set Location" is shown (filling itself with the place of record) and
// made active.
void ChangeLocation(DataPage pageInUse, void (*recompute)() = nullptr);
