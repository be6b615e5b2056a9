#pragma once
// Commands of the Ecliptic View and Ecliptic - Equatorial View dialogs.
#include "DialogCommandHandler.h"

INT_PTR EclipticViewCommands(HWND dialog, WPARAM wParam, LPARAM lParam);
INT_PTR SkyViewCommands(HWND dialog, WPARAM wParam, LPARAM lParam);
// ">> Ecliptic - Equatorial View" of any Illustrations dialog: OpenSkyView.
INT_PTR OpenEquatorialViewCommand(HWND dialog, WPARAM wParam, LPARAM lParam);
// The Ecliptic - Equatorial View opened on the simulated month with no star chosen, the other sky
// views closed (the Ecliptic View, the Lunar Calendar and Jupiter's Moons); the main window unused.
void OpenSkyView(HWND mainWindow);

// The Ecliptic View closed, as its "OK" closes it (nothing before the dialog is made).
void CloseEclipticView();
