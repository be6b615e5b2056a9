#pragma once
// Commands of the Text Editor and of the Minor Planet Ephemeris dialog.
#include "DialogCommandHandler.h"

INT_PTR TextEditorCommands(HWND dialog, WPARAM wParam, LPARAM lParam);
INT_PTR MinorPlanetEphemerisCommands(HWND dialog, WPARAM wParam, LPARAM lParam);
