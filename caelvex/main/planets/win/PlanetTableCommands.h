#pragma once
// Commands of the planets' table pages and of the moons and rings dialogs.
#include "DialogCommandHandler.h"

INT_PTR PlanetDataCommands(HWND dialog, WPARAM wParam, LPARAM lParam);
INT_PTR PlanetRiseTransitSetCommands(HWND dialog, WPARAM wParam, LPARAM lParam);
INT_PTR PlanetEphemerisCommands(HWND dialog, WPARAM wParam, LPARAM lParam);
INT_PTR PlanetPhenomenaCommands(HWND dialog, WPARAM wParam, LPARAM lParam);
INT_PTR EquinoxSolsticeCommands(HWND dialog, WPARAM wParam, LPARAM lParam);
INT_PTR JupitersMoonsCommands(HWND dialog, WPARAM wParam, LPARAM lParam);
INT_PTR SaturnsMoonsCommands(HWND dialog, WPARAM wParam, LPARAM lParam);
INT_PTR SaturnsRingsCommands(HWND dialog, WPARAM wParam, LPARAM lParam);

// The Planet Data page's filler (the tab window calls it; it sets its own data-page flag to 1 and
// the two others to 0).
void CalculatePlanetDataTableDlg(HINSTANCE instance, HWND window);
