// The work folders and their query files.
#include "WorkFolder.h"
#include "Diagnostics.h"
#include "DiskFile.h"
#include "Settings.h"
#include "Surroundings.h"
#include "WideText.h"
#include "WindowsText.h"

#include <cctype>

namespace {

// This copy's folder once made, and the handle that keeps it while the copy runs.
std::string g_ownFolder;
HANDLE g_ownFolderHandle = INVALID_HANDLE_VALUE;

std::string Lowered(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The path the handle's object is reached by, without the "\\?\" prefix; "" when unknown.
std::string FinalPath(HANDLE handle)
{
    wchar_t final[1024] = {};
    const DWORD length = GetFinalPathNameByHandleW(handle, final, ARRAYSIZE(final), FILE_NAME_NORMALIZED);
    if (length == 0 || length >= ARRAYSIZE(final))
        return std::string();
    const std::string path = Utf8OfWide(std::wstring(final, length));
    return path.compare(0, 4, "\\\\?\\") == 0 ? path.substr(4) : path;
}

// The path as GetFullPathName gives it; "" when it has none.
std::string FullPath(const std::string& path)
{
    wchar_t full[MAX_PATH] = {};
    const DWORD length = GetFullPathNameW(WideOfUtf8(path).c_str(), MAX_PATH, full, nullptr);
    return length > 0 && length < MAX_PATH ? Utf8OfWide(std::wstring(full, length)) : std::string();
}

// Opens what `path` itself is, with `access`, never what a link there names: a folder (`folder`)
// or a file that is no reparse point and is reached by its own name (its final path is its full
// path: Wine shows a Unix link as the file or folder it names, final path included, and would
// delete or change that one through it), and for a file the only name of its data (a hard link
// shares its data with a name that may lie outside). INVALID_HANDLE_VALUE for anything else, its
// error ERROR_ACCESS_DENIED when something of that name was left for being none of these.
HANDLE OpenOwnEntry(const std::string& path, bool folder, DWORD access, DWORD sharing)
{
    HANDLE handle = CreateFileW(WideOfUtf8(path).c_str(), access, sharing, nullptr, OPEN_EXISTING,
                                FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return handle;
    BY_HANDLE_FILE_INFORMATION information = {};
    const bool known = GetFileInformationByHandle(handle, &information);
    const bool isFolder = (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    const std::string final = FinalPath(handle);
    const std::string full = FullPath(path);
    // A folder whose final path the system cannot tell (some network drives) passes on its
    // attributes alone, as Windows marks a link to a folder as a reparse point; a file does not.
    const bool named = final.empty() || full.empty() ? folder : Lowered(final) == Lowered(full);
    const bool own = known && isFolder == folder && !(information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) &&
        (folder || information.nNumberOfLinks == 1) && named;
    if (own)
        return handle;
    CloseHandle(handle);
    SetLastError(ERROR_ACCESS_DENIED);
    return INVALID_HANDLE_VALUE;
}

// A folder itself, not a link to one (see OpenOwnEntry). With `kept`, its handle stays open
// there, without FILE_SHARE_DELETE: no other program removes or renames it meanwhile.
bool IsPlainFolder(const std::string& path, HANDLE* kept = nullptr)
{
    const DWORD sharing = FILE_SHARE_READ | FILE_SHARE_WRITE | (kept ? 0 : FILE_SHARE_DELETE);
    HANDLE handle = OpenOwnEntry(path, true, FILE_READ_ATTRIBUTES, sharing);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    if (kept)
        *kept = handle;
    else
        CloseHandle(handle);
    return true;
}

// Deletes the file or empty folder that `path` itself is (OpenOwnEntry), through the handle that
// was checked, so that no other name is reached: a file's hidden, read-only or system mark is
// taken off through it first. What OpenOwnEntry refuses is left. True when it is deleted.
bool DeleteOwnEntry(const std::string& path, bool folder)
{
    HANDLE handle = OpenOwnEntry(path, folder, DELETE | FILE_READ_ATTRIBUTES | FILE_WRITE_ATTRIBUTES,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    FILE_BASIC_INFO basic = {};
    if (!folder && GetFileInformationByHandleEx(handle, FileBasicInfo, &basic, sizeof basic) &&
        (basic.FileAttributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_SYSTEM))) {
        FILE_BASIC_INFO normal = {};
        normal.FileAttributes = FILE_ATTRIBUTE_NORMAL;
        SetFileInformationByHandle(handle, FileBasicInfo, &normal, sizeof normal);
    }
    FILE_DISPOSITION_INFO disposition = {};
    disposition.DeleteFile = TRUE;
    const bool marked = SetFileInformationByHandle(handle, FileDispositionInfo, &disposition, sizeof disposition);
    const DWORD error = GetLastError();
    CloseHandle(handle);
    SetLastError(marked ? ERROR_SUCCESS : error);
    return marked;
}

// Removes a folder with what is in it, each entry through DeleteOwnEntry: a link in it (a
// reparse point, or a file or folder reached by another name) is neither entered nor removed
// (Wine's DeleteFile and RemoveDirectory of a Unix link reach what it names), nor is a file with
// another name elsewhere; what is left keeps the folders that hold it.
void RemoveFolderTree(const std::string& folder, int depth)
{
    WIN32_FIND_DATAW found;
    HANDLE search = depth < 16 ? FindFirstFileW(WideOfUtf8(folder + "\\*").c_str(), &found) : INVALID_HANDLE_VALUE;
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::string name = Utf8OfWide(found.cFileName);
            if (name == "." || name == "..")
                continue;
            const std::string path = folder + "\\" + name;
            const DWORD attributes = found.dwFileAttributes;
            if (attributes & FILE_ATTRIBUTE_REPARSE_POINT)
                continue;
            if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
                if (IsPlainFolder(path))
                    RemoveFolderTree(path, depth + 1);
                continue;
            }
            DeleteOwnEntry(path, false);
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }
    DeleteOwnEntry(folder, true);
}

// The process id a copy's folder is named by ("1234" or "1234-2"); 0 for any other name.
DWORD CopyProcessId(const std::string& name)
{
    std::size_t digits = 0;
    while (digits < name.size() && digits < 10 && std::isdigit(static_cast<unsigned char>(name[digits])))
        ++digits;
    if (digits == 0 || name[0] == '0')
        return 0;
    if (digits < name.size()) {
        if (name[digits] != '-' || digits + 1 == name.size())
            return 0;
        for (std::size_t k = digits + 1; k < name.size(); ++k)
            if (!std::isdigit(static_cast<unsigned char>(name[k])))
                return 0;
    }
    const unsigned long long id = std::stoull(name.substr(0, digits));
    return id <= 0xFFFFFFFFull ? static_cast<DWORD>(id) : 0;
}

// True unless no process of that id runs (one this program may not look at counts as running).
bool ProcessRuns(DWORD id)
{
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id);
    if (!process)
        return GetLastError() != ERROR_INVALID_PARAMETER;
    DWORD code = 0;
    const bool runs = !GetExitCodeProcess(process, &code) || code == STILL_ACTIVE;
    CloseHandle(process);
    return runs;
}

// A folder that could not be made, and the system's error then.
struct FolderFailure {
    std::string folder;
    DWORD error = ERROR_SUCCESS;
};

// Makes the folder and the parents it lacks; true when it exists afterwards, else `failure` names
// the first folder that could not be made and why.
bool MakeFolders(const std::string& folder, FolderFailure& failure)
{
    if (IsFolder(folder))
        return true;
    const std::size_t slash = folder.find_last_of("\\/");
    if (slash != std::string::npos && slash > 2 && !MakeFolders(folder.substr(0, slash), failure))
        return false;
    if (CreateDirectoryW(WideOfUtf8(folder).c_str(), nullptr))
        return true;
    const DWORD error = GetLastError();
    if (IsFolder(folder))
        return true;
    failure = {folder, error};
    return false;
}

// A new folder of this copy in `folders`: the first name of this process's id that CreateDirectory
// makes anew (whatever stood in the way is left to RemoveStaleWorkFolders), kept open; else
// `failure` names the folder and why.
bool MakeOwnFolder(const std::string& folders, FolderFailure& failure)
{
    const std::string id = std::to_string(GetCurrentProcessId());
    for (int attempt = 1; attempt <= 100; ++attempt) {
        const std::string folder = folders + "\\" + id + (attempt > 1 ? "-" + std::to_string(attempt) : "");
        if (!CreateDirectoryW(WideOfUtf8(folder).c_str(), nullptr)) {
            const DWORD error = GetLastError();
            if (error == ERROR_ALREADY_EXISTS)
                continue;
            failure = {folder, error};
            return false;
        }
        HANDLE handle = INVALID_HANDLE_VALUE;
        if (!IsPlainFolder(folder, &handle)) {
            failure = {folder, GetLastError()};
            return false;
        }
        g_ownFolder = folder;
        g_ownFolderHandle = handle;
        return true;
    }
    failure = {folders + "\\" + id, ERROR_ALREADY_EXISTS};
    return false;
}

// Why a folder could not be made, as a sentence: something of its name in the way, or the
// system's own words for the error, and its number.
std::string FolderFailureReason(const FolderFailure& failure)
{
    if (failure.error == ERROR_ALREADY_EXISTS || failure.error == ERROR_FILE_EXISTS)
        return "A file or link of that name stands in the way of the folder " + failure.folder + ".";
    wchar_t* words = nullptr;
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                            FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, failure.error, 0, reinterpret_cast<wchar_t*>(&words), 0, nullptr);
    std::string said = length && words ? Utf8OfWide(std::wstring(words, length)) : std::string();
    if (words)
        LocalFree(words);
    while (!said.empty() && (said.back() == '\r' || said.back() == '\n' || said.back() == ' ' || said.back() == '.'))
        said.pop_back();
    const std::string code = "error " + std::to_string(failure.error);
    return "Windows could not make the folder " + failure.folder + ": " + (said.empty() ? code : said + " (" + code + ")") +
        ".";
}

} // namespace

std::string WorkFolders()
{
    std::string base = EnvironmentText("LOCALAPPDATA");
    if (base.empty())
        base = EnvironmentText("APPDATA");
    if (base.empty())
        base = TemporaryFolderUtf8();
    while (!base.empty() && (base.back() == '\\' || base.back() == '/'))
        base.pop_back();
    return base + "\\Quarnis\\work";
}

std::string WorkFolder()
{
    return g_ownFolder.empty() ? WorkFolders() + "\\" + std::to_string(GetCurrentProcessId()) : g_ownFolder;
}

std::string WorkFile(const std::string& fileName) { return WorkFolder() + "\\" + fileName; }

bool IsFolder(const std::string& path)
{
    const DWORD attributes = GetFileAttributesW(WideOfUtf8(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool PrepareWorkFolder(HWND owner)
{
    const std::string folders = WorkFolders();
    const bool inFolders = Lowered(g_ownFolder).rfind(Lowered(folders) + "\\", 0) == 0;
    if (!g_ownFolder.empty() && inFolders && IsPlainFolder(g_ownFolder))
        return true;
    // Made again when it went missing, or when the folders' place changed (its environment
    // variable), under a new name.
    RemoveOwnWorkFolder();
    FolderFailure failure;
    if (MakeFolders(folders, failure) && MakeOwnFolder(folders, failure))
        return true;
    if (!owner)
        return false;
    const std::string message = "Quarnis could not create its work folder:\r\n" + WorkFolder() + "\r\n\r\n" +
        FolderFailureReason(failure) + " Nothing was searched.";
    QuarnisMessageBox(owner, message.c_str(), "Error", MB_OK | MB_ICONERROR);
    return false;
}

void RemoveStaleWorkFolders()
{
    const std::string folders = WorkFolders();
    if (!IsPlainFolder(folders))
        return;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(WideOfUtf8(folders + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        const std::string name = Utf8OfWide(found.cFileName);
        const DWORD id = CopyProcessId(name);
        const std::string path = folders + "\\" + name;
        // A folder named by this process's id that is not this copy's was left by an ended copy.
        if (id == 0 || !(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || Lowered(path) == Lowered(g_ownFolder) ||
            (id != GetCurrentProcessId() && ProcessRuns(id)))
            continue;
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) && IsPlainFolder(path))
            RemoveFolderTree(path, 0);
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

void RemoveOwnWorkFolder()
{
    if (g_ownFolderHandle != INVALID_HANDLE_VALUE)
        CloseHandle(g_ownFolderHandle);
    g_ownFolderHandle = INVALID_HANDLE_VALUE;
    if (!g_ownFolder.empty() && IsPlainFolder(g_ownFolder))
        RemoveFolderTree(g_ownFolder, 0);
    g_ownFolder.clear();
}

bool QueryFileExists(const std::string& fileName)
{
    return GetFileAttributesW(WideOfUtf8(WorkFile(fileName)).c_str()) != INVALID_FILE_ATTRIBUTES;
}

AnswerRead ReadQueryFile(const std::string& fileName, std::string& text, std::string* problem, std::size_t limit)
{
    return ReadAnswerFile(WorkFile(fileName), text, limit, problem);
}

namespace {

// A hidden file of the name would refuse the creation with normal attributes: make it normal.
void UnhideLeftover(const std::string& fileName)
{
    const std::wstring wide = WideOfUtf8(fileName);
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY)))
        SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_NORMAL);
}

// Which failures a write prints on standard error: a script's all of them, a parameter file's
// none for its creation and write (its caller says what failed). A write that succeeds prints
// nothing: what a user needs is the answer, not the files made for it.
enum class WriteLines { Script, Parameter };

bool WriteAndHide(const std::string& fileName, const std::string& text, WriteLines lines)
{
    const bool parameterFile = lines == WriteLines::Parameter;
    const std::string path = WorkFile(fileName);
    UnhideLeftover(path);
    const std::wstring widePath = WideOfUtf8(path);
    HANDLE file = CreateFileW(widePath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        if (!parameterFile)
            DiagnosticError("Error creating or opening file: " + std::to_string(GetLastError()));
        return false;
    }
    DWORD written = 0;
    if (!WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) || written != text.size()) {
        if (!parameterFile)
            DiagnosticError("Error writing to file: " + std::to_string(GetLastError()));
        CloseHandle(file);
        return false;
    }
    const DWORD attributes = GetFileAttributesW(widePath.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        DiagnosticError("Error getting file attributes: " + std::to_string(GetLastError()));
        CloseHandle(file);
        return false;
    }
    if (!SetFileAttributesW(widePath.c_str(), attributes | FILE_ATTRIBUTE_HIDDEN)) {
        DiagnosticError("Error setting hidden attribute: " + std::to_string(GetLastError()));
        CloseHandle(file);
        return false;
    }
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

void DeleteQueryFile(const std::string& fileName)
{
    if (!DeleteOwnEntry(WorkFile(fileName), false))
        DiagnosticError("Failed to delete file. Error code: " + std::to_string(GetLastError()));
}

void RemoveIfPresent(const std::string& fileName)
{
    if (QueryFileExists(fileName))
        DeleteQueryFile(fileName);
}

bool ReadWholeFile(const std::string& fileName, std::string& text)
{
    std::string reason;
    return ReadDiskFile(fileName.c_str(), kLargestAnswerBytes, text, reason) == DiskRead::Read;
}
