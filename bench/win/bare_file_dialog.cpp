// A bare Win32 program asking Wine for the Open dialog as Caelvex's File > Open does: one painted
// top-level window whose command IDM_FILE_OPEN (posted to it as the menu item gives it) calls
// GetOpenFileNameA with the same request (the orbital-elements filter, the "dat" extension, an
// Explorer-style dialog that wants an existing file, starting in Documents) and nothing else: no
// hook, no guard, no wait cursor, no other window disabled. The outside timer measures its dialog
// beside Caelvex's (tools/bench-wine file_open). Same manifest as Caelvex (bare_file_dialog.rc).
#include <windows.h>

#include <commdlg.h>
#include <shlobj.h>

#include <vector>

#include "ResourceIds.h"
#include "bare_window.h"

namespace {

void AskForAFile(HWND window)
{
    std::vector<char> buffer(32768, '\0');
    char folder[MAX_PATH] = "";
    const bool documents = SHGetFolderPathA(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, folder) == S_OK;
    OPENFILENAMEA dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = window;
    dialog.lpstrFilter = "Orbital Elements Files (*.dat)\0*.dat\0All Files (*.*)\0*.*\0";
    dialog.lpstrFile = buffer.data();
    dialog.nMaxFile = static_cast<DWORD>(buffer.size());
    dialog.lpstrDefExt = "dat";
    dialog.Flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
    dialog.lpstrInitialDir = documents ? folder : nullptr;
    GetOpenFileNameA(&dialog);
}

// The menu item's command asks for the dialog; every other message is the bare window's.
bool FileOpenCommand(HWND window, UINT message, WPARAM wParam, LPARAM)
{
    if (message != WM_COMMAND || LOWORD(wParam) != IDM_FILE_OPEN)
        return false;
    AskForAFile(window);
    return true;
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show)
{
    return RunBareWindow(instance, show, "BareFileDialog", FileOpenCommand);
}
