#pragma once
// The command groups of DlgProc. Each group handles the messages of its own dialogs and returns
// -1 for every message that is not its own, so DlgProc can offer a message to each in turn.
#include <windows.h>

using DialogMessageHandler = INT_PTR (*)(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Tab paging, the Sun and Moon data pages and their tables.
INT_PTR SunMoonTableMessages(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The planet data page and tables, phenomena, seasons, the moons of Jupiter and Saturn, Saturn's
// rings, the observer location and the conversions.
INT_PTR PlanetTableMessages(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The minor planet (text editor, ephemeris), the lunar calendar and libration, the eclipse path,
// the orrery controls, illustrations, notes and about.
INT_PTR MinorPlanetMessages(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The Ecliptic View and Ecliptic - Equator View dialogs and the sky-view controls.
INT_PTR SkyViewMessages(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
