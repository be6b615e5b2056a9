// Quarnis's window state: the main window and its twelve dialogs, the selection dialogs' lists, the
// mode of the Get command in progress and the object row picked. One record, owned by the window
// code (QuarnisWindow.cpp), read through QuarnisWindows() and changed only by the functions below;
// all of it is touched only from the user-interface thread.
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
    // The path of the last result file saved, offered again at the next save.
    char szFileName[MAX_PATH] = {};
};

const QuarnisWindowState& QuarnisWindows();

// The mode of the Get command in progress.
void SetGetCommandMode(const GetCommandMode& mode);
// The selection list row picked: text cut to the record's buffer.
void SetPickedRow(const char* text);
// The lists of the selection dialogs, as the fill functions find them.
void SetSelectionCombos(HWND asteroidCombo, HWND cometCombo);
// The path the last save chose: text cut to MAX_PATH - 1 characters.
void SetLastSavedFileName(const char* path);

// The one dialog procedure of all twelve dialogs, and the main window procedure.
INT_PTR CALLBACK DlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Registers the class "WindowClass" and creates the main window with its twelve hidden dialogs;
// null on failure (after the failure's message box).
HWND CreateQuarnisMainWindow(HINSTANCE instance);
