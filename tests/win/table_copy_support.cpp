/*
 * Sends real keys and clicks to a control and reads back what stands on the clipboard, in a list
 * or in a menu. System input goes to whatever holds the focus, so both copy functions focus the
 * control first, and they pump messages afterwards because the control handles its input on the
 * calling thread. Choosing from a context menu needs a second thread, since the menu's modal loop
 * keeps the calling one busy; the two share one MenuWatch.
 */
#include "table_copy_support.h"

#include "event_waits.h"

namespace table_copy {

namespace {

// Dispatches the program's messages until `event` holds (or the hang guard passed).
void PumpUntil(PumpMessages pump, const std::function<bool()>& event)
{
    // The event is tested before the first pump, so one that already holds costs no wait. The
    // caller is not told whether the event came or the time ran out.
    const ULONGLONG end = GetTickCount64() + kHangGuardMilliseconds;
    while (!event() && GetTickCount64() < end)
        pump(20);
}

void SendKeys(std::vector<INPUT> keys)
{
    SendInput(static_cast<UINT>(keys.size()), keys.data(), sizeof(INPUT));
}

// Letters are given as capitals because their virtual-key codes are those of 'A' to 'Z'; 'c'
// (0x63) would be a key of the numeric keypad.
INPUT Key(WORD key, bool up)
{
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

void Focus(HWND control, PumpMessages pump)
{
    // SetFocus acts on windows of the calling thread, so this must run on the thread that made the
    // control.
    HWND top = GetAncestor(control, GA_ROOT);
    SetWindowPos(top, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    SetForegroundWindow(top);
    PumpUntil(pump, [top] { return GetForegroundWindow() == top && GetActiveWindow() == top; });
    pump(200);
    SetFocus(control);
    pump(50);
}

// Waits in a thread of its own for the context menu to show, then types the access key of its
// "Copy": the test's thread meanwhile runs the menu's modal loop.
struct MenuWatch {
    HANDLE thread = nullptr;
    bool shown = false;
    WORD accessKey = 'C';
};

} // namespace

std::vector<std::wstring> MenuItems(HMENU menu)
{
    std::vector<std::wstring> items;
    // An invalid menu gives a count of -1, which skips the loop and leaves the list empty.
    const int count = GetMenuItemCount(menu);
    for (int k = 0; k < count; ++k) {
        const UINT state = GetMenuState(menu, static_cast<UINT>(k), MF_BYPOSITION);
        if (state & MF_SEPARATOR) {
            items.push_back(L"-");
            continue;
        }
        wchar_t text[128] = L"";
        GetMenuStringW(menu, static_cast<UINT>(k), text, 128, MF_BYPOSITION);
        items.push_back(std::wstring(text) + ((state & MF_GRAYED) ? L" (grayed)" : L""));
    }
    return items;
}

namespace {

DWORD WINAPI ChooseCopyWhenShown(void* data)
{
    auto* watch = static_cast<MenuWatch*>(data);
    if (!WaitUntil([] {
            // "#32768" is the window class of the system's menus.
            HWND menu = FindWindowW(L"#32768", nullptr);
            return menu && IsWindowVisible(menu);
        }))
        return 0;
    watch->shown = true;
    Sleep(100);
    SendKeys({Key(watch->accessKey, false), Key(watch->accessKey, true)});
    return 0;
}

} // namespace

void PressCtrlC(HWND control, PumpMessages pump)
{
    Focus(control, pump);
    SendKeys({Key(VK_CONTROL, false), Key('C', false), Key('C', true), Key(VK_CONTROL, true)});
    pump(300);
}

bool CopyFromContextMenu(HWND control, MenuFrom from, PumpMessages pump, int line, WORD accessKey)
{
    Focus(control, pump);
    MenuWatch watch;
    watch.accessKey = accessKey;
    // Started before the click or key: once the menu opens, its modal loop holds this thread
    // inside `pump`, and nothing here could type the access key.
    watch.thread = CreateThread(nullptr, 0, ChooseCopyWhenShown, &watch, 0, nullptr);
    if (from == MenuFrom::Mouse) {
        POINT at;
        RECT box;
        // LB_GETITEMRECT answers in client coordinates, so the point is turned into screen ones: a
        // line from 16 to 32 is clicked at height 24. A line the list does not have gives LB_ERR
        // and falls back to the control's middle, where GetWindowRect is in screen coordinates
        // already.
        if (line >= 0 && SendMessageW(control, LB_GETITEMRECT, line, reinterpret_cast<LPARAM>(&box)) != LB_ERR) {
            at = {box.left + 8, (box.top + box.bottom) / 2};
            ClientToScreen(control, &at);
        } else {
            GetWindowRect(control, &box);
            at = {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
        }
        SetCursorPos(at.x, at.y);
        INPUT clicks[2] = {};
        clicks[0].type = clicks[1].type = INPUT_MOUSE;
        clicks[0].mi.dwFlags = MOUSEEVENTF_RIGHTDOWN;
        clicks[1].mi.dwFlags = MOUSEEVENTF_RIGHTUP;
        SendInput(2, clicks, sizeof(INPUT));
    } else if (from == MenuFrom::Keyboard) {
        SendKeys({Key(VK_SHIFT, false), Key(VK_F10, false), Key(VK_F10, true), Key(VK_SHIFT, true)});
    } else {
        SendKeys({Key(VK_APPS, false), Key(VK_APPS, true)});
    }
    // The menu shows and takes its key in the loop of this thread, pumped until the watcher is done
    // (and the menu gone); the command it chose is then taken.
    PumpUntil(pump, [&watch] {
        HWND menu = FindWindowW(L"#32768", nullptr);
        return WaitForSingleObject(watch.thread, 0) == WAIT_OBJECT_0 && !(menu && IsWindowVisible(menu));
    });
    CloseHandle(watch.thread);
    pump(300);
    return watch.shown;
}

void TypeKey(WORD key, PumpMessages pump)
{
    SendKeys({Key(key, false), Key(key, true)});
    pump(200);
}

std::wstring ClipboardText()
{
    std::wstring text;
    if (!OpenClipboard(nullptr))
        return text;
    // The handle stays the clipboard's, so it is unlocked but not freed, and the text is copied
    // out before the clipboard closes.
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = chars;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

void EmptyTheClipboard()
{
    if (OpenClipboard(nullptr)) {
        EmptyClipboard();
        CloseClipboard();
    }
}

std::vector<std::wstring> ListLinesShown(HWND list)
{
    std::vector<std::wstring> lines;
    const LRESULT count = SendMessageW(list, LB_GETCOUNT, 0, 0);
    for (LRESULT k = 0; k < count; ++k) {
        // LB_GETTEXT also writes a terminator: a line of 3 characters gets a buffer of 4 and is
        // then cut back to the 3 the call returns.
        std::wstring line(static_cast<std::size_t>(SendMessageW(list, LB_GETTEXTLEN, k, 0)) + 1, L'\0');
        line.resize(static_cast<std::size_t>(SendMessageW(list, LB_GETTEXT, k, reinterpret_cast<LPARAM>(&line[0]))));
        lines.push_back(line);
    }
    return lines;
}

std::size_t HeadingOf(const std::vector<std::wstring>& lines)
{
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const std::wstring& line = lines[k];
        // The whole line must repeat its first character, so "=-=" is no rule. With "Name",
        // "----", "a" the rule is at k = 1 and the result is 2; without the "a" it is 0.
        if (!line.empty() && (line[0] == L'=' || line[0] == L'-') &&
            line.find_first_not_of(line[0]) == std::wstring::npos)
            return k + 1 < lines.size() ? k + 1 : 0;
    }
    return 0;
}

std::wstring Joined(const std::vector<std::wstring>& lines)
{
    std::wstring text;
    for (const std::wstring& line : lines)
        text += line + L"\r\n";
    return text;
}

} // namespace table_copy
