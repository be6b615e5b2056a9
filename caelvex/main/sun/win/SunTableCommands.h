#pragma once
// Commands of the Sun's table pages and of the Solar Eclipse Path dialog.
#include "DialogCommandHandler.h"

INT_PTR SunDataCommands(HWND dialog, WPARAM wParam, LPARAM lParam);
INT_PTR SunRiseTransitSetCommands(HWND dialog, WPARAM wParam, LPARAM lParam);
INT_PTR SunEphemerisCommands(HWND dialog, WPARAM wParam, LPARAM lParam);
INT_PTR SolarEclipseTableCommands(HWND dialog, WPARAM wParam, LPARAM lParam);
INT_PTR SolarEclipsePathCommands(HWND dialog, WPARAM wParam, LPARAM lParam);

// "Go" of the Sun's table pages: the page's list filled from its fields.
INT_PTR SunRiseTransitSetGo(HWND page);
INT_PTR SunEphemerisGo(HWND page);
INT_PTR SolarEclipseGo(HWND page);
