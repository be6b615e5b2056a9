#pragma once
// File, "Open Minor Planet Orbital Elements File..." (402) and File, "Clear All" (420): the
// current minor planet or comet of the program.
#include <windows.h>

#include <string>

#include "OrbitalElementsFile.h"

// Chooses an orbital-elements file, checks it, and makes it the current object shown in the
// Text Editor. A cancelled choice or a refused file keeps the current object. The dialog starts
// in the folder of record while it exists, else in Documents.
void OpenMinorPlanetFile(HWND window);

// File > Open's folder of record: that of the file chosen last, or the one kept (KeepOpenFileFolder)
// from the last run; "" when there is none. Kept between runs with the other settings.
std::string OpenFileFolderOfRecord();
void KeepOpenFileFolder(const std::string& folder);

// Forgets the current object; hides and empties the Text Editor, closes the ephemeris dialog.
void ClearAllMinorPlanet(HWND window);
// The Text Editor shows its file of record: with none (closed by Clear All) its caption and text
// are empty.
void ShowEditorFileInTextEditor();

// The elements of the current object as read from its file; nullptr when there is none.
const OrbitalElementsFile* LoadedOrbitalElements();

// "Show Orbit" of the Text Editor: the current object's elements become the drawn set again and
// the orrery shows it with its orbital path, in the Orbiting Planets view (switched to when
// another view is shown). False, with nothing changed, when no object is loaded.
bool ShowMinorPlanetOrbit(HWND mainWindow);
