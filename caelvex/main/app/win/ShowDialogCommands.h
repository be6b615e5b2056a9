#pragma once
// The menu commands that show a dialog, each filling it from the simulated date (or its own
// settings) as it shows it; the rows of DialogTable.h name them with their items, and the main
// menu runs them through the rows (MenuCommands.h, ShowDialogOfRow).
#include <windows.h>

void OpenSunTablesWindow(HWND window);
void OpenMoonTablesWindow(HWND window);
void OpenPlanetTablesWindow(HWND window);
void ShowSelectADate(HWND window);
void ShowOrbitalSpeed(HWND window);
void ShowIncrementalMotion(HWND window);
void ShowSelectPlanets(HWND window);
void ShowOrbitScale(HWND window);
void ShowOffset(HWND window);
void ShowJulianDayConversion(HWND window);
void ShowSiderealConversion(HWND window);
void ShowDmsConversion(HWND window);
void ShowEquatorialEclipticConversion(HWND window);
void ShowAbout(HWND window);
void ShowNotes(HWND window);
void ShowIllustrations(HWND window);

// A main-menu item of window enabled, or greyed.
void SetMenuItemEnabled(HWND window, UINT item, bool on);

// Closes an open tables window; with request set, the next tick enables the Tables items.
void CloseTablesWindows(HWND window, bool request);
