// The Help menu's commands: About Quarnis, Requirements to Get Data from the Minor Planet Center,
// About Minor Planet Center (MPC), Orbital Elements and Right Ascension and Declination, each a
// window or message beside the main window.
#pragma once
#include <windows.h>

// Runs the Help menu's command `id` of the main window `window`; nothing for another command.
void OnHelpMenuCommand(HWND window, int id);
