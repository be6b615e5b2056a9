#pragma once
// What the commands of the domains ask of the program's frame, which sits above them all: the
// main view switched to the Orbiting Planets view, the Orbit Scale set to show an object just
// loaded, and the part of every dialog's reset that
// puts back the settings the dialogs share. (The open view dialogs and the data page in use
// are redrawn through the scene, Scene.h.) The frame installs these calls when it starts; until
// then they do nothing.
#include <windows.h>

struct FrameCalls {
    void (*showOrbitingPlanetsView)(HWND mainWindow);
    void (*showLoadedObject)(HWND mainWindow);
    void (*resetDialogSettings)();
};

// Makes calls the frame's; a null member leaves that call doing nothing.
void InstallFrameCalls(const FrameCalls& calls);

// The main view becomes the Orbiting Planets view, as its menu item makes it.
void ShowOrbitingPlanetsView(HWND mainWindow);

// The Orbit Scale set once so that the orrery beside the element list shows the object just
// loaded (ShowLoadedObjectInOrrery of the orrery's controls).
void ShowLoadedObject(HWND mainWindow);

// What every dialog's reset does besides its own controls (ResetSharedDialogSettings of the frame):
// the table pages' counts, the city chosen in "Set Location", the increment and month choices back
// at their defaults; the dialogs made show them once the command is done.
void ResetDialogSettings();
