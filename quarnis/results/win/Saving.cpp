// Saving a result text.
#include "Saving.h"
#include "DiskFile.h"
#include "ResultWindow.h"
#include "ScriptRunner.h"
#include "Surroundings.h"
#include "WideText.h"
#include "WindowsText.h"
#include "WorkFolder.h"

namespace {

// The path of the last result file saved (UTF-8), offered again at the next save.
std::string g_lastSavedPath;

// The message of a save that failed: a file (or folder) of that name that was there before is
// kept as it was (on a read-only disk, say), and the message says so.
std::string FailedSaveMessage(const std::string& path, bool existed)
{
    return existed ? "The file could not be written; it was left as it was:\r\n" + path
                   : "The file could not be created:\r\n" + path;
}

// The name the file system keeps for the file at path: a short 8.3 name ("ABCD~45T.DAT") of a
// file with a long name gives that long name; path itself when it has none.
std::string LongName(const std::string& path)
{
    wchar_t name[MAX_PATH] = {};
    const DWORD length = GetLongPathNameW(WideOfUtf8(path).c_str(), name, MAX_PATH);
    return length > 0 && length < MAX_PATH ? Utf8OfWide(std::wstring(name, length)) : path;
}

} // namespace

bool SaveResultText(HWND owner, const std::string& path, const std::string& text)
{
    if (text.empty()) {
        QuarnisMessageBox(owner, "There is no text to save.", "Save", MB_OK | MB_ICONINFORMATION);
        return false;
    }
    // A temporary file of a name that did not exist before (GetTempFileNameW creates it), in the
    // target's folder so that the replacement is a rename on one volume.
    // A file marked read-only is kept: the replacement below would not fail on every system
    // (Wine's MoveFileEx replaces it), so the mark is checked here.
    const std::wstring widePath = WideOfUtf8(path);
    const DWORD attributes = GetFileAttributesW(widePath.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) {
        const std::string message = "The file is marked read-only and was left as it was:\r\n" + path +
            "\r\n\r\nSave under another name, or clear the file's read-only mark first.";
        QuarnisMessageBox(owner, message.c_str(), "Save", MB_OK | MB_ICONERROR);
        return false;
    }
    const std::size_t slash = path.find_last_of("\\/");
    const std::wstring folder = WideOfUtf8(slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1));
    wchar_t temporary[MAX_PATH] = {};
    HANDLE file = INVALID_HANDLE_VALUE;
    // The folder leaves room for the temporary name ("qrnXXXX.tmp"): past it Wine's
    // GetTempFileName makes a file of a cut name that could not be found again to remove.
    if (folder.size() <= MAX_PATH - 14 && GetTempFileNameW(folder.c_str(), L"qrn", 0, temporary))
        file = CreateFileW(temporary, GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE && !IsDiskFile(file)) {
        CloseHandle(file);
        file = INVALID_HANDLE_VALUE;
    }
    if (file == INVALID_HANDLE_VALUE) {
        if (temporary[0])
            DeleteFileW(temporary);
        const std::string message = FailedSaveMessage(path, attributes != INVALID_FILE_ATTRIBUTES);
        QuarnisMessageBox(owner, message.c_str(), "Save", MB_OK | MB_ICONERROR);
        return false;
    }
    DWORD written = 0;
    const bool complete = WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
        written == text.size();
    CloseHandle(file);
    if (!complete || !MoveFileExW(temporary, widePath.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        DeleteFileW(temporary);
        const std::string message = FailedSaveMessage(path, attributes != INVALID_FILE_ATTRIBUTES);
        QuarnisMessageBox(owner, message.c_str(), "Save", MB_OK | MB_ICONERROR);
        return false;
    }
    const std::string saved = LongName(path);
    SetLastSavedFileName(saved.c_str());
    const std::string message = "Saved as:\r\n" + saved;
    QuarnisMessageBox(owner, message.c_str(), "Save", MB_OK | MB_ICONINFORMATION);
    return true;
}

std::string NothingToSaveMessage(SavedResult kind, bool queryRuns)
{
    const bool elements = kind == SavedResult::Elements;
    const std::string what = elements ? "orbital elements"
        : kind == SavedResult::Observations ? "observation list"
                                            : "ephemeris";
    if (queryRuns)
        return "The " + what + (elements ? " are" : " is") + " not ready to save: a query is still running.\r\n\r\n" +
            (elements ? "Save them once they show." : "Save it once it shows.");
    return (elements ? "There are no " : "There is no ") + what + " to save.";
}

void SaveResultAs(HWND owner, SavedResult kind, const std::string& text)
{
    // Only a whole answer is saved: the text of a window being filled is a part of its list.
    if (!ResultShown(owner)) {
        QuarnisMessageBox(owner, NothingToSaveMessage(kind, RunInProgress()).c_str(), "Save",
                          MB_OK | MB_ICONINFORMATION);
        return;
    }
    // Named from the object of the window saved, never from what another window or a later query
    // holds.
    const std::string& object = ResultObjectOf(owner);
    // The folder of the last save is proposed again only while it exists.
    std::string last = g_lastSavedPath;
    const std::size_t slash = last.find_last_of("\\/");
    if (slash == std::string::npos || !IsFolder(last.substr(0, slash)))
        last.clear();
    const FileChoice chosen = ChooseSaveFile(owner, ProposedSavePath(last, DocumentsFolder(), object, kind));
    if (!chosen)
        return;
    SetLastSavedFileName(chosen.path.c_str());
    SaveResultText(owner, chosen.path, text);
}

void SetLastSavedFileName(const char* path)
{
    g_lastSavedPath = path ? path : "";
}
