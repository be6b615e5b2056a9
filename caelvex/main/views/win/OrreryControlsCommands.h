#pragma once
// Commands of the orrery control dialogs.
#include "DialogCommandHandler.h"

struct CalendarDate;
struct ClockTick;

INT_PTR SelectPlanetsCommands(HWND dialog, WPARAM wParam, LPARAM lParam);
INT_PTR SelectDateCommands(HWND dialog, WPARAM wParam, LPARAM lParam);
INT_PTR OffsetCommands(HWND dialog, WPARAM wParam, LPARAM lParam);
INT_PTR OrbitScaleCommands(HWND dialog, WPARAM wParam, LPARAM lParam);
// The speed radios, the direction arrows, "OK" and "?".
INT_PTR OrbitalSpeedCommands(HWND dialog, WPARAM wParam, LPARAM lParam);
INT_PTR IncrementalMotionCommands(HWND dialog, WPARAM wParam, LPARAM lParam);

// "Orbital Speed" (dialog) shows the speed of record: the radio of that speed checked, the
// others not (none for a speed none of them sets).
void ShowSpeedInOrbitalSpeed(HWND dialog);

// The verbs of the motion dialogs, on the simulation clock's date and rate (speed and direction);
// none reads or writes a dialog.
// "Default" of Orbital Speed: the real clock's speed.
void SelectDefaultSpeed();
// ">" of Orbital Speed: the orrery runs forward.
void SetOrbitForward();
// The motion dialogs' "OK": the speed back at its default (and the orrery running forward when
// forward) and the date reached kept as the simulation date (with the clock's rules).
void EndMotionAt(const CalendarDate& reached, bool forward);
// The motion dialogs and "Position Planets at a Date" hidden.
void CloseMotionDialogs();
// "Position Planets at a Date" (dialog) shows the simulated date in its fields and month list.
void ShowSimulatedDateInSelectDate(HWND dialog);

// What the frame does after a tick of the clock (TickSimulationClock). After a day the clock's date
// does not have: the day check's notice, today's date, and the default speed. After a year outside
// 1900..2100 (the clock is back at today): the motion ended there as Orbital Speed's "OK" ends it,
// at the default speed and forward, the motion dialogs and Select a Date closed, and the dialogs'
// shared settings reset as the reset of Orbital Speed resets them.
void FollowClockTick(const ClockTick& tick);

// "Orbit Scale" (dialog) shows the Orbit Scale of record: its bar's range and position and its field.
void ShowOrbitScaleIn(HWND dialog);

// The Orbit Scale set as an object just loaded is first shown (on File > Open, or on switching to
// the Orbiting Planets view from another view): the largest of the bar's steps
// up to 100 % at which its place on the date shown lies in the orrery's area beside its element list
// (OrbitScaleShowingBody), the smallest step when none. Nothing changes when no object is drawn or
// another view than the Orbiting Planets view is shown.
void ShowLoadedObjectInOrrery(HWND mainWindow);

// "Set/Reset Date" shows its "Invalid Year" notice again at the next year outside 1900..2100.
void ForgetInvalidYearNotice();
