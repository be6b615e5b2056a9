#pragma once
// The settings Caelvex keeps for the user between runs (SettingsStore.h): the observer's place, as
// Set Location and Set Your Location leave it (one value, so that it is read back whole), the
// folder File > Open starts in, and the main window's position and size. Start-up reads them, the
// end of the program writes them; a missing or damaged setting gives the default.
#include <windows.h>

#include <string>

#include "Scene.h"

// The stored observer's place; false (and *place left alone) when it is missing or damaged.
bool ReadStoredPlace(ObserverPlace* place);

// The folder File > Open used last, as stored ("" when none is); whether it exists now is the
// dialog's concern.
std::string ReadStoredOpenFolder();

// The main window put where it was at the end of the last run, moved onto a screen that is there
// now; false, the window left as it is, when no sound place is stored. *maximized tells whether it
// was maximized.
bool PlaceMainWindowAsStored(HWND window, bool* maximized);

// The observer's place, File > Open's folder (when it has one) and the main window's place written
// for the next run.
void SaveSettings(HWND window);
