// Copying the tables: in each Tables window (Sun, Moon, Planet) the list of a page copies, with
// Ctrl+C typed into it or "Copy" of its context menu (right mouse button, Shift+F10, menu key),
// its heading and the selected rows, or every row when none is selected, as Unicode text with the
// columns separated by tabs, equal to what the list shows. Other keys keep their work in the list.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "ResourceIds.h"
#include "caelvex_harness.h"
#include "table_copy_support.h"

using namespace harness;
using namespace table_copy;

namespace {

struct TablesWindow {
    const char* name;
    UINT command;
    int okId;
    WindowField ephemerisPage;
    int ephemerisList;
};

const TablesWindow kTablesWindows[] = {
    {"Sun Tables", IDM_TABLES_SUN, IDC_SUN_TABS_OK, &ProgramWindows::hSunEphem, IDC_SUN_EPHEM_LIST},
    {"Moon Tables", IDM_TABLES_MOON, IDC_MOON_TABS_OK, &ProgramWindows::hMoonEphem, IDC_MOON_EPHEM_LIST},
    {"Planet Tables", IDM_TABLES_PLANET, IDC_PLANET_TABS_OK, &ProgramWindows::hPlanetEphem, IDC_PLANET_EPHEM_LIST},
};

// Opens a Tables window on its third tab, the ephemeris, which its page fills for today.
HWND OpenEphemerisTab(const TablesWindow& window)
{
    SendMessageA(MainWindow(), WM_COMMAND, window.command, 0);
    Pump(50);
    SelectTablesTab(2);
    Pump(100);
    return GetDlgItem(Windows().*window.ephemerisPage, window.ephemerisList);
}

void CloseTables(const TablesWindow& window)
{
    SendMessageA(GetParent(Windows().hTabCntrl), WM_COMMAND, MAKEWPARAM(window.okId, BN_CLICKED), 0);
    Pump(50);
}

void SelectRows(HWND list, int first, int last)
{
    SendMessageW(list, LB_SETSEL, FALSE, -1);
    SendMessageW(list, LB_SELITEMRANGEEX, first, last);
}

// What the list shows: its heading, then the rows at first..last (every row after the heading
// when first < 0), without the empty lines that space the rows.
std::wstring ShownTable(HWND list, int first, int last)
{
    const std::vector<std::wstring> lines = ListLinesShown(list);
    const std::size_t heading = HeadingOf(lines);
    std::vector<std::wstring> copied(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(heading));
    const std::size_t from = first < 0 ? heading : static_cast<std::size_t>(first);
    const std::size_t to = first < 0 ? lines.size() - 1 : static_cast<std::size_t>(last);
    for (std::size_t k = from; k <= to; ++k)
        if (!lines[k].empty())
            copied.push_back(lines[k]);
    return Joined(copied);
}

// The copied text after its heading holds no empty line.
bool NoEmptyRowAfterHeading(const std::wstring& copied, const std::vector<std::wstring>& lines)
{
    const std::size_t headingText = Joined({lines.begin(), lines.begin() + HeadingOf(lines)}).size();
    return copied.size() >= headingText && copied.find(L"\r\n\r\n", headingText - 2) == std::wstring::npos;
}

std::vector<int> SelectedRows(HWND list)
{
    std::vector<int> rows(static_cast<std::size_t>(SendMessageW(list, LB_GETSELCOUNT, 0, 0)));
    if (!rows.empty())
        SendMessageW(list, LB_GETSELITEMS, rows.size(), reinterpret_cast<LPARAM>(rows.data()));
    return rows;
}

} // namespace

TEST(TableCopy, CtrlCCopiesTheHeadingAndTheSelectedRowsOfEachTablesWindow)
{
    for (const TablesWindow& window : kTablesWindows) {
        SCOPED_TRACE(window.name);
        HWND list = OpenEphemerisTab(window);
        const std::vector<std::wstring> lines = ListLinesShown(list);
        ASSERT_GT(lines.size(), 10u);
        const std::size_t heading = HeadingOf(lines);
        ASSERT_GE(heading, 3u); // title, column names, rule

        EmptyTheClipboard();
        SelectRows(list, static_cast<int>(heading) + 2, static_cast<int>(heading) + 4);
        PressCtrlC(list, Pump);
        const std::wstring copied = ClipboardText();
        EXPECT_EQ(copied, ShownTable(list, static_cast<int>(heading) + 2, static_cast<int>(heading) + 4));
        // Columns separated by tabs, the degree sign as the character itself (U+00B0).
        EXPECT_NE(copied.find(L'\t'), std::wstring::npos);
        EXPECT_NE(copied.find(L'\u00B0'), std::wstring::npos);
        // Ctrl+C changed no selection.
        EXPECT_EQ(SelectedRows(list), (std::vector<int>{static_cast<int>(heading) + 2, static_cast<int>(heading) + 3,
                                                        static_cast<int>(heading) + 4}));

        // The empty lines between the rows are no rows: the three lines selected copy two rows.
        EXPECT_TRUE(NoEmptyRowAfterHeading(copied, lines));
        ASSERT_TRUE(lines[heading + 1].empty() && lines[heading + 3].empty());
        EXPECT_EQ(copied, Joined({lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(heading)}) +
                              Joined({lines[heading + 2], lines[heading + 4]}));

        // None selected: the whole table, its rows without the empty lines between them.
        EmptyTheClipboard();
        SendMessageW(list, LB_SETSEL, FALSE, -1);
        PressCtrlC(list, Pump);
        const std::wstring whole = ClipboardText();
        EXPECT_EQ(whole, ShownTable(list, -1, -1));
        EXPECT_TRUE(NoEmptyRowAfterHeading(whole, lines));
        CloseTables(window);
    }
    TakeMessageBoxes();
}

TEST(TableCopy, TheContextMenuCopiesFromTheMouseAndFromTheKeyboard)
{
    const TablesWindow& window = kTablesWindows[0];
    HWND list = OpenEphemerisTab(window);
    const std::size_t heading = HeadingOf(ListLinesShown(list));
    SelectRows(list, static_cast<int>(heading), static_cast<int>(heading));
    const std::wstring expected = ShownTable(list, static_cast<int>(heading), static_cast<int>(heading));

    // A right click on the selected line keeps the selection.
    EmptyTheClipboard();
    EXPECT_TRUE(CopyFromContextMenu(list, MenuFrom::Mouse, Pump, static_cast<int>(heading)));
    EXPECT_EQ(ClipboardText(), expected);

    // A right click on a line that is not selected selects it alone, and copies it (the row two
    // lines on: the line between is an empty spacer).
    const int other = static_cast<int>(heading) + 2;
    EmptyTheClipboard();
    EXPECT_TRUE(CopyFromContextMenu(list, MenuFrom::Mouse, Pump, other));
    EXPECT_EQ(ClipboardText(), ShownTable(list, other, other));
    EXPECT_EQ(SelectedRows(list), (std::vector<int>{other}));

    for (MenuFrom from : {MenuFrom::Keyboard, MenuFrom::MenuKey}) {
        EmptyTheClipboard();
        SelectRows(list, static_cast<int>(heading), static_cast<int>(heading));
        EXPECT_TRUE(CopyFromContextMenu(list, from, Pump));
        EXPECT_EQ(ClipboardText(), expected);
    }
    CloseTables(window);
    TakeMessageBoxes();
}

TEST(TableCopy, TheListsOtherKeysStillWork)
{
    const TablesWindow& window = kTablesWindows[0];
    HWND list = OpenEphemerisTab(window);
    const std::vector<std::wstring> lines = ListLinesShown(list);
    const std::size_t heading = HeadingOf(lines);
    // Type-to-select: "S" takes the caret to the title ("Sun Ephemeris ...").
    ASSERT_EQ(lines[0].substr(0, 3), L"Sun");
    PressCtrlC(list, Pump); // focus on the list
    SelectRows(list, static_cast<int>(heading) + 2, static_cast<int>(heading) + 2);
    SendMessageW(list, LB_SETCARETINDEX, heading + 2, FALSE);
    TypeKey('S', Pump);
    EXPECT_EQ(SendMessageW(list, LB_GETCARETINDEX, 0, 0), 0);
    // The arrows move the selection.
    TypeKey(VK_DOWN, Pump);
    EXPECT_EQ(SelectedRows(list), std::vector<int>{1});
    CloseTables(window);
    TakeMessageBoxes();
}

// A data page's report ends with its only rule: it has no heading, and copies the rows selected.
TEST(TableCopy, TheSunDataReportCopiesTheSelectedRows)
{
    SendMessageA(MainWindow(), WM_COMMAND, IDM_TABLES_SUN, 0);
    Pump(100);
    HWND list = GetDlgItem(Windows().hSunData, IDC_SUN_DATA_REPORT);
    const std::vector<std::wstring> lines = ListLinesShown(list);
    ASSERT_GT(lines.size(), 20u);
    SelectRows(list, 18, 18); // "Latitude : 51.4772 ° North ..."
    EmptyTheClipboard();
    PressCtrlC(list, Pump);
    EXPECT_EQ(ClipboardText(), ListLinesShown(list)[18] + L"\r\n");
    const std::wstring latitude = L"Latitude : 51.4772 \u00B0 North";
    EXPECT_EQ(ClipboardText().substr(0, latitude.size()), latitude);
    CloseTables(kTablesWindows[0]);
    TakeMessageBoxes();
}
