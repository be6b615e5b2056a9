#pragma once
// The command groups of DlgProc. Each group handles the messages of its own dialogs and returns
// -1 for every message that is not its own, so DlgProc can offer a message to each in turn.
#include <windows.h>

using DialogMessageHandler = INT_PTR (*)(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Tab paging of the table windows, the Sun data page and the Sun's tables and eclipse path.
INT_PTR SunTableMessages(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The Moon data page, the Moon's tables and phases, the lunar calendar and libration.
INT_PTR MoonTableMessages(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The planet data page and tables, phenomena, seasons, the moons of Jupiter and Saturn and
// Saturn's rings.
INT_PTR PlanetTableMessages(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The observer location, the date, time, angle and coordinate conversions, the orrery controls,
// illustrations, notes and about.
INT_PTR LocationConversionMessages(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The minor planet: text editor and its files, the ephemeris and the perturbed orbit.
INT_PTR MinorPlanetMessages(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The Ecliptic View and Ecliptic - Equator View dialogs and the sky-view controls.
INT_PTR SkyViewMessages(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
