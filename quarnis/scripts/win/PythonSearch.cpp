// The python setting and the search of the PATH.
#include "PythonSearch.h"
#include "PythonCommand.h"
#include "QueryScripts.h"
#include "Surroundings.h"
#include "WideText.h"
#include "WorkFolder.h"

namespace {

bool IsProgramFile(const std::string& path)
{
    const DWORD attributes = GetFileAttributesW(WideOfUtf8(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::string CurrentFolder()
{
    wchar_t folder[MAX_PATH] = {};
    const DWORD length = GetCurrentDirectoryW(MAX_PATH, folder);
    return Utf8OfWide(std::wstring(folder, length > 0 && length < MAX_PATH ? length : 0));
}

std::string ProgramFolder()
{
    wchar_t program[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameW(nullptr, program, MAX_PATH);
    const std::string path = Utf8OfWide(std::wstring(program, length > 0 && length < MAX_PATH ? length : 0));
    const std::size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// The path as the system resolves it: GetFullPathName (".", "..", doubled separators, trailing
// dots and blanks), then the long form of what exists (short 8.3 names).
std::string CanonicalPath(const std::string& path)
{
    if (path.empty())
        return std::string();
    wchar_t full[MAX_PATH] = {};
    const DWORD length = GetFullPathNameW(WideOfUtf8(path).c_str(), MAX_PATH, full, nullptr);
    if (length == 0 || length >= MAX_PATH)
        return std::string();
    wchar_t longer[MAX_PATH] = {};
    const DWORD longLength = GetLongPathNameW(full, longer, MAX_PATH);
    return Utf8OfWide(longLength > 0 && longLength < MAX_PATH ? std::wstring(longer, longLength)
                                                              : std::wstring(full, length));
}

} // namespace

ForbiddenFolders ForbiddenPythonFolders()
{
    ForbiddenFolders forbidden;
    forbidden.folders = {CurrentFolder(), ProgramFolder()};
    const std::vector<std::string>& dialogFolders = FileDialogFolders();
    forbidden.folders.insert(forbidden.folders.end(), dialogFolders.begin(), dialogFolders.end());
    forbidden.trees = {WorkFolders(), WorkFolder()};
    return forbidden;
}

std::string SettingPython(HWND owner, const ServiceSettings& settings, bool& refused)
{
    refused = false;
    if (settings.python.empty())
        return std::string();
    refused = true;
    if (!IsFullWindowsPath(settings.python)) {
        QuarnisMessageBox(owner, PythonSettingMessage().c_str(), "Error", MB_OK | MB_ICONERROR);
        return std::string();
    }
    // Checked as the system will read it ("python.bat." names python.bat).
    const std::string program = CanonicalPath(settings.python);
    if (!NamesProgramFile(program)) {
        QuarnisMessageBox(owner, PythonNotProgramMessage().c_str(), "Error", MB_OK | MB_ICONERROR);
        return std::string();
    }
    refused = false;
    return program;
}

namespace {

// The folder's identity from an open handle of it: what GetFinalPathNameByHandle resolves it to
// (without its "\\?\" prefix), its volume serial number and file index.
FolderIdentity IdentifyFolder(const std::string& folder)
{
    FolderIdentity identity;
    HANDLE handle = CreateFileW(WideOfUtf8(folder).c_str(), FILE_READ_ATTRIBUTES,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return identity;
    BY_HANDLE_FILE_INFORMATION information = {};
    if (GetFileInformationByHandle(handle, &information) &&
        (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        identity.known = true;
        identity.volume = information.dwVolumeSerialNumber;
        identity.index = (static_cast<unsigned long long>(information.nFileIndexHigh) << 32) | information.nFileIndexLow;
        wchar_t final[1024] = {};
        const DWORD length = GetFinalPathNameByHandleW(handle, final, ARRAYSIZE(final), FILE_NAME_NORMALIZED);
        if (length > 0 && length < ARRAYSIZE(final)) {
            identity.finalPath = Utf8OfWide(std::wstring(final, length));
            if (identity.finalPath.compare(0, 8, "\\\\?\\UNC\\") == 0)
                identity.finalPath = "\\\\" + identity.finalPath.substr(8);
            else if (identity.finalPath.compare(0, 4, "\\\\?\\") == 0)
                identity.finalPath = identity.finalPath.substr(4);
        }
    }
    CloseHandle(handle);
    return identity;
}

// The folders in a folder, but for reparse points (a link or junction on Windows). Under Wine a
// Unix link to a folder is no reparse point and is listed: it cannot be told there from a folder
// that a drive letter names (both have another final path than their name), and a folder it
// leads to is only kept from the PATH search as well.
std::vector<std::string> Subfolders(const std::string& folder)
{
    std::vector<std::string> folders;
    if (folder.empty())
        return folders;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(WideOfUtf8(folder + (folder.back() == '\\' ? "*" : "\\*")).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return folders;
    do {
        const std::string name = Utf8OfWide(found.cFileName);
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && !(found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) &&
            name != "." && name != "..")
            folders.push_back(folder + (folder.back() == '\\' ? "" : "\\") + name);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return folders;
}

} // namespace

std::vector<std::string> PythonsOnPath(const std::string& pathVariable, const ForbiddenFolders& forbidden)
{
    return FindPythonsOnPath(pathVariable, forbidden.folders, forbidden.trees, CanonicalPath, IdentifyFolder,
                             Subfolders, IsProgramFile);
}

std::string PythonOnPath(const std::string& pathVariable)
{
    const std::vector<std::string> found = PythonsOnPath(pathVariable, ForbiddenPythonFolders());
    return found.empty() ? std::string() : found.front();
}
