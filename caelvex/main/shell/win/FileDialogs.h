#pragma once
// The common open and save file dialogs go through ChooseFileName, so that a test can answer them
// instead of a modal dialog that would wait for a user. A request holds UTF-8 texts (the names of
// its filter, its folder, its extension, its title and the file name in and out); the dialog shown
// is the wide one (GetOpenFileNameW, GetSaveFileNameW), so that a name in any script is listed,
// typed and given back whole, whatever the system's ANSI code page.
// Failure: FALSE, nothing chosen (cancelled, the dialog could not be shown, or the name chosen does
// not fit the request's buffer of nMaxFile bytes).
#include <windows.h>

#include <commdlg.h>

#include <string>

// Fills dialog->lpstrFile (UTF-8) and returns non-zero when a file was chosen (save: the Save As
// dialog). A test's chooser gets the request as the program made it, its texts UTF-8.
typedef BOOL (*FileChooser)(OPENFILENAMEA* dialog, int save);

// The dialog is modal to the whole program (ModalToProgram.h): its owner is the shown top-level
// window of dialog->hwndOwner, else the main window, and every other shown window of the program,
// and any that opens meanwhile, is disabled until it closes. None opens while another file dialog
// or a message box is up (FileDialogMayOpen): FALSE, nothing chosen. A request that names no folder
// to start in (no initial folder, no folder in its file name) starts in the user's Documents.
// nFileOffset and nFileExtension count bytes of the UTF-8 name.
BOOL ChooseFileName(OPENFILENAMEA* dialog, int save);

// Loads the common dialogs' library (comdlg32, with the shell libraries it brings) if it is not
// loaded yet: the program does so in its idle time after start-up, so that its first file dialog
// does not wait for the loading (about a quarter of a second of the first File > Open under Wine).
void LoadFileDialogLibrary();

// Sends every later file dialog to chooser (nullptr: the real common dialogs again).
void SetFileChooser(FileChooser chooser);

// The user's Documents folder (where Quarnis saves orbital-elements files), in UTF-8, or "" when
// there is none that exists.
std::string DocumentsFolder();

// True when the path names a folder that exists now.
bool FolderExists(const std::string& path);

// The folder part of a file's path ("" when it names no folder); "" also when that folder does not
// exist now.
std::string ExistingFolderOf(const std::string& path);
