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
int g_fileDialogsUp = 0; // file dialogs up now (one, or none)
} // namespace

FileDialogUpScope::FileDialogUpScope() { ++g_fileDialogsUp; }

FileDialogUpScope::~FileDialogUpScope() { --g_fileDialogsUp; }

bool FileDialogIsUp() { return g_fileDialogsUp > 0; }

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
