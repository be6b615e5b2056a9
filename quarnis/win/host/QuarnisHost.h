// What Quarnis takes from its surroundings, each replaceable by a test: message boxes, the file
// dialogs, today's UTC date; and the shared steps of every query: diagnostic lines, the query
// files in Quarnis's work folder, the service settings, the run of a script and the saving of a
// result. It knows no dialog of Quarnis: the window code above it tells it the main window.
#pragma once
#include <windows.h>
#include <functional>
#include <string>
#include <vector>

#include "AnswerFile.h"
#include "FileNameGuard.h"
#include "SaveName.h"
#include "ServiceSettings.h"

// The main window, told once when it is created: the owner of a message box or file dialog
// given no owner, and of the window that shows a running query.
void SetMainWindow(HWND window);

// Message boxes go through this sink; by default MessageBoxA.
using MessageBoxSink = int (*)(HWND owner, const char* text, const char* caption, UINT type);
void SetMessageBoxSink(MessageBoxSink sink);
// Shows a message box owned by `owner` (the main window when null). While it is up every other
// window of Quarnis is disabled as well as the owner, so no menu, button or query can start
// until it is closed; the box stays on top of the window it concerns.
int QuarnisMessageBox(HWND owner, const char* text, const char* caption, UINT type);

// File dialogs: fill `path` (kFileNameChars characters, holding the proposed path) and return
// true when the user chose a file. By default GetSaveFileNameA / GetOpenFileNameA, which leave the
// current folder as it was, their OK refusing a name too long for the file system with a message
// (FileNameGuard.h); like a message box they keep every other window of Quarnis disabled.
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

// The settings file: the file QUARNIS_INI names, otherwise quarnis.ini in the Quarnis folder of
// the user's application data (%APPDATA%\Quarnis\quarnis.ini).
std::string SettingsFilePath();
// The settings: defaults, then the settings file, then the password taken from the environment
// at start, then the QUARNIS_ environment variables.
ServiceSettings CurrentSettings();
// Called once at start: keeps the password of QUARNIS_MPC_PASSWORD for the queries and removes
// the variable from Quarnis's own environment, so no process Quarnis starts inherits it.
void TakePasswordFromEnvironment();

// Quarnis's private work folder, where the query scripts, their parameter files and their result
// files live while a query runs: %LOCALAPPDATA%\Quarnis\work.
std::string WorkFolder();
// Makes the work folder (and its parents) when it is missing; false after one message box,
// owned by `owner`, naming the folder.
bool PrepareWorkFolder(HWND owner);
// The full path of a query file in the work folder.
std::string WorkFile(const std::string& fileName);

// The query files, all in the work folder, named by their bare names.
// Creates the file (a hidden leftover of an earlier run is made normal first, so it never
// blocks the creation), writes the text, hides the file.
bool WriteHiddenFile(const std::string& fileName, const std::string& text);
// The same with the diagnostic lines of a parameter file: none on a failed creation or write,
// no "Successfully wrote" line.
bool WriteHiddenParameterFile(const std::string& fileName, const std::string& text);
// The same without the final "set as hidden" line (the copy of a user's script).
bool WriteHiddenUserScript(const std::string& fileName, const std::string& text);
void DeleteQueryFile(const std::string& fileName);
// Deletes the file when it exists, without a line when it does not.
void RemoveIfPresent(const std::string& fileName);
bool QueryFileExists(const std::string& fileName);
// Reads a query file of the work folder, refusing one larger than kLargestAnswerBytes.
AnswerRead ReadQueryFile(const std::string& fileName, std::string& text);

// The first python.exe in an absolute folder of the PATH value that is none of the current
// folder, the program's folder, the work folder and the folders of file dialogs: compared as the
// system resolves their names (".", "..", doubled separators, short names, case) and as folders
// (the final path of an open handle, volume serial number and file index: a symbolic link or
// junction to one of them, or the same folder through another drive, is that folder). A PATH
// folder that cannot be opened is not searched. Empty when there is none.
std::string PythonOnPath(const std::string& pathVariable);

// How long a query may run, in milliseconds (0: the one minute of kQueryDeadlineMilliseconds);
// tests shorten it.
void SetQueryDeadline(unsigned milliseconds);

// Runs a script of the work folder with its arguments: the interpreter by its full path (the
// python setting, which must name a ".exe", or PythonOnPath), the work folder as its current
// folder, no console window, an environment holding only the settings `service` needs and the
// script's own deadline. While it runs a window says what runs and offers Cancel, and every
// window of Quarnis keeps answering (messages are dispatched). Sets `status` to the script's
// exit status; to kScriptTimedOut after ending a script (and what it started) that ran past the
// query's deadline (then `endedAtDeadline`, when given, is set true); to kScriptCancelled when
// the user cancelled it (then `cancelled`, when given, is set true). False when no interpreter
// could be started (after one message box owned
// by `owner`), when another query runs (after one message box), or when Quarnis was closed
// meanwhile (the script ended, nothing told).
//
// `readAnswer`, when given, reads what a script that ended with status 0 left: it runs on a
// thread of its own while the running window stays up, the windows keep answering and Cancel
// still works (it then finds *stop not 0 and should return soon; the query ends with
// kScriptCancelled). It must touch no window.
using AnswerReader = std::function<void(const volatile long* stop)>;
bool RunPythonScript(HWND owner, ScriptService service, const std::vector<std::string>& scriptAndArguments,
                     int& status, bool* endedAtDeadline = nullptr, bool* cancelled = nullptr,
                     const AnswerReader& readAnswer = nullptr);

// True while a query's script runs.
bool QueryRunning();
// The window that shows the running query, or null.
HWND QueryRunningWindow();
// Cancel of the running query: ends its script and what it started at once; the query then
// ends with kScriptCancelled. Nothing when no query runs.
void CancelQuery();
// When a query runs: one message box owned by `owner` saying so, and true (the caller starts
// nothing). False when no query runs.
bool RefuseWhileQueryRuns(HWND owner);

// Reads a whole file in binary; false when it cannot be opened or is larger than
// kLargestAnswerBytes.
bool ReadWholeFile(const std::string& fileName, std::string& text);

// Saves a result text: refuses an empty text and a target marked read-only (naming it), writes a
// temporary file of a new, unique name
// beside the target and replaces the target with it, so a failed save never loses or cuts the
// old file and never touches a file that the save did not create. Says where it saved, or why
// it failed, in a message box owned by `owner`; true on success.
bool SaveResultText(HWND owner, const std::string& path, const std::string& text);

// The user's Documents folder, or "" when it has none.
std::string DocumentsFolder();

// The path the last Save As chose (cut to MAX_PATH - 1 characters): its folder is proposed at
// the next save while it exists.
void SetLastSavedFileName(const char* path);

// The Save As dialog of a result: proposes a name of the result's own kind for the object of
// the last query (in the folder last saved to while it exists, otherwise in the Documents
// folder), then saves the text there.
void SaveResultAs(HWND owner, SavedResult kind, const std::string& text);
