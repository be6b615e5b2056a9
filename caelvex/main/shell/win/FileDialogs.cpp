// The common file dialogs, replaceable by a test.
#include "FileDialogs.h"

#include <shlobj.h>

#include "FileNameGuard.h"
#include "ModalToProgram.h"
#include "WaitCursor.h"

namespace {

FileChooser g_chooser = nullptr;

// comdlg32 (with the shell libraries it brings) is loaded from the system folder in the idle time
// after start-up (LoadFileDialogLibrary), or when a file dialog is wanted first: linked to the
// program, it added about 60 ms to every start under Wine.
HMODULE FileDialogLibrary()
{
    static HMODULE library = LoadLibraryExA("comdlg32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    return library;
}

BOOL ShowCommonFileDialog(OPENFILENAMEA* dialog, int save)
{
    HMODULE library = FileDialogLibrary();
    FARPROC function = library ? GetProcAddress(library, save ? "GetSaveFileNameA" : "GetOpenFileNameA") : nullptr;
    if (!function)
        return FALSE;
    // Its OK guarded (FileNameGuard.h): every file dialog of the program is.
    return ShowGuardedFileDialog(reinterpret_cast<FileDialogCall>(reinterpret_cast<void*>(function)), *dialog);
}

bool IsFolder(const std::string& path)
{
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

typedef HRESULT(WINAPI* FolderPathFunction)(HWND, int, HANDLE, DWORD, LPSTR);

} // namespace

void LoadFileDialogLibrary()
{
    FileDialogLibrary();
}

// shell32 is loaded when the folder is first wanted, as comdlg32 is (which loads it anyway).
std::string DocumentsFolder()
{
    static HMODULE library = LoadLibraryExA("shell32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    FARPROC function = library ? GetProcAddress(library, "SHGetFolderPathA") : nullptr;
    char folder[MAX_PATH] = "";
    if (!function || reinterpret_cast<FolderPathFunction>(reinterpret_cast<void*>(function))(
                         nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, folder) != S_OK)
        return std::string();
    return IsFolder(folder) ? std::string(folder) : std::string();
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
    const ModalUpScope up(dialog->hwndOwner);
    BOOL chosen = FALSE;
    if (g_chooser) {
        chosen = g_chooser(dialog, save);
    } else {
        CursorForUserTurn(true);
        chosen = ShowCommonFileDialog(dialog, save);
        CursorForUserTurn(false);
    }
    return chosen;
}

void SetFileChooser(FileChooser chooser)
{
    g_chooser = chooser;
}
