// Shared frame of Quarnis's Windows-side tests: the real main window and dialogs, a message-box
// sink, a save-file chooser, the MPC stand-in service and the files a run leaves.
#pragma once
#include <windows.h>

#include "FileChoice.h"

#include <string>
#include <vector>

struct RecordedBox {
    std::string caption;
    std::string text;
};

namespace quarnis_test {

// Message boxes shown since the last call of TakeBoxes.
std::vector<RecordedBox> TakeBoxes();
// Message boxes are recorded again (after a test showed real ones).
void RecordBoxes();
// The path the next Save As dialogs choose ("" = the user cancels).
void ChooseSavePath(const std::string& path);
// The next Save As dialogs take the path they propose, as a user pressing Save at once would.
void ChooseProposedSavePath();
// Save As shows the real dialog (true) or the recorded chooser again (false).
void UseRealSaveDialog(bool real);
// File dialogs are answered below Quarnis's one call (FileChoice.h's system dialog replaced): an
// Open dialog by `answer` (nullptr: the real dialog); a Save As by `answer` (nullptr: as
// ChooseSavePath and ChooseProposedSavePath say).
void AnswerOpenDialogsWith(SystemFileDialog answer);
void AnswerSaveDialogsWith(SystemFileDialog answer);
// The path that the last Save As dialog proposed.
std::string LastProposedPath();
// Creates the main window with its dialogs once; the same window serves every test.
HWND MainWindow();
// The test's own folder (a fresh folder under the test's build directory), its current folder:
// the stand-in's files, the settings file and saved results live here.
std::string WorkDirectory();
// Quarnis's work folder, where the queries' files live.
std::string QueryFolder();
// Unix path of a file in the working directory (for the stand-in).
std::string UnixPath(const std::string& fileName);

// True when the Wine prefix has the python.exe of tools/install-python-shim.sh (an older
// prefix may hold a batch shim that cannot wait for Python).
bool PythonShimInstalled();

// The stand-in service: started once, pointed at by the service-address settings.
void StartStandIn();
void StopStandIn();
void SetStandInMode(const std::string& mode);
// The credential the stand-in checks from now on (UTF-8); "" for both: its own again.
void SetStandInCredential(const std::string& user, const std::string& password);
std::vector<std::string> TakeStandInLog();
int StandInPort();
// The peak memory (kB) of each query script that ended since the last call, in the order they
// ended, as the stand-in read it from /proc while they ran; waits until `expected` of them have
// ended (fewer only when the hang guard of event_waits.h passed first).
std::vector<long> TakeScriptPeaks(std::size_t expected = 1);
// Forgets the peaks of every script that asked the stand-in so far, once each has ended: what
// earlier tests' scripts left, one that Quarnis ended and that outlived its query for a moment
// included.
void ForgetEarlierScripts();

// The window of this program that shows a running query ("Query running"), or null. Other test
// programs run at the same time under CTest, with windows of that title of their own.
HWND OwnRunningWindow();

// Clicks the button with this caption in a dialog (BM_CLICK); false when there is none.
bool ClickButton(HWND dialog, const char* caption);
std::string ItemText(HWND dialog, int id);
bool ReadFile(const std::string& name, std::string& bytes);
// Names of the files in a folder (hidden ones included); by default Quarnis's work folder.
std::vector<std::string> FilesLeft(const std::string& folder = QueryFolder());
// Everything a run left that a password could hide in: files of the work folder and of the
// test's folder (the stand-in's log among them), the texts of every dialog control, message
// boxes and diagnostic lines.
std::string EverythingLeft();
// The stand-in's log lines parsed for one field, e.g. "password_in_arguments": its text.
std::string LogField(const std::string& line, const std::string& field);
// Diagnostic lines written by Quarnis since the start (standard output and error).
std::string Diagnostics();

} // namespace quarnis_test
