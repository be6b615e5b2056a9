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
// "Go" of the planets' table pages: the page's list filled from its fields.
INT_PTR PlanetRiseTransitSetGo(HWND page);
INT_PTR PlanetEphemerisGo(HWND page);
INT_PTR PlanetPhenomenaGo(HWND page);
INT_PTR EquinoxSolsticeGo(HWND page);

// "Go" of Jupiter's Moons, Saturn's Moons and Saturn's Rings: the picture drawn from the dialog's
// fields (nothing before the dialog is made).
void DrawJupitersMoons();
void DrawSaturnsMoons();
void DrawSaturnsRings();

// "Select Planet" of the Planet Data page: the page computed for the planet and instant in it.
void SelectPlanetOfDataPage();
