// Windows' texts in the programs' own encoding: every text a window, a control, a box or the
// environment holds crosses between the programs' UTF-8 and Windows' UTF-16 here, through the one
// pair of conversions (WideOfUtf8, Utf8OfWide), so that a name or a message in any script shows and
// reads back whole, whatever the system's ANSI code page.
// Units: UTF-8 texts; list indexes as the list box counts them.
// Failure: "" for a window, control or list line that is not there; std::nullopt for an environment
// variable that is not set; the Win32 function's own failure value otherwise.
// Source: the Win32 wide-character functions (GetWindowTextW, SetWindowTextW, MessageBoxW,
// GetEnvironmentVariableW, LB_ADDSTRING, LB_GETTEXT, SHGetFolderPathW, GetTempPathW).
#pragma once
#include <windows.h>

#include <optional>
#include <string>

// The whole text of a window or control.
std::string WindowTextUtf8(HWND window);
BOOL SetWindowTextUtf8(HWND window, const std::string& text);

// The whole text of a dialog's control; "" when the dialog has no such control.
std::string DialogItemTextUtf8(HWND dialog, int id);
BOOL SetDialogItemTextUtf8(HWND dialog, int id, const std::string& text);

// A message box; what MessageBoxW returns.
int MessageBoxUtf8(HWND owner, const std::string& text, const std::string& caption, UINT type);

// A list box's lines: the index LB_ADDSTRING gives (LB_ERR, LB_ERRSPACE on failure), and the text
// of a line ("" past the end).
LRESULT AddListLineUtf8(HWND list, const std::string& line);
std::string ListLineUtf8(HWND list, int index);

// The value of an environment variable, whole however long; std::nullopt when it is not set.
std::optional<std::string> EnvironmentValueUtf8(const std::string& name);

// A folder of the shell's (CSIDL_PERSONAL for Documents, CSIDL_APPDATA, CSIDL_LOCAL_APPDATA) as
// Windows gives it, whole; "" when Windows gives none. shell32 is loaded when a folder is first
// asked for, not at the program's start (the programs start faster without it).
std::string ShellFolderUtf8(int csidl);

// The user's temporary folder as GetTempPathW gives it (ending in "\\"); "" when it gives none.
std::string TemporaryFolderUtf8();

// A text written into a device context at (x, y) with TextOutW, as the characters it holds; what
// TextOutW returns.
BOOL TextOutUtf8(HDC dc, int x, int y, const std::string& text);

// The size of a text in the device context's font as TextOutUtf8 writes it (GetTextExtentPoint32W);
// {0, 0} when Windows gives none.
SIZE TextExtentUtf8(HDC dc, const std::string& text);
