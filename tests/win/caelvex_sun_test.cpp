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
