#pragma once
// The common open and save file dialogs go through ChooseFileName, so that a test can answer them
// instead of a modal dialog that would wait for a user.
#include <windows.h>

#include <commdlg.h>

// Fills dialog->lpstrFile and returns non-zero when a file was chosen (save: the Save As dialog).
typedef BOOL (*FileChooser)(OPENFILENAMEA* dialog, int save);

BOOL ChooseFileName(OPENFILENAMEA* dialog, int save);

// Sends every later file dialog to chooser (nullptr: the real common dialogs again).
void SetFileChooser(FileChooser chooser);
