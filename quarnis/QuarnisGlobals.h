// Process-wide state of Quarnis's window: the dialog handles, the mode flags and the shared buffers
// (the texts it keeps are ResultTexts.h's). All of it is touched only from the user-interface thread.
#pragma once
#include <windows.h>
#include <string>

// Dialog handles, written once when the main window is created.
extern HWND g_hRequirements, g_hRADec, g_hOrbEle, g_hCometTextEditor, g_hEphEditor, g_hSelectComet,
    g_hCometNameEditor, g_hTextEditor, g_hObsEditor, g_hSelectAsteroid, g_hNameEditor, g_hAbout;
extern HWND g_hMainWindow;

// Mode flags of the Get commands.
extern int getObservations, selectAsteroid, selectComet, selectAsteroidEph, selectCometEph;

extern char ListItem[256];
extern char szFileName[MAX_PATH];
extern HWND hWndComboBox1, hWndComboBoxComet;
extern HDC hdc;

// The one dialog procedure of all twelve dialogs, and the main window procedure.
INT_PTR CALLBACK DlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Registers the class "WindowClass" and creates the main window with its twelve hidden dialogs;
// null on failure (after the failure's message box).
HWND CreateQuarnisMainWindow(HINSTANCE instance);
