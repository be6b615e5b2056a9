#pragma once
// Commands of the orrery control dialogs.
#include "DialogCommandHandler.h"

INT_PTR SelectPlanetsCommands(HWND dialog, WPARAM wParam, LPARAM lParam);
INT_PTR SelectDateCommands(HWND dialog, WPARAM wParam, LPARAM lParam);
INT_PTR OffsetCommands(HWND dialog, WPARAM wParam, LPARAM lParam);
INT_PTR OrbitScaleCommands(HWND dialog, WPARAM wParam, LPARAM lParam);
// The speed radios, the direction arrows, "OK" and "?".
INT_PTR OrbitalSpeedCommands(HWND dialog, WPARAM wParam, LPARAM lParam);
INT_PTR IncrementalMotionCommands(HWND dialog, WPARAM wParam, LPARAM lParam);
