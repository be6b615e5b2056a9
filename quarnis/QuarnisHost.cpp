// What Quarnis takes from its surroundings, and the shared steps of every query.
#include "QuarnisHost.h"
#include "QuarnisGlobals.h"
#include "ServiceSettings.h"

#include <commdlg.h>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <vector>

namespace {

// Sits between the query code and Windows. It supplies message boxes, file dialogs and the UTC
// date, and it writes, reads, deletes and saves files and runs scripts. A non-null hook in the
// four pointers below takes the place of the system call behind it. A query's files are written
// hidden and closed here before a command is run on them. The run itself rebuilds the settings and
// lends them to the child through the environment. User results take a separate path, through a
// temporary file that replaces the target only once complete.
MessageBoxSink g_messageBoxSink = nullptr;
FileChooser g_saveChooser = nullptr;
FileChooser g_openChooser = nullptr;
TodayProvider g_todayProvider = nullptr;

// On entry `path` must be a terminated string, since the dialog shows it as the proposed name; on
// success it holds the chosen path. Cancelling and a dialog error both give false.
bool SaveDialog(HWND owner, char* path)
{
    OPENFILENAMEA request = {};
    request.lStructSize = sizeof request;
    request.hwndOwner = owner;
    // The filter list must end with two null characters: the literal writes one and the compiler
    // adds the second.
    request.lpstrFilter = " (*.dat)\0*.dat\0All Files (*.*)\0*.*\0";
    request.nFilterIndex = 1;
    request.lpstrFile = path;
    request.nMaxFile = MAX_PATH;
    // Added by the dialog when the user types a name without an extension, so "ceres" becomes
    // "ceres.dat".
    request.lpstrDefExt = "dat";
    request.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST;
    return GetSaveFileNameA(&request) == TRUE;
}

// Same contract for `path` as SaveDialog, but the chosen file must already exist.
bool OpenDialog(HWND owner, char* path)
{
    OPENFILENAMEA request = {};
    request.lStructSize = sizeof request;
    request.hwndOwner = owner;
    request.lpstrFilter = "Python Files (*.py)\0*.py\0All Files (*.*)\0*.*\0";
    request.nFilterIndex = 1;
    request.lpstrFile = path;
    request.nMaxFile = MAX_PATH;
    request.lpstrDefExt = "py";
    request.Flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
    return GetOpenFileNameA(&request) == TRUE;
}

// Directory of the running program, with its final backslash.
std::string ProgramDirectory()
{
    char path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string directory(path, length);
    const std::size_t slash = directory.find_last_of("\\/");
    // Keeps the separator, so a file name can be appended directly: "C:\Apps\quarnis.exe" gives
    // "C:\Apps\". Without a separator the result is empty and the appended name is relative to the
    // current directory.
    return slash == std::string::npos ? std::string() : directory.substr(0, slash + 1);
}

// Built afresh for each run, so an edited quarnis.ini takes effect at the next query without a
// restart. The order matters: defaults first, then the ini text if the file opens, then the
// environment on top of both.
ServiceSettings CurrentSettings()
{
    ServiceSettings settings = DefaultServiceSettings();
    std::string ini;
    if (ReadWholeFile(ProgramDirectory() + "quarnis.ini", ini))
        ApplyIniText(ini, settings);
    ApplyEnvironment([](const char* name) -> const char* { return std::getenv(name); }, settings);
    return settings;
}

void SetVariable(const std::string& name, const std::string& value)
{
    // _putenv keeps the C runtime's copy and the process environment that `system` hands on
    // in step; an empty value removes the variable.
    _putenv((name + "=" + value).c_str());
}

} // namespace

void SetMessageBoxSink(MessageBoxSink sink) { g_messageBoxSink = sink; }

// The result is the id of the button pressed, or whatever the sink returns in its place.
int QuarnisMessageBox(HWND owner, const char* text, const char* caption, UINT type)
{
    if (g_messageBoxSink)
        return g_messageBoxSink(owner, text, caption, type);
    return MessageBoxA(owner, text, caption, type);
}

void SetSaveFileChooser(FileChooser chooser) { g_saveChooser = chooser; }
void SetOpenFileChooser(FileChooser chooser) { g_openChooser = chooser; }
bool ChooseSaveFile(HWND owner, char* path) { return g_saveChooser ? g_saveChooser(owner, path) : SaveDialog(owner, path); }
bool ChooseOpenFile(HWND owner, char* path) { return g_openChooser ? g_openChooser(owner, path) : OpenDialog(owner, path); }

void SetTodayProvider(TodayProvider provider) { g_todayProvider = provider; }

void TodayUtc(int& year, int& month, int& day)
{
    if (g_todayProvider) {
        g_todayProvider(year, month, day);
        return;
    }
    SYSTEMTIME now;
    // GetSystemTime gives UTC, not local time: at 22:00 on 10 March in a zone five hours behind
    // UTC, the day is 11.
    GetSystemTime(&now);
    year = now.wYear;
    month = now.wMonth;
    day = now.wDay;
}

void DiagnosticLine(const std::string& line) { std::cout << line << std::endl; }
void DiagnosticError(const std::string& line) { std::cerr << line << std::endl; }

// A directory of that name counts as existing too.
bool FileExists(const std::string& fileName) { return GetFileAttributesA(fileName.c_str()) != INVALID_FILE_ATTRIBUTES; }

namespace {

// A hidden file of the name would refuse the creation with normal attributes: make it normal.
void UnhideLeftover(const std::string& fileName)
{
    const DWORD attributes = GetFileAttributesA(fileName.c_str());
    // Read-only counts as well, because it blocks both CREATE_ALWAYS and DeleteFileA. Files with
    // neither attribute are left untouched.
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY)))
        SetFileAttributesA(fileName.c_str(), FILE_ATTRIBUTE_NORMAL);
}

// Which diagnostic lines a write gives: a script all of them, a parameter file none for its
// creation and write, a user's script all but the final "set as hidden" line.
enum class WriteLines { Script, Parameter, UserScript };

// Shared body of the three public writers; `lines` changes only what is reported, not what is
// done. False means that some step failed, and when only the hiding failed the written file stays
// on disk.
bool WriteAndHide(const std::string& fileName, const std::string& text, WriteLines lines)
{
    const bool parameterFile = lines == WriteLines::Parameter;
    UnhideLeftover(fileName);
    // Share mode 0 keeps other processes from opening the file until the handle is closed, so
    // every return below closes it first.
    HANDLE file = CreateFileA(fileName.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        if (!parameterFile)
            DiagnosticError("Error creating or opening file: " + std::to_string(GetLastError()));
        return false;
    }
    DWORD written = 0;
    // A short write counts as a failure even when the call succeeds: 4096 bytes written of 5000
    // gives false.
    if (!WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) || written != text.size()) {
        if (!parameterFile)
            DiagnosticError("Error writing to file: " + std::to_string(GetLastError()));
        CloseHandle(file);
        return false;
    }
    if (!parameterFile)
        DiagnosticLine("Successfully wrote " + std::to_string(written) + " bytes to " + fileName);
    const DWORD attributes = GetFileAttributesA(fileName.c_str());
    // Failures from here on are reported for parameter files too, unlike those of creation and
    // writing.
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        DiagnosticError("Error getting file attributes: " + std::to_string(GetLastError()));
        CloseHandle(file);
        return false;
    }
    // The hidden bit is added to the attributes just read, so others such as the archive bit
    // survive.
    if (!SetFileAttributesA(fileName.c_str(), attributes | FILE_ATTRIBUTE_HIDDEN)) {
        DiagnosticError("Error setting hidden attribute: " + std::to_string(GetLastError()));
        CloseHandle(file);
        return false;
    }
    if (lines != WriteLines::UserScript)
        DiagnosticLine("File '" + fileName + "' successfully set as hidden.");
    CloseHandle(file);
    return true;
}

} // namespace

bool WriteHiddenFile(const std::string& fileName, const std::string& text)
{
    return WriteAndHide(fileName, text, WriteLines::Script);
}

bool WriteHiddenParameterFile(const std::string& fileName, const std::string& text)
{
    return WriteAndHide(fileName, text, WriteLines::Parameter);
}

bool WriteHiddenUserScript(const std::string& fileName, const std::string& text)
{
    return WriteAndHide(fileName, text, WriteLines::UserScript);
}

void DeleteQueryFile(const std::string& fileName)
{
    if (DeleteFileA(fileName.c_str()))
        DiagnosticLine("File deleted successfully.");
    else
        DiagnosticError("Failed to delete file. Error code: " + std::to_string(GetLastError()));
}

void RemoveIfPresent(const std::string& fileName)
{
    if (!FileExists(fileName))
        return;
    // Needed before the deletion, since DeleteFileA refuses a read-only file.
    UnhideLeftover(fileName);
    DeleteQueryFile(fileName);
}

// Blocks until the command has ended, which is why the variables can be put back straight
// afterwards.
int RunQueryCommand(const std::string& commandLine)
{
    // The settings go into the environment for the run only; what was set before comes back.
    const auto variables = ScriptEnvironment(CurrentSettings());
    std::vector<std::string> previous;
    for (const auto& variable : variables) {
        const char* value = std::getenv(variable.first.c_str());
        // An unset variable is remembered as an empty string, and restoring an empty string
        // removes it again. `previous` stays index for index in step with `variables`.
        previous.push_back(value ? value : "");
        SetVariable(variable.first, variable.second);
    }
    // Flushes buffered C output first, so that it appears ahead of the child's own output.
    std::fflush(nullptr);
    const int status = std::system(commandLine.c_str());
    for (std::size_t k = 0; k < variables.size(); ++k)
        SetVariable(variables[k].first, previous[k]);
    return status;
}

bool ReadWholeFile(const std::string& fileName, std::string& text)
{
    std::FILE* file = std::fopen(fileName.c_str(), "rb");
    if (!file)
        return false;
    // Cleared only after a successful open, so a failed call leaves the caller's text as it was.
    text.clear();
    char buffer[65536];
    std::size_t count;
    // Appends by count, so null bytes are kept. A file of 150000 bytes arrives as 65536, 65536 and
    // 18928.
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        text.append(buffer, count);
    std::fclose(file);
    return true;
}

bool SaveResultText(HWND owner, const std::string& path, const std::string& text)
{
    if (text.empty()) {
        QuarnisMessageBox(owner, "There is no text to save.", "Save", MB_OK | MB_ICONINFORMATION);
        return false;
    }
    // "ceres.dat" is written as "ceres.dat.saving" in the same directory, so the final move is a
    // rename within one volume.
    const std::string temporary = path + ".saving";
    HANDLE file = CreateFileA(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const std::string message = "The file could not be created:\r\n" + path;
        QuarnisMessageBox(owner, message.c_str(), "Save", MB_OK | MB_ICONERROR);
        return false;
    }
    DWORD written = 0;
    const bool complete = WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
        written == text.size();
    // Must come before the move: the handle was opened without sharing, and Windows would refuse
    // to rename the file while it is open.
    CloseHandle(file);
    if (!complete || !MoveFileExA(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        // Only the temporary file is removed; the target has not been touched at this point.
        DeleteFileA(temporary.c_str());
        const std::string message = "The file could not be written; it was left as it was:\r\n" + path;
        QuarnisMessageBox(owner, message.c_str(), "Save", MB_OK | MB_ICONERROR);
        return false;
    }
    return true;
}

std::string DialogItemText(HWND dialog, int id)
{
    HWND control = GetDlgItem(dialog, id);
    if (!control)
        return std::string();
    const int length = GetWindowTextLengthA(control);
    // One character more than the length, for the terminator that GetWindowTextA writes.
    std::vector<char> buffer(static_cast<std::size_t>(length) + 1, '\0');
    const int read = GetWindowTextA(control, buffer.data(), length + 1);
    // Uses the count actually copied, since the length reported before may be larger than the
    // text.
    return std::string(buffer.data(), static_cast<std::size_t>(read > 0 ? read : 0));
}

void DrawFailureText(const std::string& text)
{
    if (!g_hMainWindow)
        return;
    HDC context = GetDC(g_hMainWindow);
    if (!context)
        return;
    TextOutA(context, 10, 15, text.c_str(), static_cast<int>(text.size()));
    // A context from GetDC must be released, on the same window it was taken from.
    ReleaseDC(g_hMainWindow, context);
}

HFONT ResultFont()
{
    // Created at the first call, and later calls return the same handle, so callers must not
    // delete it.
    static HFONT font = CreateFontA(16, 8, 0, 0, 300, FALSE, FALSE, FALSE, 0, 0, 0, 0, 32, "Arial");
    return font;
}
