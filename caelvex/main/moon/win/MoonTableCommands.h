#pragma once
// Commands of the Moon's table pages and dialogs, and the Moon Data page's two fillers (the tab
// window calls FillMoonDataPageNow).
#include "DialogCommandHandler.h"

// Location and the current UTC date and time into the page, then CalculateMoonDataTableDlg, then
// the page is shown.
void FillMoonDataPageNow(HINSTANCE instance, HWND window);
// The Moon's place for the date and time in the page's fields, into its fields and report texts;
// ends with the page's "Calculate Data", which writes the report.
void CalculateMoonDataTableDlg(HINSTANCE instance, HWND window);

INT_PTR MoonDataCommands(HWND dialog, WPARAM wParam, LPARAM lParam);
INT_PTR MoonRiseTransitSetCommands(HWND dialog, WPARAM wParam, LPARAM lParam);
INT_PTR MoonEphemerisCommands(HWND dialog, WPARAM wParam, LPARAM lParam);
INT_PTR MoonPhaseCommands(HWND dialog, WPARAM wParam, LPARAM lParam);
INT_PTR QuarterlyPhasesCommands(HWND dialog, WPARAM wParam, LPARAM lParam);
INT_PTR LunarPhasesCommands(HWND dialog, WPARAM wParam, LPARAM lParam);
INT_PTR LunarEclipseCommands(HWND dialog, WPARAM wParam, LPARAM lParam);
INT_PTR LunarCalendarCommands(HWND dialog, WPARAM wParam, LPARAM lParam);
INT_PTR LunarLibrationCommands(HWND dialog, WPARAM wParam, LPARAM lParam);

// "Go" of the Moon's table pages: the page's list filled from its fields.
INT_PTR MoonRiseTransitSetGo(HWND page);
INT_PTR MoonEphemerisGo(HWND page);
INT_PTR MoonPhaseGo(HWND page);
INT_PTR QuarterlyPhasesGo(HWND page);
INT_PTR LunarEclipseGo(HWND page);

// "Go" of the Lunar Calendar and of the Lunar Libration: the picture drawn from the dialog's
// fields and kept as the view's picture (ViewPictures.h; nothing before the dialog is made).
void DrawLunarCalendar();
void DrawLunarLibration();
