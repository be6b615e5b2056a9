// The work folder and its query files.
#include "WorkFolder.h"
#include "Diagnostics.h"
#include "Settings.h"
#include "Surroundings.h"

std::string WorkFolder()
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

std::string WorkFile(const std::string& fileName) { return WorkFolder() + "\\" + fileName; }

bool IsFolder(const std::string& path)
{
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

namespace {

// Makes a folder and the parents it lacks; true when it exists afterwards.
bool MakeFolders(const std::string& folder)
{
    if (IsFolder(folder))
        return true;
    const std::size_t slash = folder.find_last_of("\\/");
    if (slash != std::string::npos && slash > 2 && !MakeFolders(folder.substr(0, slash)))
        return false;
    return CreateDirectoryA(folder.c_str(), nullptr) || IsFolder(folder);
}

} // namespace

bool PrepareWorkFolder(HWND owner)
{
    const std::string folder = WorkFolder();
    if (MakeFolders(folder))
        return true;
    const std::string message = "Quarnis could not create its work folder:\r\n" + folder +
        "\r\n\r\nA file of that name, or a folder that cannot be written, stands in the way. Nothing was "
        "searched.";
    QuarnisMessageBox(owner, message.c_str(), "Error", MB_OK | MB_ICONERROR);
    return false;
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
