#pragma once
// Commands of the observer location dialogs and of the Conversions menu's dialogs.
#include "DialogCommandHandler.h"

INT_PTR SetLocationCommands(HWND dialog, WPARAM wParam, LPARAM lParam);
INT_PTR YourLocationCommands(HWND dialog, WPARAM wParam, LPARAM lParam);
INT_PTR JulianDayCommands(HWND dialog, WPARAM wParam, LPARAM lParam);
INT_PTR SiderealCommands(HWND dialog, WPARAM wParam, LPARAM lParam);
INT_PTR DmsDegreesCommands(HWND dialog, WPARAM wParam, LPARAM lParam);
INT_PTR EquatorialEclipticCommands(HWND dialog, WPARAM wParam, LPARAM lParam);
