#pragma once
// What the commands of the domains ask of the program's frame, which sits above them all: the
// main view switched to the Orbiting Planets view, the data page in use recomputed, a dialog's
// shared "OK" and the date of "Position Planets at a Date" applied. (The open view dialogs are
// redrawn through the scene, Scene.h.) The frame installs these calls when it starts;
// until then they do nothing (nothing can be drawn or closed before the dialogs exist).
#include <windows.h>

struct FrameCalls {
    void (*showOrbitingPlanetsView)(HWND mainWindow);
    void (*recomputeDataPageInUse)();
    INT_PTR (*sharedOk)(HWND dialog);
    void (*setResetDate)();
};

// Makes calls the frame's; a null member leaves that call doing nothing.
void InstallFrameCalls(const FrameCalls& calls);

// The main view becomes the Orbiting Planets view, as its menu item makes it.
void ShowOrbitingPlanetsView(HWND mainWindow);

// Recomputes the Sun, Moon or Planet Data page in use (TablePages.h) after a change of the
// observer's location.
void RecomputeDataPageInUse();

// The shared "OK" (IDOK) of dialog, as its button runs it.
void RunSharedOk(HWND dialog);

// "Set/Reset Date" of "Position Planets at a Date": the date in its fields applied.
void RunSetResetDate();
