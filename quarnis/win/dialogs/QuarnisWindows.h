// The record of Quarnis's main window and its twelve dialogs, the selection dialogs' lists, the
// mode of the Get command in progress and the object row picked. It is owned here
// (QuarnisWindows.cpp), read through QuarnisWindows() and changed only by the functions below;
// all of it is touched only from the user-interface thread. It calls nothing of the commands.
#pragma once
#include <windows.h>
#include <string>

// Which search the last Get command (or a menu command) asked for: 1 set, 0 clear.
struct GetCommandMode {
    int getObservations = 0;
    int selectAsteroid = 0;
    int selectComet = 0;
    int selectAsteroidEph = 0;
    int selectCometEph = 0;
};

struct QuarnisWindowState {
    HWND hMainWindow = nullptr;
    // The dialogs, created hidden with the main window.
    HWND hRequirements = nullptr, hRADec = nullptr, hOrbEle = nullptr, hCometTextEditor = nullptr,
         hEphEditor = nullptr, hSelectComet = nullptr, hCometNameEditor = nullptr, hTextEditor = nullptr,
         hObsEditor = nullptr, hSelectAsteroid = nullptr, hNameEditor = nullptr, hAbout = nullptr;
    // The lists of the minor planet and comet selection dialogs, once filled.
    HWND hWndComboBox1 = nullptr, hWndComboBoxComet = nullptr;
    GetCommandMode mode;
    // The row of a selection list last picked or read (at most 255 characters).
    char ListItem[256] = {};
};

const QuarnisWindowState& QuarnisWindows();

// The mode of the Get command in progress.
void SetGetCommandMode(const GetCommandMode& mode);
// The selection list row picked: text cut to the record's buffer.
void SetPickedRow(const char* text);
// The lists of the selection dialogs, as the fill functions find them.
void SetSelectionCombos(HWND asteroidCombo, HWND cometCombo);

// The main window and the dialogs made for it, kept once when they are made.
void KeepCreatedWindows(HWND mainWindow, const QuarnisWindowState& dialogs);
