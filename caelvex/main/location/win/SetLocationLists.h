#pragma once
// "Set Location"'s list of places: filled once from the city table (CityTable.h), showing the city
// chosen (LocationPages().cityIndex); nothing for a null dialog. Its texts go to Windows in UTF-16.
#include <windows.h>

void ShowSetLocationLists(HWND location);
