#pragma once
// The Sun Data page's recomputation for the date and time in its fields (the location commands
// and "Change Location" call it); CalculateSunDataTableDlg fills it for now.
#include <windows.h>

void RecomputeSunDataForItsFields();

// The Sun Data page's filler (the tab window calls it; it sets its own data-page flag to 1 and
// the two others to 0).
void CalculateSunDataTableDlg(HINSTANCE instance, HWND window);
