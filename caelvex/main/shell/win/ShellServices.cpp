#include "ShellServices.h"

#include <string>

#include "ModalToProgram.h"
#include "WaitCursor.h"
#include "WindowsText.h"

namespace {
MessageBoxSink g_sink = nullptr;
}

void SetMessageBoxSink(MessageBoxSink sink)
{
    g_sink = sink;
}

int CaelvexMessageBox(HWND owner, const char* text, const char* caption, UINT type)
{
    // Asked for behind a file dialog or another box: shown once that has closed (its boxes only
    // inform).
    const std::string shown = text ? text : "", title = caption ? caption : "";
    if (BoxWaitsWhileModalUp(title + '\n' + shown, [=] {
            CaelvexMessageBox(IsWindow(owner) ? owner : nullptr, shown.c_str(), title.c_str(), type);
        }))
        return IDOK;
    // Modal to the whole program, as a file dialog is: no other window takes a click meanwhile, no
    // command acts, and no window or file dialog opens over it.
    const ModalUpScope up(owner ? GetAncestor(owner, GA_ROOT) : nullptr);
    if (g_sink)
        return g_sink(owner, text, caption, type);
    CursorForUserTurn(true);
    const int answer = MessageBoxUtf8(owner, shown, title, type);
    CursorForUserTurn(false);
    return answer;
}

void ShowInFront(HWND window)
{
    if (!window)
        return;
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    SetActiveWindow(window);
}

void GiveKeysBackAfterHiding(HWND hidden)
{
    HWND focus = GetFocus();
    if (focus && IsWindowVisible(focus))
        return;
    HWND owner = hidden ? GetWindow(GetAncestor(hidden, GA_ROOT), GW_OWNER) : nullptr;
    if (!owner || !IsWindowVisible(owner))
        return;
    SetActiveWindow(owner);
    SetFocus(owner);
}
