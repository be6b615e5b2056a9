// File > Open Python+Astroquery File.
#include "UserScript.h"
#include "Diagnostics.h"
#include "ModalToProgram.h"
#include "QueryScripts.h"
#include "ScriptErrorStream.h"
#include "ScriptRunner.h"
#include "Settings.h"
#include "Surroundings.h"
#include "UserScriptText.h"
#include "WideText.h"
#include "WorkFolder.h"

#include <cctype>
#include <string>
#include <vector>

namespace {

// The file a handle names: its volume's serial number and its index there (zero: not known).
struct FileIdentity {
    DWORD volume = 0;
    unsigned long long index = 0;
};

FileIdentity IdentityOf(const std::wstring& path)
{
    FileIdentity identity;
    HANDLE file = CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return identity;
    BY_HANDLE_FILE_INFORMATION information = {};
    if (GetFileInformationByHandle(file, &information) && !(information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        identity.volume = information.dwVolumeSerialNumber;
        identity.index = (static_cast<unsigned long long>(information.nFileIndexHigh) << 32) | information.nFileIndexLow;
    }
    CloseHandle(file);
    return identity;
}

// A path as Python wrote it in UTF-8, as Windows opens it: a full path with a drive ("C:\..." or
// "C:/..."); a relative one (Python before 3.9 names the script as its command line does) in the
// folder the script started in; or, under Wine, where Debian's python3 runs the script, a Unix
// path turned into the Windows path of that file. Empty when it is none of these: a share's or a
// device's name is never opened.
std::wstring OpenablePath(const std::string& path, const std::string& startFolder)
{
    if (path.empty() || path[0] == '\\')
        return std::wstring();
    const bool drive = path.size() > 1 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':';
    if (drive)
        return path.size() > 2 && (path[2] == '\\' || path[2] == '/') ? WideOfUtf8(path) : std::wstring();
    if (path[0] != '/')
        return WideOfUtf8(startFolder + "\\" + path);
    using DosName = WCHAR*(CDECL*)(const char* unixName);
    const auto dosName = reinterpret_cast<DosName>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_dos_file_name")));
    WCHAR* name = dosName ? dosName(path.c_str()) : nullptr;
    if (!name)
        return std::wstring();
    const std::wstring windows = name;
    HeapFree(GetProcessHeap(), 0, name);
    return windows;
}

// How the error stream names the copy of the user's script: any path that opens the very file
// the copy is (whatever its case, separators or short 8.3 names), put as the user's file.
// Asked while the copy is still there.
CopyNaming CopyNamedAsUsersFile(const std::string& copyName, const char* usersFile)
{
    const FileIdentity copy = IdentityOf(WideOfUtf8(WorkFile(copyName)));
    const auto namesCopy = [copy](const std::string& path) {
        if (copy.index == 0)
            return false;
        const std::wstring openable = OpenablePath(path, WorkFolder());
        if (openable.empty())
            return false;
        const FileIdentity named = IdentityOf(openable);
        return named.volume == copy.volume && named.index == copy.index;
    };
    return {copyName, namesCopy, usersFile};
}

} // namespace

int OpenPythonFile(HWND window)
{
    // Asked for behind a box or a file dialog: no dialog opens over it, and nothing is said.
    if (!FileDialogMayOpen() || RefuseWhileQueryRuns(window))
        return 1;
    // The run is in progress from here to its last box: closing Quarnis meanwhile ends it first.
    const ScriptRunScope run(nullptr, "");
    const FileChoice chosen = ChooseOpenFile(window);
    // A path the dialog gave that Windows cannot take was named in its own box.
    if (chosen.end == FileChoiceEnd::Cancelled)
        QuarnisMessageBox(window, "No file selected.", "Open File", MB_OK);
    if (!chosen)
        return 1;
    const char* fileName = chosen.path.c_str();
    // Read only when it is a disk file (a device name, "com1", would wait for ever for a byte) of
    // at most kLargestUserScriptBytes, refused by its size unread: the window keeps answering.
    std::string message;
    const std::string script = ReadUserScript(fileName, message);
    if (!message.empty()) {
        DiagnosticError("Error: Could not use the file " + std::string(fileName));
        QuarnisTextMessageBox(window, message, "Error", MB_OK);
        return 1;
    }
    // The settings name the Python that runs it; a script of the user's own receives none of the
    // service settings.
    ServiceSettings settings;
    if (!SettingsForQuery(window, settings) || !PrepareWorkFolder(window) ||
        !WriteHiddenFile("mpc-fetch.py", script))
        return 1;
    // Every end is told: a script ended at the deadline or by Cancel, and one that ended by
    // itself, with its exit status and, when that is not 0, the last lines of its error stream.
    int status = 0;
    bool ended = false;
    bool cancelled = false;
    ErrorStreamTail errors;
    const bool ran = RunPythonScript(window, {ScriptService::None, settings, ""}, {"mpc-fetch.py"}, status, &ended,
                                     &cancelled, nullptr, nullptr, &errors);
    // The lines are read while the copy is there, so that a traceback naming it names the user's file.
    const unsigned code = static_cast<unsigned>(status);
    std::vector<std::string> errorLines;
    if (ran && !ended && !cancelled && code != 0) {
        const CopyNaming naming = CopyNamedAsUsersFile("mpc-fetch.py", fileName);
        errorLines = LastErrorStreamLines(errors, kErrorStreamLinesShown, kErrorStreamLineWidth, &naming);
    }
    DeleteQueryFile("mpc-fetch.py");
    // A close asked while the script ran (one still waiting too) ends the run without a word.
    if (!ran || CloseAskedBeforeTheEnd())
        return 0;
    if (ended) {
        QuarnisMessageBox(window, UserScriptTimedOutMessage(QueryDeadline()).c_str(), "Open File", MB_OK | MB_ICONERROR);
    } else if (cancelled) {
        QuarnisMessageBox(window, UserScriptCancelledMessage().c_str(), "Open File", MB_OK | MB_ICONINFORMATION);
    } else {
        if (code != 0)
            DiagnosticError("The user's script ended with exit status " + std::to_string(code));
        // The lines are text in UTF-8: shown as their characters.
        QuarnisTextMessageBox(window, UserScriptEndedMessage(code, errorLines), "Open File",
                              MB_OK | (code == 0 ? MB_ICONINFORMATION : MB_ICONERROR));
    }
    return 0;
}
