#include "TableList.h"

#include "TableCopyWin.h"

namespace {

// The list's font selected into a device context of the list, for measuring.
class ListFont {
public:
    explicit ListFont(HWND list) : list_(list), dc_(GetDC(list))
    {
        HFONT font = reinterpret_cast<HFONT>(SendMessageA(list, WM_GETFONT, 0, 0));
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
        SIZE size = {0, 0};
        GetTextExtentPoint32A(dc_, text.c_str(), static_cast<int>(text.size()), &size);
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

void FillTableList(HWND list, const std::vector<std::string>& lines)
{
    if (!list)
        return;
    const TableTabs tabs = TableListTabs(list, lines);
    // A visible list redraws itself and its scroll bars at every added line; with redrawing off
    // the lines go in at once and the list is painted once when it is on again. Turned on again
    // while shown, it sets and draws its scroll bars there and then (under Wine 10-20 ms for a
    // long table, as long as the list's own paint): hidden meanwhile, it draws them once, with
    // the rest of it, in the window's next paint.
    const bool shown = (GetWindowLongPtrA(list, GWL_STYLE) & WS_VISIBLE) != 0;
    const bool focused = GetFocus() == list;
    if (shown)
        ShowWindow(list, SW_HIDE);
    SendMessageA(list, WM_SETREDRAW, FALSE, 0);
    SendMessageA(list, LB_RESETCONTENT, 0, 0);
    SendMessageA(list, LB_INITSTORAGE, lines.size(), 0);
    SendMessageA(list, LB_SETTABSTOPS, tabs.units.size(),
                 reinterpret_cast<LPARAM>(tabs.units.empty() ? nullptr : tabs.units.data()));
    SendMessageA(list, LB_SETHORIZONTALEXTENT, tabs.width + 8, 0);
    for (const std::string& line : lines)
        SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
    SendMessageA(list, WM_SETREDRAW, TRUE, 0);
    if (shown)
        ShowWindow(list, SW_SHOWNA);
    if (focused)
        SetFocus(list);
    RedrawWindow(list, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE);
    EnableTableCopy(list, TableColumns::Tabbed);
}
