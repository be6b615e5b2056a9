// The one way both programs choose a file.
#include "FileChoice.h"

#include <shlobj.h>

#include <algorithm>
#include <vector>

#include "FileNameGuard.h"
#include "ModalToProgram.h"
#include "WideText.h"
#include "WindowsText.h"

namespace {

SystemFileDialog g_replacement = nullptr;

// comdlg32 from the system folder, loaded once, when first wanted.
HMODULE FileDialogLibrary()
{
    static HMODULE library = LoadLibraryExW(L"comdlg32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    return library;
}

typedef BOOL(WINAPI* DialogFunction)(OPENFILENAMEW*);
typedef DWORD(WINAPI* ErrorFunction)();

FARPROC LibraryFunction(const char* name)
{
    HMODULE library = FileDialogLibrary();
    return library ? GetProcAddress(library, name) : nullptr;
}

// Why the system's dialog gave nothing, when it failed rather than being cancelled: its error
// code (CommDlgExtendedError), 0 when the user cancelled.
DWORD SystemDialogError()
{
    const auto call = reinterpret_cast<ErrorFunction>(reinterpret_cast<void*>(LibraryFunction("CommDlgExtendedError")));
    return call ? call() : 0;
}

// The filter's pairs as the dialog takes them: each text ended by a NUL, the list by a second.
std::wstring WideFilter(const std::string& filter)
{
    std::wstring wide;
    for (std::size_t from = 0; from < filter.size();) {
        std::size_t end = filter.find('|', from);
        if (end == std::string::npos)
            end = filter.size();
        wide += WideOfUtf8(filter.substr(from, end - from)) + L'\0';
        from = end + 1;
    }
    return wide + L'\0';
}

bool IsFolder(const std::wstring& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Where the dialog starts: the request's folder while it exists; "" (the dialog takes the folder
// of the proposed path) when the proposed name holds a folder; else Documents.
std::string StartFolder(const FileRequest& request)
{
    if (FolderExists(request.folder))
        return request.folder;
    if (request.proposed.find_first_of("\\/") != std::string::npos)
        return std::string();
    return DocumentsFolder();
}

// Says why a path cannot be taken: in the program's own box, else in the system's, modal to the
// program as every box of it is.
void Tell(const FileRequest& request, HWND owner, const std::string& text)
{
    if (request.box) {
        request.box(owner, text, "File Name");
        return;
    }
    const ModalUpScope up(owner);
    MessageBoxUtf8(owner, text, "File Name", MB_OK | MB_ICONWARNING | MB_APPLMODAL);
}

// What the dialog gave: a choice, or why the path it gave cannot be taken.
struct DialogEnd {
    FileChoice choice;
    std::string refusal;
};

// The dialog shown (or the test's replacement called) for the request, with the guard on its OK;
// the name field's buffer holds the longest path Windows knows.
DialogEnd ShowDialog(const FileRequest& request, HWND owner)
{
    const std::wstring filter = WideFilter(request.filter), title = WideOfUtf8(request.title);
    const std::wstring extension = WideOfUtf8(request.extension), folder = WideOfUtf8(StartFolder(request));
    std::vector<wchar_t> file(kFileNameChars, L'\0');
    const std::wstring proposed = WideOfUtf8(request.proposed);
    proposed.copy(file.data(), std::min<std::size_t>(proposed.size(), kFileNameChars - 1));
    const bool save = request.kind == FileDialogKind::Save;
    OPENFILENAMEW dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = request.filter.empty() ? nullptr : filter.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = kFileNameChars;
    dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
    dialog.lpstrTitle = title.empty() ? nullptr : title.c_str();
    dialog.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
    dialog.Flags = OFN_EXPLORER | OFN_NOCHANGEDIR | OFN_HIDEREADONLY |
        (save ? OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST);
    BOOL chosen = FALSE;
    {
        const FileDialogGuard guard; // on the dialog's OK, as Wine makes its window
        chosen = (g_replacement ? g_replacement : CommonFileDialog)(&dialog, save);
    }
    if (!chosen) {
        const DWORD error = g_replacement ? 0 : SystemDialogError();
        if (error == 0)
            return {{FileChoiceEnd::Cancelled, std::string()}, std::string()};
        return {{FileChoiceEnd::Refused, std::string()},
                "The file dialog could not be shown (the system's error " + std::to_string(error) + ")."};
    }
    // The whole path, to its first NUL (the buffer's last unit always stays one).
    file.back() = L'\0';
    const std::wstring path(file.data());
    // What its OK would have refused: a path that only a test's replacement, or a dialog that got
    // past its guard, gives.
    const std::string refusal = ChosenNameRefusal(path, std::string(), false);
    if (!refusal.empty())
        return {{FileChoiceEnd::Refused, std::string()}, refusal};
    return {{FileChoiceEnd::Chosen, Utf8OfWide(path)}, std::string()};
}

} // namespace

FileChoice ChooseFile(const FileRequest& request)
{
    if (!FileDialogMayOpen()) // none opens over another file dialog or over a box
        return {FileChoiceEnd::Cancelled, std::string()};
    // Modal to the whole program: owned by the shown window it was asked from, every other shown
    // window disabled while it is up, one that opens meanwhile disabled too, no command taken.
    HWND owner = ModalOwner(request.owner, nullptr);
    DialogEnd end;
    {
        const ModalUpScope up(owner);
        end = ShowDialog(request, owner);
    }
    // Said once the dialog has closed: never taken for a Cancel.
    if (!end.refusal.empty())
        Tell(request, owner, end.refusal);
    return end.choice;
}

void SetSystemFileDialog(SystemFileDialog call) { g_replacement = call; }

BOOL CommonFileDialog(OPENFILENAMEW* dialog, bool save)
{
    const auto call = reinterpret_cast<DialogFunction>(
        reinterpret_cast<void*>(LibraryFunction(save ? "GetSaveFileNameW" : "GetOpenFileNameW")));
    return call ? call(dialog) : FALSE;
}

void LoadFileDialogLibrary() { FileDialogLibrary(); }

std::string DocumentsFolder()
{
    const std::string folder = ShellFolderUtf8(CSIDL_PERSONAL);
    return FolderExists(folder) ? folder : std::string();
}

bool FolderExists(const std::string& path) { return !path.empty() && IsFolder(WideOfUtf8(path)); }

std::string ExistingFolderOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of("\\/");
    if (slash == std::string::npos || slash == 0)
        return std::string();
    // "C:\ceres.dat" lies in the drive's root, "C:\" ("C:" alone names the drive's current folder).
    const std::string folder = path.substr(0, slash == 2 && path[1] == ':' ? 3 : slash);
    return FolderExists(folder) ? folder : std::string();
}
