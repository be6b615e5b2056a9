// What Quarnis takes from its surroundings, each replaceable by a test: message boxes, the file
// dialogs, today's UTC date; and the shared steps of every query: diagnostic lines, the query
// files, the service settings and the run of a script.
#pragma once
#include <windows.h>
#include <string>

// Message boxes go through this sink; by default MessageBoxA.
using MessageBoxSink = int (*)(HWND owner, const char* text, const char* caption, UINT type);
void SetMessageBoxSink(MessageBoxSink sink);
int QuarnisMessageBox(HWND owner, const char* text, const char* caption, UINT type);

// File dialogs: fill `path` (MAX_PATH characters, holding the proposed path) and return true
// when the user chose a file. By default GetSaveFileNameA / GetOpenFileNameA.
using FileChooser = bool (*)(HWND owner, char* path);
void SetSaveFileChooser(FileChooser chooser);
void SetOpenFileChooser(FileChooser chooser);
bool ChooseSaveFile(HWND owner, char* path);
bool ChooseOpenFile(HWND owner, char* path);

// Today's date in UTC; by default from the system clock.
using TodayProvider = void (*)(int& year, int& month, int& day);
void SetTodayProvider(TodayProvider provider);
void TodayUtc(int& year, int& month, int& day);

// Diagnostic lines: standard output for progress, standard error for failures; each line is
// ended and flushed at once.
void DiagnosticLine(const std::string& line);
void DiagnosticError(const std::string& line);

// Creates the file in the current directory (a hidden leftover of an earlier run is made
// normal first, so it never blocks the creation), writes the text, hides the file.
bool WriteHiddenFile(const std::string& fileName, const std::string& text);
// The same with the diagnostic lines of a parameter file: none on a failed creation or write,
// no "Successfully wrote" line.
bool WriteHiddenParameterFile(const std::string& fileName, const std::string& text);
// The same without the final "set as hidden" line (the copy of a user's script).
bool WriteHiddenUserScript(const std::string& fileName, const std::string& text);
void DeleteQueryFile(const std::string& fileName);
// Deletes the file when it exists, without a line when it does not.
void RemoveIfPresent(const std::string& fileName);
bool FileExists(const std::string& fileName);

// Runs a command line through the command processor with the service settings in the
// environment (removed again afterwards); the exit status of the command.
int RunQueryCommand(const std::string& commandLine);

// Reads a whole file in binary; false when it cannot be opened.
bool ReadWholeFile(const std::string& fileName, std::string& text);

// Saves a result text: refuses an empty text, writes a temporary file beside the target and
// replaces the target with it, so a failed save never loses or cuts the old file. Reports
// failures in a message box owned by `owner`; true on success.
bool SaveResultText(HWND owner, const std::string& path, const std::string& text);

// The whole text of a dialog's control.
std::string DialogItemText(HWND dialog, int id);

// Draws a failure text at (10, 15) of the main window's client area, with a device context
// taken for the purpose (the one of the last paint is no longer valid).
void DrawFailureText(const std::string& text);

// The result edits' font (Arial 16 x 8, weight 300), made once and kept for the program's life.
HFONT ResultFont();
