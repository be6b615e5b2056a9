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

// The commands below do nothing before the dialogs are made.
// "Default" of Orbital Speed: the default speed, its radio the only one checked.
void SelectDefaultSpeed();
// ">" of Orbital Speed: the orrery runs forward.
void SetOrbitForward();
// "OK" of Orbital Speed: the motion dialogs closed, the speed back at its default and the date the
// animation has reached kept as the simulation date.
INT_PTR OrbitalSpeedOk();
// "Position Planets at a Date" (dialog) shows the simulated date in its fields and month list.
void ShowSimulatedDateInSelectDate(HWND dialog);

// "Set/Reset Date" shows its "Invalid Year" notice again at the next year outside 1900..2100.
void ForgetInvalidYearNotice();
