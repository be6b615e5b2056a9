// The work folders and their query files.
#include "WorkFolder.h"
#include "Diagnostics.h"
#include "Settings.h"
#include "Surroundings.h"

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
    char final[1024] = {};
    const DWORD length = GetFinalPathNameByHandleA(handle, final, sizeof final, FILE_NAME_NORMALIZED);
    if (length == 0 || length >= sizeof final)
        return std::string();
    std::string path(final, length);
    return path.compare(0, 4, "\\\\?\\") == 0 ? path.substr(4) : path;
}

// A folder itself, not a link to one: opened without following a link, a folder that is no
// reparse point and that is reached by its own name (Wine shows a Unix link as a folder of another
// final path).
bool IsPlainFolder(const std::string& path, HANDLE* kept = nullptr)
{
    // Opened without FILE_SHARE_DELETE when kept: no other program removes or renames it meanwhile.
    const DWORD sharing = FILE_SHARE_READ | FILE_SHARE_WRITE | (kept ? 0 : FILE_SHARE_DELETE);
    HANDLE handle = CreateFileA(path.c_str(), FILE_READ_ATTRIBUTES, sharing, nullptr, OPEN_EXISTING,
                                FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    BY_HANDLE_FILE_INFORMATION information = {};
    bool plain = GetFileInformationByHandle(handle, &information) &&
        (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
        !(information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT);
    if (plain) {
        char full[MAX_PATH] = {};
        const DWORD length = GetFullPathNameA(path.c_str(), MAX_PATH, full, nullptr);
        const std::string final = FinalPath(handle);
        if (!final.empty() && length > 0 && length < MAX_PATH)
            plain = Lowered(final) == Lowered(std::string(full, length));
    }
    if (plain && kept)
        *kept = handle;
    else
        CloseHandle(handle);
    return plain;
}

// Removes a folder with what is in it. A link in it (a reparse point, or a folder that is not
// plain) is neither entered nor removed (Wine's RemoveDirectory of a link reaches the folder it
// names), and keeps the folders that hold it; a file's hidden or read-only mark is taken off first.
void RemoveFolderTree(const std::string& folder, int depth)
{
    WIN32_FIND_DATAA found;
    HANDLE search = depth < 16 ? FindFirstFileA((folder + "\\*").c_str(), &found) : INVALID_HANDLE_VALUE;
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::string name = found.cFileName;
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
            if (attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY))
                SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
            DeleteFileA(path.c_str());
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
    RemoveDirectoryA(folder.c_str());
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

// Makes the folder and the parents it lacks; true when it exists afterwards.
bool MakeFolders(const std::string& folder)
{
    if (IsFolder(folder))
        return true;
    const std::size_t slash = folder.find_last_of("\\/");
    if (slash != std::string::npos && slash > 2 && !MakeFolders(folder.substr(0, slash)))
        return false;
    return CreateDirectoryA(folder.c_str(), nullptr) || IsFolder(folder);
}

// A new folder of this copy in `folders`: the first name of this process's id that CreateDirectory
// makes anew (whatever stood in the way is left to RemoveStaleWorkFolders), kept open.
bool MakeOwnFolder(const std::string& folders)
{
    const std::string id = std::to_string(GetCurrentProcessId());
    for (int attempt = 1; attempt <= 100; ++attempt) {
        const std::string folder = folders + "\\" + id + (attempt > 1 ? "-" + std::to_string(attempt) : "");
        if (!CreateDirectoryA(folder.c_str(), nullptr)) {
            if (GetLastError() == ERROR_ALREADY_EXISTS)
                continue;
            return false;
        }
        HANDLE handle = INVALID_HANDLE_VALUE;
        if (!IsPlainFolder(folder, &handle))
            return false;
        g_ownFolder = folder;
        g_ownFolderHandle = handle;
        return true;
    }
    return false;
}

} // namespace

std::string WorkFolders()
{
    std::string base = EnvironmentText("LOCALAPPDATA");
    if (base.empty())
        base = EnvironmentText("APPDATA");
    if (base.empty()) {
        char temporary[MAX_PATH] = {};
        const DWORD length = GetTempPathA(MAX_PATH, temporary);
        base = std::string(temporary, length > 0 && length < MAX_PATH ? length : 0);
    }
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
    const DWORD attributes = GetFileAttributesA(path.c_str());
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
    if (MakeFolders(folders) && MakeOwnFolder(folders))
        return true;
    if (!owner)
        return false;
    const std::string message = "Quarnis could not create its work folder:\r\n" + WorkFolder() +
        "\r\n\r\nA file of that name, or a folder that cannot be written, stands in the way. Nothing was "
        "searched.";
    QuarnisMessageBox(owner, message.c_str(), "Error", MB_OK | MB_ICONERROR);
    return false;
}

void RemoveStaleWorkFolders()
{
    const std::string folders = WorkFolders();
    if (!IsPlainFolder(folders))
        return;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folders + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        const std::string name = found.cFileName;
        const DWORD id = CopyProcessId(name);
        const std::string path = folders + "\\" + name;
        // A folder named by this process's id that is not this copy's was left by an ended copy.
        if (id == 0 || !(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || Lowered(path) == Lowered(g_ownFolder) ||
            (id != GetCurrentProcessId() && ProcessRuns(id)))
            continue;
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) && IsPlainFolder(path))
            RemoveFolderTree(path, 0);
    } while (FindNextFileA(search, &found));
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
    return GetFileAttributesA(WorkFile(fileName).c_str()) != INVALID_FILE_ATTRIBUTES;
}

AnswerRead ReadQueryFile(const std::string& fileName, std::string& text)
{
    return ReadAnswerFile(WorkFile(fileName), text);
}

namespace {

// A hidden file of the name would refuse the creation with normal attributes: make it normal.
void UnhideLeftover(const std::string& fileName)
{
    const DWORD attributes = GetFileAttributesA(fileName.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY)))
        SetFileAttributesA(fileName.c_str(), FILE_ATTRIBUTE_NORMAL);
}

// Which diagnostic lines a write gives: a script all of them, a parameter file none for its
// creation and write, a user's script all but the final "set as hidden" line.
enum class WriteLines { Script, Parameter, UserScript };

bool WriteAndHide(const std::string& fileName, const std::string& text, WriteLines lines)
{
    const bool parameterFile = lines == WriteLines::Parameter;
    const std::string path = WorkFile(fileName);
    UnhideLeftover(path);
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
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
    if (!parameterFile)
        DiagnosticLine("Successfully wrote " + std::to_string(written) + " bytes to " + fileName);
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        DiagnosticError("Error getting file attributes: " + std::to_string(GetLastError()));
        CloseHandle(file);
        return false;
    }
    if (!SetFileAttributesA(path.c_str(), attributes | FILE_ATTRIBUTE_HIDDEN)) {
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
    if (DeleteFileA(WorkFile(fileName).c_str()))
        DiagnosticLine("File deleted successfully.");
    else
        DiagnosticError("Failed to delete file. Error code: " + std::to_string(GetLastError()));
}

void RemoveIfPresent(const std::string& fileName)
{
    if (!QueryFileExists(fileName))
        return;
    UnhideLeftover(WorkFile(fileName));
    DeleteQueryFile(fileName);
}

bool ReadWholeFile(const std::string& fileName, std::string& text)
{
    return ReadAnswerFile(fileName, text) == AnswerRead::Read;
}
