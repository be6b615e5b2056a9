// Quarnis's dialogs: the record of the main window and its twelve dialogs, the selection dialogs'
// lists, the mode of the Get command in progress and the object row picked; the dialogs' creation
// and their one dialog procedure. The record is owned here (QuarnisWindows.cpp), read through
// QuarnisWindows() and changed only by the functions below; all of it is touched only from the
// user-interface thread.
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

// Creates the twelve dialogs of `mainWindow`, hidden, with DlgProc (a message box for one that
// cannot be made), and keeps the main window in the record.
void CreateQuarnisDialogs(HWND mainWindow);

// The one dialog procedure of all twelve dialogs: it dispatches a command by its control id.
INT_PTR CALLBACK DlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The whole text of a dialog's control.
std::string DialogItemText(HWND dialog, int id);

// Draws a failure text at (10, 15) of the main window's client area, with a device context
// taken for the purpose (the one of the last paint is no longer valid).
void DrawFailureText(const std::string& text);

// The result edits' font (Arial 16 x 8, weight 300), made once and kept for the program's life.
HFONT ResultFont();
