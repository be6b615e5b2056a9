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
