// The Sun, Moon and Planet Tables tab windows, the Sun Data page and the Sun's tables, driven
// through the menu and simulated clicks as a user would.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

#include "DialogProcedure.h"
#include "MainState.h"
#include "ResourceIds.h"
#include "SolarEclipsePathWin.h"
#include "SunTables.h"
#include "caelvex_harness.h"

using namespace harness;

namespace {

std::string TabText(HWND tab, int index)
{
    char text[64] = "";
    TCITEMA item = {};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    SendMessageA(tab, TCM_GETITEMA, index, reinterpret_cast<LPARAM>(&item));
    return text;
}

std::vector<std::string> TabTexts(HWND tab)
{
    std::vector<std::string> texts;
    const int count = static_cast<int>(SendMessageA(tab, TCM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < count; ++i)
        texts.push_back(TabText(tab, i));
    return texts;
}

// Selects a tab as a click on it does: the selection changes, the host is notified.
void SelectTab(int index)
{
    SendMessageA(hTabCntrl, TCM_SETCURSEL, index, 0);
    NMHDR notification = {};
    notification.hwndFrom = hTabCntrl;
    notification.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(hTabCntrl));
    notification.code = TCN_SELCHANGE;
    SendMessageA(GetParent(hTabCntrl), WM_NOTIFY, notification.idFrom, reinterpret_cast<LPARAM>(&notification));
}

HWND OpenTables(UINT item)
{
    HWND window = MainWindow();
    SendMessageA(window, WM_COMMAND, item, 0);
    Pump(50);
    return window;
}

void CloseTables(HWND host, int okId)
{
    SendMessageA(host, WM_COMMAND, MAKEWPARAM(okId, BN_CLICKED), 0);
    Pump(50);
}

} // namespace

TEST(SunTabWindows, SunTablesOpenOnTheSunDataPageAndPageIn)
{
    OpenTables(IDM_TABLES_SUN);
    HWND shownHost = GetParent(hTabCntrl);
    ASSERT_NE(hTabCntrl, nullptr);
    EXPECT_TRUE(IsWindowVisible(shownHost));
    EXPECT_EQ(TabTexts(hTabCntrl),
              (std::vector<std::string>{"Sun Data", "Sun Rise, Transit, Set", "Sun Ephemeris", "Solar Eclipse Tables"}));
    EXPECT_EQ(GetAncestor(g_hSunData, GA_PARENT), hTabCntrl);
    EXPECT_TRUE(IsWindowVisible(g_hSunData));
    EXPECT_EQ(sundataflag, 1);
    EXPECT_EQ(moondataflag + planetdataflag, 0);
    EXPECT_EQ(SunTabFlag, 1);
    // The next host is created hidden, owned by the shown one.
    EXPECT_NE(g_hSunTab, shownHost);
    EXPECT_EQ(GetWindow(g_hSunTab, GW_OWNER), shownHost);
    EXPECT_FALSE(IsWindowVisible(g_hSunTab));

    // The page sits 37 pixels below the tab control's top, the control is the host's height - 100.
    RECT host, tab, page;
    GetWindowRect(g_hSunTab, &host);
    GetWindowRect(hTabCntrl, &tab);
    GetWindowRect(g_hSunData, &page);
    EXPECT_EQ(tab.bottom - tab.top, host.bottom - host.top - 100);
    EXPECT_EQ(page.top - tab.top, 37);

    SelectTab(2);
    EXPECT_TRUE(IsWindowVisible(g_hSunEphem));
    EXPECT_FALSE(IsWindowVisible(g_hSunData));
    EXPECT_EQ(GetAncestor(g_hSunEphem, GA_PARENT), hTabCntrl);
    SelectTab(0);
    EXPECT_TRUE(IsWindowVisible(g_hSunData));
    EXPECT_FALSE(IsWindowVisible(g_hSunEphem));
    CloseTables(shownHost, 657);
    EXPECT_FALSE(IsWindowVisible(shownHost));
    EXPECT_EQ(SunTabFlag, 0);
    TakeMessageBoxes();
}

TEST(SunTabWindows, PlanetTablesHaveFiveTabsAndTheFifthIsTheEquinoxPage)
{
    OpenTables(IDM_TABLES_PLANET);
    HWND shownHost = GetParent(hTabCntrl);
    ASSERT_EQ(TabTexts(hTabCntrl).size(), 5u);
    EXPECT_EQ(TabText(hTabCntrl, 4), "Earth Equinox / Solstice Dates");
    EXPECT_EQ(planetdataflag, 1);
    EXPECT_EQ(sundataflag + moondataflag, 0);
    SelectTab(4);
    EXPECT_TRUE(IsWindowVisible(g_hEarthEquinoxSolstice));
    EXPECT_FALSE(IsWindowVisible(g_hPlanetData));
    // Its initialiser wrote today's year and chose local time.
    EXPECT_EQ(ControlText(g_hEarthEquinoxSolstice, 3520), "2026");
    EXPECT_EQ(EquinSolstDialogRadioLT, 1);
    SelectTab(3);
    EXPECT_EQ(ComboBox4Index, 0);
    EXPECT_EQ(PlanetPhenomenaDialogRadioConj, 1);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(g_hPlanetPhenomena, 3645)));
    CloseTables(shownHost, 659);
    TakeMessageBoxes();
}

TEST(SunTabWindows, MoonTablesPageBackToTheDataPage)
{
    OpenTables(IDM_TABLES_MOON);
    HWND shownHost = GetParent(hTabCntrl);
    ASSERT_EQ(TabTexts(hTabCntrl).size(), 6u);
    SelectTab(3);
    EXPECT_TRUE(IsWindowVisible(g_hMoonPhase));
    EXPECT_EQ(ComboSelection(g_hMoonPhase, 1520), 6); // July
    SelectTab(0);
    EXPECT_TRUE(IsWindowVisible(g_hMoonData));
    EXPECT_FALSE(IsWindowVisible(g_hMoonPhase));
    EXPECT_EQ(moondataflag, 1);
    EXPECT_EQ(sundataflag + planetdataflag, 0);
    CloseTables(shownHost, 658);
    TakeMessageBoxes();
}

namespace {

// Opens the Sun Tables and pages to a tab; returns the shown host.
HWND OpenSunTab(int index)
{
    OpenTables(IDM_TABLES_SUN);
    HWND host = GetParent(hTabCntrl);
    if (index != 0)
        SelectTab(index);
    return host;
}

void ClickGo(HWND page, int goId)
{
    SendMessageA(page, WM_COMMAND, MAKEWPARAM(goId, BN_CLICKED), 0);
}

} // namespace

TEST(SunDataPage, FillsForNowAtTheDefaultLocation)
{
    HWND host = OpenSunTab(0);
    const std::vector<std::string> report = ListLines(g_hSunData, 1196);
    ASSERT_EQ(report.size(), 34u);
    EXPECT_EQ(report[1], "Date - Time (Greenwich) :  2026/7/4   -   12:34:56");
    EXPECT_EQ(report[17], "Observer Location : Prime_Meridian     Time Zone : 0");
    EXPECT_EQ(report[18], "Latitude : 51.4772 \xB0 North    Longitude : 0 \xB0 ");
    EXPECT_EQ(report[33], std::string(90, '='));
    EXPECT_EQ(ControlText(g_hSunData, 1194), "51.4772 \xB0 N ");
    EXPECT_EQ(ControlText(g_hSunData, 1195), "0 \xB0 ");
    EXPECT_EQ(ControlText(g_hSunData, 1110), "2026");
    EXPECT_EQ(ControlText(g_hSunData, 1118), "12");
    EXPECT_TRUE(IsChecked(g_hSunData, 4776)); // declination north in July
    CloseTables(host, 657);
    TakeMessageBoxes();
}

TEST(SunTablePages, GoGivesTheTablesLines)
{
    HWND host = OpenSunTab(2);
    // The initialiser filled the ephemeris for today with the page's number of days.
    SetDlgItemTextA(g_hSunEphem, 1320, "2023");
    SendDlgItemMessageA(g_hSunEphem, 1520, CB_SETCURSEL, 11, 0);
    ComboBox9Index = 11;
    SetDlgItemTextA(g_hSunEphem, 1312, "30");
    SetDlgItemTextA(g_hSunEphem, 1338, "5");
    ClickGo(g_hSunEphem, 1300);
    EXPECT_EQ(ListLines(g_hSunEphem, 1340), SunEphemerisLines(2023, 12, 30, 5));
    SetDlgItemTextA(g_hSunEphem, 1338, "41");
    ClickGo(g_hSunEphem, 1300);
    EXPECT_EQ(ControlText(g_hSunEphem, 1338), "40");
    EXPECT_EQ(ListLines(g_hSunEphem, 1340).size(), 4u + 80);

    SelectTab(1);
    EXPECT_EQ(SunDialogRadioLT, 1);
    SetDlgItemTextA(g_hSunRiseTransitSet, 3020, "2024");
    ComboBox9Index = 5;
    SetDlgItemTextA(g_hSunRiseTransitSet, 3012, "20");
    SetDlgItemTextA(g_hSunRiseTransitSet, 3028, "2");
    ClickGo(g_hSunRiseTransitSet, 3000);
    const std::vector<std::string> rts = ListLines(g_hSunRiseTransitSet, 3030);
    ASSERT_EQ(rts.size(), 8u);
    EXPECT_EQ(rts[4], "    2024/06/20\t03 h 42 m \t12 h 01 m \t20 h 20 m \t16 h 38 m ");

    SelectTab(3);
    SetDlgItemTextA(g_hSunEclipseTable, 3120, "2017");
    ComboBox9Index = 0;
    SetDlgItemTextA(g_hSunEclipseTable, 3128, "1");
    ClickGo(g_hSunEclipseTable, 3100);
    const std::vector<std::string> eclipses = ListLines(g_hSunEclipseTable, 3130);
    ASSERT_EQ(eclipses.size(), 8u);
    // Greatest eclipse in UT (18:25:31 as published).
    EXPECT_EQ(eclipses[6], "    2017/08/21\t18:26\tTotal  ;  Central");
    // The August row drawn on the map: its fields reach the path dialog.
    startIndex = stopIndex = 6;
    SendMessageA(g_hSunEclipseTable, WM_COMMAND, MAKEWPARAM(3132, BN_CLICKED), 0);
    EXPECT_EQ(ControlText(g_hSolarEclipsePath, 7355), "2017");
    EXPECT_EQ(ControlText(g_hSolarEclipsePath, 7357), "18");
    EXPECT_EQ(ControlText(g_hSolarEclipsePath, 7359), "Total");
    EXPECT_TRUE(IsWindowVisible(g_hSolarEclipsePath));
    TakeMessageBoxes();
    CloseTables(host, 657);
    EXPECT_FALSE(IsWindowVisible(g_hSolarEclipsePath));
}

TEST(SunTablePages, BadDatesAreReported)
{
    HWND host = OpenSunTab(2);
    TakeMessageBoxes();
    ComboBox9Index = 3; // April
    SetDlgItemTextA(g_hSunEphem, 1320, "2024");
    SetDlgItemTextA(g_hSunEphem, 1312, "31");
    SetDlgItemTextA(g_hSunEphem, 1338, "3");
    SendDlgItemMessageA(g_hSunEphem, 1340, LB_RESETCONTENT, 0, 0);
    ClickGo(g_hSunEphem, 1300);
    std::vector<RecordedBox> boxes = TakeMessageBoxes();
    ASSERT_GE(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "Invalid Number of Days - Check the Month");
    EXPECT_EQ(boxes.back().text, "Invalid Date");
    EXPECT_EQ(ListLines(g_hSunEphem, 1340).size(), 0u); // nothing computed
    EXPECT_EQ(UTC_YearX, 2026); // the simulation date reset to today
    EXPECT_EQ(UTC_MonthX, 7);

    SetDlgItemTextA(g_hSunEphem, 1320, "1800");
    SetDlgItemTextA(g_hSunEphem, 1312, "1");
    ClickGo(g_hSunEphem, 1300);
    boxes = TakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Invalid Year");
    EXPECT_EQ(ControlText(g_hSunEphem, 1320), "2026");
    EXPECT_EQ(ListLines(g_hSunEphem, 1340).size(), 4u + 6);
    CloseTables(host, 657);
}

TEST(SolarEclipsePathMap, TheDotsOf2017AreRedOverTheUnitedStates)
{
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP canvas = CreateCompatibleBitmap(screen, 650, 352);
    ReleaseDC(nullptr, screen);
    HGDIOBJ previous = SelectObject(dc, canvas);
    RECT all = {0, 0, 650, 352};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    PaintSolarEclipsePath(dc, nullptr, 2017, 8, 21, 18, 27);
    int redOverOregon = 0, redOverCarolina = 0, redElsewhere = 0;
    for (int y = 0; y < 352; ++y)
        for (int x = 0; x < 650; ++x) {
            if (GetPixel(dc, x, y) != RGB(255, 0, 0))
                continue;
            if (x >= 150 && x <= 170 && y >= 85 && y <= 100)
                ++redOverOregon;
            else if (x >= 210 && x <= 230 && y >= 100 && y <= 120)
                ++redOverCarolina;
            else if (x < 56 || x > 620 || y < 19 || y > 310)
                ++redElsewhere;
        }
    SelectObject(dc, previous);
    DeleteObject(canvas);
    DeleteDC(dc);
    EXPECT_GT(redOverOregon, 0);
    EXPECT_GT(redOverCarolina, 0);
    EXPECT_EQ(redElsewhere, 0);
}
