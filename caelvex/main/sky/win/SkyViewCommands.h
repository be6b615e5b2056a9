#pragma once
// Commands of the Ecliptic View and Ecliptic - Equatorial View dialogs.
#include "DialogCommandHandler.h"

INT_PTR EclipticViewCommands(HWND dialog, WPARAM wParam, LPARAM lParam);
INT_PTR SkyViewCommands(HWND dialog, WPARAM wParam, LPARAM lParam);
// ">> Ecliptic - Equatorial View" of any Illustrations dialog.
INT_PTR OpenEquatorialViewCommand(HWND dialog, WPARAM wParam, LPARAM lParam);

// The Ecliptic View closed, as its "OK" closes it (nothing before the dialog is made).
void CloseEclipticView();
