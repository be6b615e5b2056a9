// The common file dialogs, replaceable by a test.
#include "FileDialogs.h"

#include "WaitCursor.h"

namespace {

FileChooser g_chooser = nullptr;

typedef BOOL(WINAPI* CommonFileDialog)(OPENFILENAMEA*);

// comdlg32 (with the shell libraries it brings) is loaded from the system folder when a file
// dialog is first wanted: linked to the program, it added about 60 ms to every start under Wine.
BOOL ShowCommonFileDialog(OPENFILENAMEA* dialog, int save)
{
    static HMODULE library = LoadLibraryExA("comdlg32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    FARPROC function = library ? GetProcAddress(library, save ? "GetSaveFileNameA" : "GetOpenFileNameA") : nullptr;
    if (!function)
        return FALSE;
    return reinterpret_cast<CommonFileDialog>(reinterpret_cast<void*>(function))(dialog);
}

} // namespace

BOOL ChooseFileName(OPENFILENAMEA* dialog, int save)
{
    if (g_chooser)
        return g_chooser(dialog, save);
    CursorForUserTurn(true);
    const BOOL chosen = ShowCommonFileDialog(dialog, save);
    CursorForUserTurn(false);
    return chosen;
}

void SetFileChooser(FileChooser chooser)
{
    g_chooser = chooser;
}
