#pragma once
// The Moon Data page's two fillers (the tab window calls CalculateMoonDataX).
#include <windows.h>

// Location and the current UTC date and time into the page, then CalculateMoonDataTableDlg, then
// the page is shown.
void CalculateMoonDataX(HINSTANCE instance, HWND window);
// The Moon's place for the date and time in the page's fields, into its fields and report texts;
// ends with a click on "Calculate Data", which writes the report.
void CalculateMoonDataTableDlg(HINSTANCE instance, HWND window);
