// The record of Quarnis's main window and its twelve dialogs and the selection dialogs' lists
// (what a query asks is its own value, Query.h). It is owned here
// (QuarnisWindows.cpp), read through QuarnisWindows() and changed only by the functions below;
// all of it is touched only from the user-interface thread. It calls nothing of the commands.
#pragma once
#include <windows.h>

struct QuarnisWindowState {
    HWND hMainWindow = nullptr;
    // The dialogs, created hidden with the main window.
    HWND hRequirements = nullptr, hRADec = nullptr, hOrbEle = nullptr, hCometTextEditor = nullptr,
         hEphEditor = nullptr, hSelectComet = nullptr, hCometNameEditor = nullptr, hTextEditor = nullptr,
         hObsEditor = nullptr, hSelectAsteroid = nullptr, hNameEditor = nullptr, hAbout = nullptr;
    // The lists of the minor planet and comet selection dialogs, once filled.
    HWND hWndComboBox1 = nullptr, hWndComboBoxComet = nullptr;
};

const QuarnisWindowState& QuarnisWindows();

// The lists of the selection dialogs, as the fill functions find them.
void SetSelectionCombos(HWND asteroidCombo, HWND cometCombo);

// The main window and the dialogs made for it, kept once when they are made.
void KeepCreatedWindows(HWND mainWindow, const QuarnisWindowState& dialogs);
