// The keyboard rules of modeless dialogs in a program's message loop.
#include "DialogKeys.h"

namespace {

bool IsDialogWindow(HWND window)
{
    wchar_t name[16] = L"";
    return GetClassNameW(window, name, 16) > 0 && lstrcmpW(name, L"#32770") == 0;
}

bool IsShownAndEnabled(HWND window)
{
    return (GetWindowLongW(window, GWL_STYLE) & (WS_VISIBLE | WS_DISABLED)) == WS_VISIBLE;
}

// The innermost dialog around the window with the focus, when it can serve the key; else none.
HWND KeyboardDialogOf(const MSG& msg)
{
    HWND focus = GetFocus();
    if (!focus || msg.hwnd != focus)
        return nullptr;
    HWND desktop = GetDesktopWindow();
    HWND dialog = nullptr;
    for (HWND window = focus; window && window != desktop; window = GetAncestor(window, GA_PARENT)) {
        if (!IsShownAndEnabled(window))
            return nullptr;
        if (!dialog && IsDialogWindow(window))
            dialog = window;
    }
    return dialog;
}

} // namespace

bool TakenByDialogKeys(MSG* msg)
{
    if (msg->message < WM_KEYFIRST || msg->message > WM_KEYLAST)
        return false;
    HWND dialog = KeyboardDialogOf(*msg);
    return dialog && IsDialogMessageW(dialog, msg);
}
