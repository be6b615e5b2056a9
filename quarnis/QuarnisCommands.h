// The commands of Quarnis's dialogs, which DlgProc dispatches by control id.
#pragma once
#include <windows.h>

#include "OrbitalElements.h"

// Selection dialogs and built-in lists.
void FillAsteroidCombo();
void FillCometCombo();
void OnSelectionNotification(HWND combo, int notification);
void OnGetCommand(int id);
void OnSelectionHelp(HWND dialog, int id);

// Search commands (all three query branches).
void OnMinorPlanetSearch();
void OnCometSearch();

// Orbital-elements result.
void OnOpenElements(HWND dialog, ObjectKind kind);
void OnSaveElements(ObjectKind kind);
void OnCloseElements(ObjectKind kind);
void OnElementsHelp(HWND dialog, ObjectKind kind);

// Observation list.
void OnOpenObservations(HWND dialog);
void OnSaveObservations();
void OnObservationsHelp(HWND dialog);

// Ephemeris list.
void OnOpenEphemeris(HWND dialog);
void OnSaveEphemeris();
void OnEphemerisHelp(HWND dialog);

// Reference and help dialogs.
void InitElementHelp(HWND dialog);
void OnElementButton(int id, int notification);

// Command 8006 "Open Python+Astroquery File": 0 once the copied script has run, 1 when it
// stopped before.
int OpenPythonFile(HWND window);
