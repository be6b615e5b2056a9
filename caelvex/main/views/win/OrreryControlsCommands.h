#pragma once
// Commands of the orrery control dialogs: Select Planets, Position Planets at a Date, Offset,
// Orbit Scale, Orbital Speed ("OK" and "?") and Incremental Motion. -1 for other messages.
#include <windows.h>

INT_PTR OrreryControlsMessages(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
