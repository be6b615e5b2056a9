#include "TableCopyWin.h"

#include <commctrl.h>

#include <vector>

#include "TableCopy.h"
#include "TextDecoder.h"
#include "TextLines.h"
#include "WideText.h"

namespace {

constexpr UINT_PTR kSubclassId = 0x54434F50; // "TCOP"
// The control's settings, also the mark that it copies (MinGW's comctl32 import library names no
// GetWindowSubclass).
constexpr wchar_t kSettingsProperty[] = L"TableCopySettings";
constexpr UINT kCopyCommand = 1;
// The edit's own commands, offered beside the table's copy as an edit offers them.
constexpr UINT kUndoCommand = 2;
constexpr UINT kCutCommand = 3;
constexpr UINT kCopyTextCommand = 4;
constexpr UINT kPasteCommand = 5;
constexpr UINT kDeleteCommand = 6;
constexpr UINT kSelectAllCommand = 7;
constexpr WPARAM kCtrlC = 3; // the character Ctrl+C types

struct CopySettings {
    TableColumns columns;
    int headingLines;
    std::vector<std::string> givenLines; // TableColumns::Given: the owner's lines, UTF-8
};

bool IsListBox(HWND control)
{
    wchar_t name[16] = L"";
    GetClassNameW(control, name, 16);
    return lstrcmpiW(name, L"ListBox") == 0;
}

// A list box's lines and the indices of its selected lines.
void ReadListBox(HWND list, std::vector<std::string>& lines, std::vector<std::size_t>& chosen)
{
    const LRESULT count = SendMessageW(list, LB_GETCOUNT, 0, 0);
    for (LRESULT k = 0; k < count; ++k) {
        const LRESULT length = SendMessageW(list, LB_GETTEXTLEN, k, 0);
        std::wstring line(length > 0 ? static_cast<std::size_t>(length) : 0, L'\0');
        if (length > 0)
            SendMessageW(list, LB_GETTEXT, k, reinterpret_cast<LPARAM>(&line[0]));
        lines.push_back(Utf8OfWide(line));
    }
    const LONG_PTR style = GetWindowLongPtrW(list, GWL_STYLE);
    if (style & (LBS_EXTENDEDSEL | LBS_MULTIPLESEL)) {
        const LRESULT selected = SendMessageW(list, LB_GETSELCOUNT, 0, 0);
        if (selected > 0) {
            std::vector<int> items(static_cast<std::size_t>(selected));
            const LRESULT got = SendMessageW(list, LB_GETSELITEMS, selected, reinterpret_cast<LPARAM>(items.data()));
            for (LRESULT k = 0; k < got; ++k)
                chosen.push_back(static_cast<std::size_t>(items[static_cast<std::size_t>(k)]));
        }
    } else {
        const LRESULT current = SendMessageW(list, LB_GETCURSEL, 0, 0);
        if (current != LB_ERR)
            chosen.push_back(static_cast<std::size_t>(current));
    }
}

// An edit's lines (its text cut at its line ends, whatever the edit wraps) and those that its
// selection touches; an empty selection chooses none.
void ReadEdit(HWND edit, std::vector<std::string>& lines, std::vector<std::size_t>& chosen)
{
    const int length = GetWindowTextLengthW(edit);
    std::wstring text(static_cast<std::size_t>(length > 0 ? length : 0) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(edit, &text[0], length + 1)));
    lines = TextLines(Utf8OfWide(text));
    DWORD from = 0, to = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
    if (to <= from || from >= text.size())
        return;
    const auto lineAt = [&text](std::size_t offset) {
        std::size_t line = 0;
        for (std::size_t k = 0; k < offset && k < text.size(); ++k)
            line += text[k] == L'\n';
        return line;
    };
    for (std::size_t line = lineAt(from), last = lineAt(to - 1); line <= last; ++line)
        chosen.push_back(line);
}

std::wstring CopyText(HWND control, const CopySettings& settings)
{
    std::vector<std::string> lines;
    std::vector<std::size_t> chosen;
    if (IsListBox(control))
        ReadListBox(control, lines, chosen);
    else
        ReadEdit(control, lines, chosen);
    // The owner's lines stand for the lines shown while they are the lines it gave them for: the
    // same count, and the text not typed into since.
    if (settings.columns == TableColumns::Given && settings.givenLines.size() == lines.size() &&
        !SendMessageW(control, EM_GETMODIFY, 0, 0))
        lines = settings.givenLines;
    const std::size_t heading = settings.headingLines == kHeadingToFirstRule
                                    ? TableHeadingLines(lines)
                                    : static_cast<std::size_t>(settings.headingLines);
    return WideOfUtf8(TableCopyText(lines, heading, chosen));
}

// An edit's own items of its context menu (Undo, Cut, Copy, Paste, Delete, Select All), each
// enabled as the edit itself enables it, with the table's copy after its Copy.
void AppendEditItems(HMENU menu, HWND edit)
{
    const LONG_PTR style = GetWindowLongPtrW(edit, GWL_STYLE);
    const bool writable = !(style & ES_READONLY);
    const bool hidden = (style & ES_PASSWORD) != 0;
    DWORD from = 0, to = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
    const bool selected = to > from;
    const int length = GetWindowTextLengthW(edit);
    const auto item = [menu](UINT id, const wchar_t* text, bool enabled) {
        AppendMenuW(menu, MF_STRING | (enabled ? 0 : MF_GRAYED), id, text);
    };
    item(kUndoCommand, L"&Undo", writable && SendMessageW(edit, EM_CANUNDO, 0, 0));
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    item(kCutCommand, L"Cu&t", writable && selected && !hidden);
    item(kCopyTextCommand, L"&Copy", selected && !hidden);
    item(kCopyCommand, L"Copy as Ta&ble\tCtrl+C", length > 0);
    item(kPasteCommand, L"&Paste", writable && IsClipboardFormatAvailable(CF_UNICODETEXT));
    item(kDeleteCommand, L"&Delete", writable && selected);
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    item(kSelectAllCommand, L"Select &All",
         length > 0 && (from != 0 || to < static_cast<DWORD>(length)));
}

} // namespace

HMENU CopyMenuOf(HWND control)
{
    HMENU menu = CreatePopupMenu();
    if (!menu)
        return nullptr;
    if (IsListBox(control))
        AppendMenuW(menu, MF_STRING | (SendMessageW(control, LB_GETCOUNT, 0, 0) > 0 ? 0 : MF_GRAYED), kCopyCommand,
                    L"&Copy\tCtrl+C");
    else
        AppendEditItems(menu, control);
    return menu;
}

namespace {

// What the chosen item of an edit's own does, sent to the edit as the edit's own menu sends it.
void RunEditCommand(HWND edit, UINT command)
{
    switch (command) {
    case kUndoCommand:
        SendMessageW(edit, EM_UNDO, 0, 0);
        break;
    case kCutCommand:
        SendMessageW(edit, WM_CUT, 0, 0);
        break;
    case kCopyTextCommand:
        SendMessageW(edit, WM_COPY, 0, 0);
        break;
    case kPasteCommand:
        SendMessageW(edit, WM_PASTE, 0, 0);
        break;
    case kDeleteCommand:
        SendMessageW(edit, WM_CLEAR, 0, 0);
        break;
    case kSelectAllCommand:
        SendMessageW(edit, EM_SETSEL, 0, -1);
        break;
    default:
        break;
    }
}

// The context menu at the mouse, or (from the keyboard: Shift+F10, the menu key) at the caret's
// line of a list box or an edit's middle, as an edit places its own. A list box's holds "Copy" (the table); an
// edit's holds the edit's own items, its Copy copying the characters selected, with "Copy as
// Table" beside them.
void ShowCopyMenu(HWND control, LPARAM where)
{
    POINT at = {static_cast<short>(LOWORD(where)), static_cast<short>(HIWORD(where))};
    const bool list = IsListBox(control);
    if (at.x == -1 && at.y == -1) {
        RECT item = {0, 0, 0, 0};
        if (list) {
            SendMessageW(control, LB_GETITEMRECT, SendMessageW(control, LB_GETCARETINDEX, 0, 0),
                         reinterpret_cast<LPARAM>(&item));
            at = {item.left + 8, item.bottom > 0 ? item.bottom : 8};
        } else {
            GetClientRect(control, &item);
            at = {(item.left + item.right) / 2, (item.top + item.bottom) / 2};
        }
        ClientToScreen(control, &at);
    }
    HMENU menu = CopyMenuOf(control);
    if (!menu)
        return;
    const UINT chosen = static_cast<UINT>(
        TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, at.x, at.y, 0, control, nullptr));
    DestroyMenu(menu);
    if (chosen == kCopyCommand)
        CopyTableToClipboard(control);
    else if (chosen != 0)
        RunEditCommand(control, chosen);
}

// A right click on a list box's line that is not selected selects that line alone first, as
// Windows' own lists do, so that "Copy" copies the line under the mouse rather than a selection
// elsewhere. A click on a selected line keeps the selection; a click below the last line, or on a
// list that selects nothing, changes nothing.
void SelectLineUnderRightClick(HWND list, LPARAM where)
{
    const LONG_PTR style = GetWindowLongPtrW(list, GWL_STYLE);
    if (style & LBS_NOSEL)
        return;
    const LRESULT hit = SendMessageW(list, LB_ITEMFROMPOINT, 0, where);
    if (HIWORD(hit) != 0) // outside every line
        return;
    const WPARAM line = LOWORD(hit);
    if (SendMessageW(list, LB_GETSEL, line, 0) > 0)
        return;
    if (style & (LBS_EXTENDEDSEL | LBS_MULTIPLESEL)) {
        SendMessageW(list, LB_SETSEL, FALSE, -1);
        SendMessageW(list, LB_SETSEL, TRUE, static_cast<LPARAM>(line));
        SendMessageW(list, LB_SETCARETINDEX, line, FALSE);
    } else {
        SendMessageW(list, LB_SETCURSEL, line, 0);
    }
}

LRESULT CALLBACK CopySubclass(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data)
{
    switch (message) {
    case WM_CHAR:
        // Ctrl+C (its key typed with Ctrl and no Alt) copies; every other character goes on to
        // the control (a list box's type-to-select).
        if (wParam == kCtrlC && GetKeyState(VK_MENU) >= 0) {
            CopyTableToClipboard(control);
            return 0;
        }
        break;
    case WM_RBUTTONDOWN:
        if (IsListBox(control))
            SelectLineUnderRightClick(control, lParam);
        break;
    case WM_CONTEXTMENU:
        ShowCopyMenu(control, lParam);
        return 0;
    case WM_NCDESTROY:
        RemoveWindowSubclass(control, CopySubclass, kSubclassId);
        RemovePropW(control, kSettingsProperty);
        delete reinterpret_cast<CopySettings*>(data);
        break;
    default:
        break;
    }
    return DefSubclassProc(control, message, wParam, lParam);
}

CopySettings* SettingsOf(HWND control)
{
    return control ? static_cast<CopySettings*>(GetPropW(control, kSettingsProperty)) : nullptr;
}

} // namespace

bool EnableTableCopy(HWND control, TableColumns columns, int headingLines)
{
    if (!control)
        return false;
    if (CopySettings* settings = SettingsOf(control)) {
        settings->columns = columns;
        settings->headingLines = headingLines;
        return true;
    }
    auto* settings = new CopySettings{columns, headingLines, {}};
    if (SetPropW(control, kSettingsProperty, settings) &&
        SetWindowSubclass(control, CopySubclass, kSubclassId, reinterpret_cast<DWORD_PTR>(settings)))
        return true;
    RemovePropW(control, kSettingsProperty);
    delete settings;
    return false;
}

void SetTableCopyLines(HWND control, const std::vector<std::string>& lines)
{
    CopySettings* settings = SettingsOf(control);
    if (!settings)
        return;
    settings->givenLines = lines;  // UTF-8, as the copy's text is
}

std::wstring TableCopyClipboardText(HWND control)
{
    const CopySettings* settings = SettingsOf(control);
    return settings ? CopyText(control, *settings) : std::wstring();
}

bool CopyTableToClipboard(HWND control)
{
    const std::wstring text = TableCopyClipboardText(control);
    if (text.empty())
        return false;
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    if (!memory)
        return false;
    if (void* bytes = GlobalLock(memory)) {
        memcpy(bytes, text.c_str(), (text.size() + 1) * sizeof(wchar_t));
        GlobalUnlock(memory);
    }
    if (!OpenClipboard(control)) {
        GlobalFree(memory);
        return false;
    }
    EmptyClipboard();
    const bool placed = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    CloseClipboard();
    if (!placed)
        GlobalFree(memory);
    return placed;
}
