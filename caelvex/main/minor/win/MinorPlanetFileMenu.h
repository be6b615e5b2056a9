#pragma once
// File, "Open Minor Planet Orbital Elements File..." (402) and File, "Clear All" (420): the
// current minor planet or comet of the program.
#include <windows.h>

#include <string>


// Chooses an orbital-elements file, checks it, and makes it the current object shown in the
// Text Editor, the Orbit Scale set once to show it in the orrery (ShowLoadedObject). A cancelled
// choice or a refused file keeps the current object. The dialog starts
// in the folder of record while it exists, else in Documents.
void OpenMinorPlanetFile(HWND window);
// The same for the file at path (UTF-8), once it is chosen: read once, and checked; the object, the
// Text Editor's text and its title "Orbital Data: <path>" all come from that read. A refused file
// is named in a message box and keeps the current object.
void OpenMinorPlanetFileNamed(HWND window, const std::string& path);

// File > Open's folder of record: that of the file chosen last, or the one kept (KeepOpenFileFolder)
// from the last run; "" when there is none. Kept between runs with the other settings.
std::string OpenFileFolderOfRecord();
void KeepOpenFileFolder(const std::string& folder);

// Forgets the current object; hides and empties the Text Editor, closes the ephemeris dialog.
void ClearAllMinorPlanet(HWND window);
// The Text Editor shows its file of record: with none (closed by Clear All) its caption and text
// are empty.
void ShowEditorFileInTextEditor();

// "Show Orbit" of the Text Editor: the orrery shows the current object (DrawnOrbitOf) with its
// orbital path, in the Orbiting Planets view (switched to when another view is shown, the Orbit
// Scale then set to show the object as File > Open sets it). False,
// with nothing changed, when no object is drawn (none loaded, or its file gives no perihelion date).
bool ShowMinorPlanetOrbit(HWND mainWindow);
