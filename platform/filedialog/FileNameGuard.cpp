// The guard on the common file dialogs.
#include "FileNameGuard.h"

#include <vector>

namespace {

const char kOldProcedure[] = "FileNameGuard.OldProcedure";

std::string DialogText(HWND dialog, UINT message)
{
    std::vector<char> text(kFileNameChars, '\0');
    const LRESULT length = SendMessageA(dialog, message, static_cast<WPARAM>(text.size()), reinterpret_cast<LPARAM>(text.data()));
    return length > 0 ? std::string(text.data()) : std::string();
}

// The dialog's own procedure, with OK taken first: a name too long is refused here.
LRESULT CALLBACK GuardedDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    const WNDPROC old = reinterpret_cast<WNDPROC>(GetPropA(dialog, kOldProcedure));
    if (message == WM_COMMAND && LOWORD(wParam) == IDOK) {
        const std::string typed = DialogText(dialog, CDM_GETSPEC);
        const std::string path = TypedFullPath(DialogText(dialog, CDM_GETFOLDERPATH), typed);
        if (PathTooLong(typed) || PathTooLong(path)) {
            const std::string text = PathTooLongMessage(PathTooLong(path) ? path : typed);
            MessageBoxA(dialog, text.c_str(), "File Name", MB_OK | MB_ICONWARNING);
            return 0;
        }
    }
    if (message == WM_NCDESTROY && old) {
        SetWindowLongPtrA(dialog, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(old));
        RemovePropA(dialog, kOldProcedure);
    }
    return old ? CallWindowProcA(old, dialog, message, wParam, lParam) : DefWindowProcA(dialog, message, wParam, lParam);
}

// The hook's child dialog: once made, the guard goes on its parent, the dialog itself.
UINT_PTR CALLBACK GuardHook(HWND child, UINT message, WPARAM, LPARAM)
{
    if (message == WM_INITDIALOG) {
        HWND dialog = GetParent(child);
        if (dialog && !GetPropA(dialog, kOldProcedure)) {
            const LONG_PTR old = SetWindowLongPtrA(dialog, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(GuardedDialog));
            SetPropA(dialog, kOldProcedure, reinterpret_cast<HANDLE>(old));
        }
    }
    return 0;
}

} // namespace

std::string TypedFullPath(const std::string& folder, const std::string& typed)
{
    const bool absolute = (typed.size() >= 2 && typed[1] == ':') || (!typed.empty() && (typed[0] == '\\' || typed[0] == '/'));
    if (absolute || folder.empty())
        return typed;
    const char last = folder.back();
    return folder + (last == '\\' || last == '/' ? "" : "\\") + typed;
}

bool PathTooLong(const std::string& path) { return path.size() >= MAX_PATH; }

std::string PathTooLongMessage(const std::string& path)
{
    // The path in lines of 64 characters, so that the box keeps to the screen.
    std::string lines;
    for (std::size_t from = 0; from < path.size(); from += 64)
        lines += path.substr(from, 64) + "\r\n";
    return "The name is too long for the file system:\r\n\r\n" + lines + "\r\nIts full path has " +
        std::to_string(path.size()) + " characters; a file's full path may have at most " +
        std::to_string(MAX_PATH - 1) + ". Choose a shorter name or another folder.";
}

void GuardLongFileNames(OPENFILENAMEA& request)
{
    if (request.Flags & OFN_ENABLEHOOK)
        return;
    request.Flags |= OFN_EXPLORER | OFN_ENABLEHOOK | OFN_ENABLESIZING;
    request.lpfnHook = GuardHook;
}
