#pragma once
// Initialisers of the table pages. How a page is initialised: the tab window moves the page into
// its tab control and sizes it (TabWindows.cpp), then calls the page's initialiser with the
// program instance and a window (both unused: every initialiser reaches its page through its
// process-wide handle), then shows the page. An initialiser computes nothing itself: it writes
// today's UTC date (TodayUtc) into the page's year, day and month fields and the month combo 1520,
// sets the page's presets (time-basis flags and the like), empties the list and runs the page's
// "Go", which fills the list before the page is shown. The data pages (Sun, Moon, Planet Data)
// compute their reports themselves.
#include <windows.h>

#include "MoonTableCommands.h"
#include "PlanetTableCommands.h"
#include "SunDataPageWin.h"

typedef void (*PageInitialiser)(HINSTANCE instance, HWND window);

// Data pages (each sets its own data-page flag to 1 and the two others to 0):
// CalculateSunDataTableDlg, FillMoonDataPageNow and CalculatePlanetDataTableDlg, each declared by
// its domain.

// The other pages: today's date into the page, then "Go" (PageInitialisers.cpp).
void CalculateSunRiseTransitSetDlg(HINSTANCE instance, HWND window);
void CalculateSunEphemeridesDlg(HINSTANCE instance, HWND window);
void CalculateSunEclipseTableDlg(HINSTANCE instance, HWND window);
void CalculateMoonRiseTransitSetDlg(HINSTANCE instance, HWND window);
void CalculateMoonEphemeridesDlg(HINSTANCE instance, HWND window);
void CalculateMoonPhaseDlg(HINSTANCE instance, HWND window);
void CalculateQuarterlyPhasesDlg(HINSTANCE instance, HWND window);
void CalculateLunarEclipseDlg(HINSTANCE instance, HWND window);
void CalculatePlanetRiseTransitSetDlg(HINSTANCE instance, HWND window);
void CalculatePlanetEphemeridesX(HINSTANCE instance, HWND window);
void CalculatePlanetPhenomenaDlg(HINSTANCE instance, HWND window);
void CalculateEarthEquinoxSolsticeDlg(HINSTANCE instance, HWND window);
