// Shared frame of Quarnis's Windows-side tests: the real main window and dialogs, a message-box
// sink, a save-file chooser, the MPC stand-in service and the files a run leaves.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

struct RecordedBox {
    std::string caption;
    std::string text;
};

namespace quarnis_test {

// Message boxes shown since the last call of TakeBoxes.
std::vector<RecordedBox> TakeBoxes();
// The path the next Save As dialogs choose ("" = the user cancels).
void ChooseSavePath(const std::string& path);
// Creates the main window with its dialogs once; the same window serves every test.
HWND MainWindow();
// The working directory of the queries (a fresh folder under the test's directory).
std::string WorkDirectory();
// Unix path of a file in the working directory (for the stand-in).
std::string UnixPath(const std::string& fileName);

// True when the Wine prefix has the python.exe of tools/install-python-shim.sh (an older
// prefix may hold a batch shim that cannot wait for Python).
bool PythonShimInstalled();

// The stand-in service: started once, pointed at by the service-address settings.
void StartStandIn();
void StopStandIn();
void SetStandInMode(const std::string& mode);
std::vector<std::string> TakeStandInLog();
int StandInPort();

// Clicks the button with this caption in a dialog (BM_CLICK); false when there is none.
bool ClickButton(HWND dialog, const char* caption);
std::string ItemText(HWND dialog, int id);
bool ReadFile(const std::string& name, std::string& bytes);
// Names of the files in the working directory (hidden ones included).
std::vector<std::string> FilesLeft();
// Everything a run left that a password could hide in: files of the working directory, the
// stand-in's log, the texts of every dialog control, message boxes and diagnostic lines.
std::string EverythingLeft();
// Diagnostic lines written by Quarnis since the start (standard output and error).
std::string Diagnostics();

} // namespace quarnis_test
