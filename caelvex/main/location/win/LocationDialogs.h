#pragma once
// The observer location dialogs "Set Location" (366) and "Set Your Location" (367).

#include <windows.h>

#include "TablePages.h"

// Takes the state of "Set Location" (its four texts and the hemisphere flags) as the location of
// record, copies it into the Sun, Moon and Planet Data pages and recomputes the data page in use.
void ApplyObserverLocation();

// The location of record into a data page (the Sun, Moon or Planet Data page): latitude 4764,
// longitude 4766, place 1193 and time zone 1191; the hemisphere flags from its
// words ("North"/"South", "East"/"West"; any other word clears both flags of the pair) with the
// page's radio buttons (North 4760, South 4762, East 4756, West 4758) checked as the flags are;
// and the labels 1194 and 1195.
void WriteLocationIntoDataPage(HWND page);

// The page's labels 1194 and 1195 from its own latitude and longitude fields.
void WriteDataPageLabels(HWND page);

// "Change Location" of a data page: pageInUse becomes the data page in use; the location of
// record goes into "Set Location" (latitude 1554, longitude 1556, place 1566, time zone 1572, its
// radio buttons checked as the hemisphere flags are) and into the location fields of the three
// data pages; recompute (when given) recomputes the page; then "Set Location" is shown and made
// active.
void ChangeLocation(DataPage pageInUse, void (*recompute)() = nullptr);
