#pragma once
// The Text Editor's files (dialog 376, edit 5004): loaded and saved whole, as raw text.
// DoFileOpenSave is declared with the painters (ViewPainters.h), where the main window finds it.
#include <windows.h>

// Reads the whole file into edit 5004 of the Text Editor and gives it the editor font (Verdana
// 12 pt); window is not used. 1 when the file was read and the edit took the text, else 0.
int LoadFile(HWND window, const char* path);

// Writes the whole text of edit to path: to a temporary file beside it first, which then replaces
// path, so a failed save never truncates or loses the file. 1 when a non-empty text was written
// completely, else 0 (an empty text is refused and no file is touched).
int SaveFile(HWND edit, const char* path);

// Clears edit 5004, gives it the editor font and the focus; neither argument is used.
void TextEditorStartUpDlg(HINSTANCE instance, HWND window);

// Writes edit 5004 over open_Filename when that is not empty (safely, as SaveFile); returns 0.
int DoFileSave(HWND window);
