// The common file dialogs, replaceable by a test.
#include "FileDialogs.h"

#include <shlobj.h>

#include <vector>

#include "FileNameGuard.h"
#include "ModalToProgram.h"
#include "WaitCursor.h"
#include "WideText.h"
#include "WindowsText.h"

namespace {

FileChooser g_chooser = nullptr;

// comdlg32 (with the shell libraries it brings) is loaded from the system folder in the idle time
// after start-up (LoadFileDialogLibrary), or when a file dialog is wanted first: linked to the
// program, it added about 60 ms to every start under Wine.
HMODULE FileDialogLibrary()
{
    static HMODULE library = LoadLibraryExW(L"comdlg32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    return library;
}

// A filter's pairs of texts, each ended by a NUL and the list by a second one, in UTF-16.
std::wstring WideFilter(const char* filter)
{
    std::wstring wide;
    if (!filter)
        return wide;
    for (const char* piece = filter; *piece; piece += std::char_traits<char>::length(piece) + 1)
        wide += WideOfUtf8(piece) + L'\0';
    return wide + L'\0';
}

// A text of the request, or nothing when it holds none.
std::wstring WideOrEmpty(const char* text) { return text ? WideOfUtf8(text) : std::wstring(); }
const wchar_t* TextOrNull(const std::wstring& text, const char* given) { return given ? text.c_str() : nullptr; }

// The request's UTF-8 texts as the wide dialog takes them; the chosen name back into its buffer in
// UTF-8, whole, or nothing chosen when the buffer cannot hold it.
BOOL ShowWideFileDialog(OPENFILENAMEA& request, int save)
{
    HMODULE library = FileDialogLibrary();
    FARPROC function = library ? GetProcAddress(library, save ? "GetSaveFileNameW" : "GetOpenFileNameW") : nullptr;
    if (!function)
        return FALSE;
    const std::wstring filter = WideFilter(request.lpstrFilter), folder = WideOrEmpty(request.lpstrInitialDir);
    const std::wstring extension = WideOrEmpty(request.lpstrDefExt), title = WideOrEmpty(request.lpstrTitle);
    std::vector<wchar_t> file(request.nMaxFile > 0 ? request.nMaxFile : 1, L'\0');
    const std::wstring start = request.lpstrFile ? WideOfUtf8(request.lpstrFile) : std::wstring();
    start.copy(file.data(), std::min(start.size(), file.size() - 1));
    OPENFILENAMEW dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = request.hwndOwner;
    dialog.hInstance = request.hInstance;
    dialog.lpstrFilter = request.lpstrFilter ? filter.c_str() : nullptr;
    dialog.nFilterIndex = request.nFilterIndex;
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = static_cast<DWORD>(file.size());
    dialog.lpstrInitialDir = TextOrNull(folder, request.lpstrInitialDir);
    dialog.lpstrTitle = TextOrNull(title, request.lpstrTitle);
    dialog.Flags = request.Flags;
    dialog.lpstrDefExt = TextOrNull(extension, request.lpstrDefExt);
    // Its OK guarded (FileNameGuard.h): every file dialog of the program is.
    if (!ShowGuardedFileDialog(reinterpret_cast<WideFileDialogCall>(reinterpret_cast<void*>(function)), dialog))
        return FALSE;
    const std::string chosen = Utf8OfWide(file.data());
    if (!request.lpstrFile || chosen.size() >= request.nMaxFile)
        return FALSE;
    chosen.copy(request.lpstrFile, chosen.size());
    request.lpstrFile[chosen.size()] = '\0';
    request.nFilterIndex = dialog.nFilterIndex;
    request.Flags = dialog.Flags;
    const std::size_t name = chosen.find_last_of("\\/"), dot = chosen.find_last_of('.');
    request.nFileOffset = static_cast<WORD>(name == std::string::npos ? 0 : name + 1);
    request.nFileExtension =
        static_cast<WORD>(dot == std::string::npos || dot < request.nFileOffset ? chosen.size() : dot + 1);
    return TRUE;
}

bool IsFolder(const std::string& path)
{
    const DWORD attributes = GetFileAttributesW(WideOfUtf8(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// A request that names no folder to start in, by its initial folder or by a path in its file
// buffer.
bool NamesNoFolder(const OPENFILENAMEA& request)
{
    const bool initialFolder = request.lpstrInitialDir && *request.lpstrInitialDir;
    return !initialFolder && !(request.lpstrFile && std::string(request.lpstrFile).find_first_of("\\/") != std::string::npos);
}

} // namespace

void LoadFileDialogLibrary()
{
    FileDialogLibrary();
}

std::string DocumentsFolder()
{
    const std::string folder = ShellFolderUtf8(CSIDL_PERSONAL);
    return FolderExists(folder) ? folder : std::string();
}

bool FolderExists(const std::string& path)
{
    return !path.empty() && IsFolder(path);
}

std::string ExistingFolderOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of("\\/");
    if (slash == std::string::npos || slash == 0)
        return std::string();
    const std::string folder = path.substr(0, slash);
    return IsFolder(folder) ? folder : std::string();
}

BOOL ChooseFileName(OPENFILENAMEA* dialog, int save)
{
    // Modal to the whole program: owned by the shown window it was asked from (else the main
    // window), every other shown window disabled while it is up, a window that opens meanwhile
    // disabled too, and no menu command taken meanwhile.
    if (!FileDialogMayOpen()) // none opens over another file dialog or over a box
        return FALSE;
    dialog->hwndOwner = ModalOwner(dialog->hwndOwner, nullptr);
    // A request that says nowhere to start starts in Documents.
    const std::string documents = NamesNoFolder(*dialog) ? DocumentsFolder() : std::string();
    if (!documents.empty())
        dialog->lpstrInitialDir = documents.c_str();
    const ModalUpScope up(dialog->hwndOwner);
    BOOL chosen = FALSE;
    if (g_chooser) {
        chosen = g_chooser(dialog, save);
    } else {
        CursorForUserTurn(true);
        chosen = ShowWideFileDialog(*dialog, save);
        CursorForUserTurn(false);
    }
    if (!documents.empty())
        dialog->lpstrInitialDir = nullptr; // the folder's text lives no longer than this call
    return chosen;
}

void SetFileChooser(FileChooser chooser)
{
    g_chooser = chooser;
}
