#pragma once
// What the commands of the domains ask of the program's frame, which sits above them all: the
// open view dialogs repainted, the main view switched to the Orbiting Planets view, the data page
// in use recomputed. The frame installs these calls when it starts; until then they do nothing.
#include <windows.h>

struct FrameCalls {
    void (*refreshOpenViews)();
    void (*showOrbitingPlanetsView)(HWND mainWindow);
    void (*recomputeDataPageInUse)();
};

// Makes calls the frame's; a null member leaves that call doing nothing.
void InstallFrameCalls(const FrameCalls& calls);

// Repaints the open view dialogs after a change of the date, the location or a view setting.
void RefreshOpenViews();

// The main view becomes the Orbiting Planets view, as its menu item makes it.
void ShowOrbitingPlanetsView(HWND mainWindow);

// Recomputes the Sun, Moon or Planet Data page in use (sundataflag, moondataflag,
// planetdataflag) after a change of the observer's location.
void RecomputeDataPageInUse();
