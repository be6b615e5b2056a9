#pragma once
// The observer location dialogs "Set Location" (366) and "Set Your Location" (367).

#include <windows.h>

#include "TablePages.h"

// The place of record into a data page (the Sun, Moon or Planet Data page): its name (1193), time
// zone (1191) and the labels of its latitude and longitude (1194, 1195).
void WriteLocationIntoDataPage(HWND page);

// "Set Location" shows the place of record: its texts, its hemisphere buttons and letters.
void ShowPlaceInSetLocation();

// "Change Location" of a data page: pageInUse becomes the data page in use; "Set Location" shows
// the place of record; recompute (when given) recomputes the page; then "Set Location" is shown
// and made active.
void ChangeLocation(DataPage pageInUse, void (*recompute)() = nullptr);
