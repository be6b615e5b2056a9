// Process-wide state of Quarnis: the text variables, the dialog handles, the mode flags and the
// shared buffers. All of it is touched only from the user-interface thread.
#pragma once
#include <windows.h>
#include <string>

// Text variables (defined in main.cpp).
extern std::string Linestr[65];
extern std::string LineXstr;
extern std::string TextXXXstr;
extern std::string TextXXXXstr;
extern std::string TextXstr;
extern std::string Text0str, Text1str, Text2str, Text3str, Text4str, Text5str, Text6str, Text7str, Text8str,
    Text9str, Text10str, Text11str, Text12str, Text13str, Text14str, Text15str, Text16str, Text17str;
extern std::string Namestr;
extern std::string Numberstr;

// Text0str .. Text17str by number, for the tables that name a store by its number.
std::string& TextStore(int number);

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
