#pragma once
// Commands of the Sun's table pages and of the Solar Eclipse Path dialog.
#include "DialogCommandHandler.h"

INT_PTR SunDataCommands(HWND dialog, WPARAM wParam, LPARAM lParam);
INT_PTR SunRiseTransitSetCommands(HWND dialog, WPARAM wParam, LPARAM lParam);
INT_PTR SunEphemerisCommands(HWND dialog, WPARAM wParam, LPARAM lParam);
INT_PTR SolarEclipseTableCommands(HWND dialog, WPARAM wParam, LPARAM lParam);
INT_PTR SolarEclipsePathCommands(HWND dialog, WPARAM wParam, LPARAM lParam);
