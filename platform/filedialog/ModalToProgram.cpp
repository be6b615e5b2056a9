// Boxes and file dialogs modal to the whole program.
#include "ModalToProgram.h"

OtherWindowsDisabled::OtherWindowsDisabled(HWND keep) : keep_(keep)
{
    EnumThreadWindows(GetCurrentThreadId(), Collect, reinterpret_cast<LPARAM>(this));
    for (HWND window : disabled_)
        EnableWindow(window, FALSE);
}

OtherWindowsDisabled::~OtherWindowsDisabled()
{
    for (HWND window : disabled_)
        if (IsWindow(window))
            EnableWindow(window, TRUE);
}

BOOL CALLBACK OtherWindowsDisabled::Collect(HWND window, LPARAM self)
{
    auto* me = reinterpret_cast<OtherWindowsDisabled*>(self);
    // Read from the style alone: a top-level window is shown and enabled by its own bits.
    const LONG style = GetWindowLongA(window, GWL_STYLE);
    if (window != me->keep_ && (style & (WS_VISIBLE | WS_DISABLED)) == WS_VISIBLE)
        me->disabled_.push_back(window);
    return TRUE;
}

namespace {

// The file dialog up now (one at a time: it is modal): its owner, the thread's hook on activation,
// and the program's windows disabled because they opened behind it.
struct FileDialogUp {
    int depth = 0;
    HWND owner = nullptr;
    HHOOK hook = nullptr;
    std::vector<HWND> disabledLater;
};
FileDialogUp g_fileDialog;

// A window of the program itself, made with its module: not one of the system's libraries.
bool ProgramWindow(HWND window)
{
    return reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(window, GWLP_HINSTANCE)) == GetModuleHandleA(nullptr);
}

// A window of the program about to be activated behind the file dialog is disabled and left
// inactive (the dialog, or a box over it, keeps the activation and the keys); the owner once the
// dialog has enabled it again as it closes is activated as usual.
LRESULT CALLBACK RefuseActivationBehindDialog(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_ACTIVATE) {
        HWND window = reinterpret_cast<HWND>(wParam);
        const bool ownerLetGo = window == g_fileDialog.owner && IsWindowEnabled(window);
        if (ProgramWindow(window) && !ownerLetGo) {
            if (IsWindowEnabled(window)) {
                EnableWindow(window, FALSE);
                g_fileDialog.disabledLater.push_back(window);
            }
            return 1;
        }
    }
    return CallNextHookEx(g_fileDialog.hook, code, wParam, lParam);
}

} // namespace

FileDialogUpScope::FileDialogUpScope(HWND owner)
{
    if (g_fileDialog.depth++ > 0)
        return;
    g_fileDialog.owner = owner;
    g_fileDialog.hook = SetWindowsHookExA(WH_CBT, RefuseActivationBehindDialog, nullptr, GetCurrentThreadId());
}

FileDialogUpScope::~FileDialogUpScope()
{
    if (--g_fileDialog.depth > 0)
        return;
    if (g_fileDialog.hook)
        UnhookWindowsHookEx(g_fileDialog.hook);
    for (HWND window : g_fileDialog.disabledLater)
        if (IsWindow(window))
            EnableWindow(window, TRUE);
    g_fileDialog = FileDialogUp();
}

bool FileDialogIsUp() { return g_fileDialog.depth > 0; }

HWND ModalOwner(HWND window, HWND fallback)
{
    HWND root = window ? GetAncestor(window, GA_ROOT) : nullptr;
    if (root && IsWindowVisible(root))
        return root;
    HWND rootOwner = root ? GetAncestor(root, GA_ROOTOWNER) : nullptr;
    if (rootOwner && rootOwner != root && IsWindowVisible(rootOwner))
        return rootOwner;
    return fallback ? fallback : root;
}
