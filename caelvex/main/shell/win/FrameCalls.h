#pragma once
// What the commands of the domains ask of the program's frame, which sits above them all: the
// open view dialogs repainted, the main view switched to the Orbiting Planets view, the data page
// in use recomputed, a view dialog of a domain above drawn again, a dialog's shared "OK" and the
// date of "Position Planets at a Date" applied. The frame installs these calls when it starts;
// until then they do nothing (nothing can be drawn or closed before the dialogs exist).
#include <windows.h>

struct FrameCalls {
    void (*refreshOpenViews)();
    void (*showOrbitingPlanetsView)(HWND mainWindow);
    void (*recomputeDataPageInUse)();
    void (*redrawLunarCalendar)();
    void (*redrawJupitersMoons)();
    void (*redrawEclipticView)();
    INT_PTR (*sharedOk)(HWND dialog);
    void (*setResetDate)();
};

// Makes calls the frame's; a null member leaves that call doing nothing.
void InstallFrameCalls(const FrameCalls& calls);

// Repaints the open view dialogs after a change of the date, the location or a view setting.
void RefreshOpenViews();

// The main view becomes the Orbiting Planets view, as its menu item makes it.
void ShowOrbitingPlanetsView(HWND mainWindow);

// Recomputes the Sun, Moon or Planet Data page in use (TablePages.h) after a change of the
// observer's location.
void RecomputeDataPageInUse();

// "Go" of the Lunar Calendar, of Jupiter's Moons and of the Ecliptic View: the picture drawn
// again from the dialog's fields.
void RedrawLunarCalendar();
void RedrawJupitersMoons();
void RedrawEclipticView();

// The shared "OK" (IDOK) of dialog, as its button runs it.
void RunSharedOk(HWND dialog);

// "Set/Reset Date" of "Position Planets at a Date": the date in its fields applied.
void RunSetResetDate();
