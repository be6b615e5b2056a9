#pragma once
// Commands of the main menu IDR_MAINMENU (WM_COMMAND of the main window).
#include <windows.h>

void OnMenuCommand(HWND window, WPARAM wParam);

// Help, About: shows "About Caelvex". Help, Notes: shows "Notes" with the Universal Time note.
void ShowHelpAboutFPADlg(HINSTANCE instance, HWND window);
void ShowHelpNotes(HINSTANCE instance, HWND window);

// Orbits, "Orbiting Planets": the orrery view at its default scale.
void SelectOrbitingPlanetsView(HWND window);
