#pragma once
// The common open and save file dialogs go through ChooseFileName, so that a test can answer them
// instead of a modal dialog that would wait for a user.
#include <windows.h>

#include <commdlg.h>

#include <string>

// Fills dialog->lpstrFile and returns non-zero when a file was chosen (save: the Save As dialog).
typedef BOOL (*FileChooser)(OPENFILENAMEA* dialog, int save);

BOOL ChooseFileName(OPENFILENAMEA* dialog, int save);

// Sends every later file dialog to chooser (nullptr: the real common dialogs again).
void SetFileChooser(FileChooser chooser);

// The user's Documents folder (where Quarnis saves orbital-elements files), or "" when there is
// none that exists.
std::string DocumentsFolder();

// The folder part of a file's path ("" when it names no folder); "" also when that folder does not
// exist now.
std::string ExistingFolderOf(const std::string& path);
