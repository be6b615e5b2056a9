#include "TableList.h"

#include <map>

#include "TableCopyWin.h"
#include "TableLayout.h"
#include "WideText.h"

namespace {

// The list's font selected into a device context of the list, for measuring.
class ListFont {
public:
    explicit ListFont(HWND list) : list_(list), dc_(GetDC(list))
    {
        HFONT font = reinterpret_cast<HFONT>(SendMessageW(list, WM_GETFONT, 0, 0));
        previous_ = SelectObject(dc_, font ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT));
    }
    ~ListFont()
    {
        SelectObject(dc_, previous_);
        ReleaseDC(list_, dc_);
    }
    ListFont(const ListFont&) = delete;
    ListFont& operator=(const ListFont&) = delete;

    int Width(const std::string& text) const
    {
        const std::wstring wide = WideOfUtf8(text);
        SIZE size = {0, 0};
        GetTextExtentPoint32W(dc_, wide.c_str(), static_cast<int>(wide.size()), &size);
        return size.cx;
    }
    // The average character width a list box turns dialog units into pixels with: the mean width
    // of the 52 letters, rounded.
    int AverageCharWidth() const
    {
        const int letters = Width("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
        const int average = (letters / 26 + 1) / 2;
        return average > 0 ? average : 1;
    }

private:
    HWND list_;
    HDC dc_;
    HGDIOBJ previous_;
};

} // namespace

TableTabs TableListTabs(HWND list, const std::vector<std::string>& lines)
{
    TableTabs tabs;
    if (!list)
        return tabs;
    const ListFont font(list);
    const int average = font.AverageCharWidth();
    // A list puts a stop of u dialog units at MulDiv(u, average, 4) pixels.
    auto unitsFor = [average](int pixels) { return (pixels * 4 + average - 1) / average; };
    auto snap = [&](int pixels) { return MulDiv(unitsFor(pixels), average, 4); };
    const TextWidth width = [&font](const std::string& text) { return font.Width(text); };
    tabs.pixels = TableColumnStops(lines, width, 2 * average, snap);
    for (int pixels : tabs.pixels)
        tabs.units.push_back(unitsFor(pixels));
    tabs.width = TableWidth(lines, tabs.pixels, width);
    return tabs;
}

namespace {

// The list box's own window procedure, its class's: messages sent through it pass no subclass.
// A list filled by SendMessage passes each line through every subclass on the list (the copy
// hook's, EnableTableCopy), which under Wine looks up the subclass's window property in the Wine
// server twice per message: 100 us a line on a loaded machine, 90 ms for the 900 lines of 201
// years of solar eclipses, against 1.5 ms for the lines alone. None of the subclasses acts on the
// messages that fill a list.
// Texts go in and out in wide characters, converted from the lines' UTF-8.
LRESULT SendToListBox(HWND list, UINT message, WPARAM wParam, LPARAM lParam)
{
    const WNDPROC own = reinterpret_cast<WNDPROC>(GetClassLongPtrW(list, GCLP_WNDPROC));
    return own ? CallWindowProcW(own, list, message, wParam, lParam) : SendMessageW(list, message, wParam, lParam);
}

// What a fill left in a list besides its lines: the font its tab stops were measured in, and the
// view the fill left (the line at the top, the caret, the anchor of a selection).
struct ListFill {
    HFONT font = nullptr;
    LRESULT top = 0, caret = 0, anchor = -1;
};
std::map<HWND, ListFill> g_fills;
unsigned g_fillCount = 0;

HFONT ListFontHandle(HWND list)
{
    return reinterpret_cast<HFONT>(SendToListBox(list, WM_GETFONT, 0, 0));
}

// Whether the list holds exactly these lines, read through its own window procedure (in the
// program: no call to the Wine server).
bool HoldsLines(HWND list, const std::vector<std::string>& lines)
{
    if (SendToListBox(list, LB_GETCOUNT, 0, 0) != static_cast<LRESULT>(lines.size()))
        return false;
    std::wstring held;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const std::wstring line = WideOfUtf8(lines[k]);
        const LRESULT length = SendToListBox(list, LB_GETTEXTLEN, k, 0);
        if (length != static_cast<LRESULT>(line.size()))
            return false;
        held.assign(static_cast<std::size_t>(length) + 1, L'\0');
        if (SendToListBox(list, LB_GETTEXT, k, reinterpret_cast<LPARAM>(&held[0])) != length ||
            held.compare(0, line.size(), line) != 0)
            return false;
    }
    return true;
}

bool MultipleSelection(HWND list)
{
    return (GetWindowLongPtrW(list, GWL_STYLE) & (LBS_EXTENDEDSEL | LBS_MULTIPLESEL)) != 0;
}

// The list's view as the fill left it: that line at the top, nothing selected, the caret and
// anchor where they were; each set only where it differs (a set redraws the list).
void ShowAsFilled(HWND list, const ListFill& fill)
{
    if (SendToListBox(list, LB_GETTOPINDEX, 0, 0) != fill.top)
        SendMessageW(list, LB_SETTOPINDEX, fill.top, 0);
    if (MultipleSelection(list)) {
        if (SendToListBox(list, LB_GETSELCOUNT, 0, 0) > 0)
            SendMessageW(list, LB_SETSEL, FALSE, -1);
    } else if (SendToListBox(list, LB_GETCURSEL, 0, 0) != LB_ERR) {
        SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    }
    if (SendToListBox(list, LB_GETCARETINDEX, 0, 0) != fill.caret)
        SendMessageW(list, LB_SETCARETINDEX, fill.caret, FALSE);
    if (SendToListBox(list, LB_GETANCHORINDEX, 0, 0) != fill.anchor)
        SendMessageW(list, LB_SETANCHORINDEX, fill.anchor, 0);
}

} // namespace

void FillTableList(HWND list, const std::vector<std::string>& lines)
{
    if (!list)
        return;
    ++g_fillCount;
    // A list that holds these lines already, measured in the font it has now (a page shown again
    // fills its list anew with the same rows), is only put back to the view a fill leaves: under
    // Wine a fill is some hundred calls to the server (the list hidden and shown, every message
    // through the copy hook's subclass, its scroll bars set) besides measuring every cell again.
    const auto filled = g_fills.find(list);
    if (filled != g_fills.end() && filled->second.font == ListFontHandle(list) && HoldsLines(list, lines)) {
        ShowAsFilled(list, filled->second);
        return;
    }
    const TableTabs tabs = TableListTabs(list, lines);
    // A visible list redraws itself and its scroll bars at every added line; with redrawing off
    // the lines go in at once and the list is painted once when it is on again. Turned on again
    // while shown, it sets and draws its scroll bars there and then (under Wine 10-20 ms for a
    // long table, as long as the list's own paint): hidden meanwhile, it draws them once, with
    // the rest of it, in the window's next paint.
    const bool shown = (GetWindowLongPtrW(list, GWL_STYLE) & WS_VISIBLE) != 0;
    const bool focused = GetFocus() == list;
    if (shown)
        ShowWindow(list, SW_HIDE);
    SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    SendMessageW(list, LB_RESETCONTENT, 0, 0);
    // Room for every line and its text reserved at once, then the lines added in one pass.
    std::size_t bytes = 0;
    for (const std::string& line : lines)
        bytes += line.size() + 1;
    SendMessageW(list, LB_INITSTORAGE, lines.size(), static_cast<LPARAM>(bytes));
    SendMessageW(list, LB_SETTABSTOPS, tabs.units.size(),
                 reinterpret_cast<LPARAM>(tabs.units.empty() ? nullptr : tabs.units.data()));
    SendMessageW(list, LB_SETHORIZONTALEXTENT, tabs.width + 8, 0);
    for (const std::string& line : lines)
        SendToListBox(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(WideOfUtf8(line).c_str()));
    SendMessageW(list, WM_SETREDRAW, TRUE, 0);
    if (shown)
        ShowWindow(list, SW_SHOWNA);
    if (focused)
        SetFocus(list);
    RedrawWindow(list, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE);
    EnableTableCopy(list, TableColumns::Tabbed);
    ListFill fill;
    fill.font = ListFontHandle(list);
    fill.top = SendToListBox(list, LB_GETTOPINDEX, 0, 0);
    fill.caret = SendToListBox(list, LB_GETCARETINDEX, 0, 0);
    fill.anchor = SendToListBox(list, LB_GETANCHORINDEX, 0, 0);
    g_fills[list] = fill;
}

unsigned TableListFills()
{
    return g_fillCount;
}
