// Saving a result: the Save As dialog with the name proposed for the result's kind and object,
// and the write that never loses or cuts the file it replaces.
#pragma once
#include <windows.h>
#include <string>

#include "SaveName.h"

// Saves a result text: refuses an empty text and a target marked read-only (naming it), writes a
// temporary file of a new, unique name beside the target and replaces the target with it, so a
// failed save never loses or cuts the old file and never touches a file that the save did not
// create. Only a disk file is written (DiskFile.h). Says where it saved (the name the file
// system keeps: a short 8.3 name chosen is reported by the long name it stands for), or why it
// failed, in a message box owned by `owner`; true on success.
bool SaveResultText(HWND owner, const std::string& path, const std::string& text);

// The path the last Save As chose: its folder is proposed at the next save while it exists.
void SetLastSavedFileName(const char* path);

// What a Save of a result window that shows no answer whole says (nothing is saved): while a
// query runs, that the result is not ready (the window may be waiting for that query's answer, or
// being given its list); otherwise that there is none to save.
std::string NothingToSaveMessage(SavedResult kind, bool queryRuns);

// The Save As dialog of the result window `owner`: proposes a name of the result's own kind for
// the object that window shows (ResultObjectOf; in the folder last saved to while it exists,
// otherwise in the Documents folder), then saves the text there. A window that shows no answer
// whole (ResultShown: its query runs, or its list is still being given) opens no dialog: a box
// says why there is nothing to save (NothingToSaveMessage). Nothing else is touched: no file of a
// query, which may be running.
void SaveResultAs(HWND owner, SavedResult kind, const std::string& text);
