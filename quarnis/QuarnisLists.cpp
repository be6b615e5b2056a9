// The observation and ephemeris list dialogs.
#include "QuarnisCommands.h"
#include "QuarnisGlobals.h"
#include "QuarnisHost.h"
#include "resource.h"

void OnOpenObservations(HWND) {}
void OnSaveObservations() {}
void OnObservationsHelp(HWND) {}
void OnOpenEphemeris(HWND) {}
void OnSaveEphemeris() {}
void OnEphemerisHelp(HWND) {}
