// The Sun, Moon and Planet Tables tab windows, the Sun Data page and the Sun's tables, driven
// through the menu and simulated clicks as a user would.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

#include "DateRules.h"
#include "Scene.h"
#include "DialogProcedure.h"
#include "PlanetPages.h"
#include "ResourceIds.h"
#include "SimulatedInstant.h"
#include "SolarEclipsePathWin.h"
#include "SunPages.h"
#include "SunTables.h"
#include "TablePages.h"
#include "TablesWindowState.h"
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
    SelectTablesTab(index);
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
    HWND shownHost = GetParent(Windows().hTabCntrl);
    ASSERT_NE(Windows().hTabCntrl, nullptr);
    EXPECT_TRUE(IsWindowVisible(shownHost));
    EXPECT_EQ(TabTexts(Windows().hTabCntrl),
              (std::vector<std::string>{"Sun Data", "Sun Rise, Transit, Set", "Sun Ephemeris", "Solar Eclipse Tables"}));
    EXPECT_EQ(GetAncestor(Windows().hSunData, GA_PARENT), Windows().hTabCntrl);
    EXPECT_TRUE(IsWindowVisible(Windows().hSunData));
    EXPECT_EQ(TablePages().sunDataInUse, 1);
    EXPECT_EQ(TablePages().moonDataInUse + TablePages().planetDataInUse, 0);
    EXPECT_EQ(TablesWindows().sunTablesOpen, 1);
    // The window shown is the Sun's one host, owned by the main window.
    EXPECT_EQ(Windows().hSunTab, shownHost);
    EXPECT_EQ(GetWindow(shownHost, GW_OWNER), MainWindow());

    // The page fills the tab control's display area (below its tabs), and the tab control ends
    // above the host's OK.
    RECT tab, page, ok, display;
    GetWindowRect(Windows().hTabCntrl, &tab);
    GetWindowRect(Windows().hSunData, &page);
    GetWindowRect(GetDlgItem(Windows().hSunTab, IDC_SUN_TABS_OK), &ok);
    GetClientRect(Windows().hTabCntrl, &display);
    SendMessageA(Windows().hTabCntrl, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
    MapWindowPoints(Windows().hTabCntrl, nullptr, reinterpret_cast<POINT*>(&display), 2);
    EXPECT_TRUE(EqualRect(&page, &display));
    EXPECT_LT(tab.bottom, ok.top);

    SelectTab(2);
    EXPECT_TRUE(IsWindowVisible(Windows().hSunEphem));
    EXPECT_FALSE(IsWindowVisible(Windows().hSunData));
    EXPECT_EQ(GetAncestor(Windows().hSunEphem, GA_PARENT), Windows().hTabCntrl);
    SelectTab(0);
    EXPECT_TRUE(IsWindowVisible(Windows().hSunData));
    EXPECT_FALSE(IsWindowVisible(Windows().hSunEphem));
    CloseTables(shownHost, IDC_SUN_TABS_OK);
    EXPECT_FALSE(IsWindowVisible(shownHost));
    EXPECT_EQ(TablesWindows().sunTablesOpen, 0);
    TakeMessageBoxes();
}

TEST(SunTabWindows, ATablePageOpensWithTheFocusOnItsGo)
{
    // A page fills its list by its "Go" when it opens and is left as a click on "Go" leaves it:
    // the keyboard focus on that button, so Enter runs it again.
    OpenTables(IDM_TABLES_SUN);
    HWND shownHost = GetParent(Windows().hTabCntrl);
    SelectTab(3);
    EXPECT_EQ(GetFocus(), GetDlgItem(Windows().hSunEclipseTable, IDC_SOLAR_ECLIPSE_GO));
    SelectTab(1);
    EXPECT_EQ(GetFocus(), GetDlgItem(Windows().hSunRiseTransitSet, IDC_SUN_RTS_GO));
    CloseTables(shownHost, IDC_SUN_TABS_OK);
    TakeMessageBoxes();
}

TEST(SunTabWindows, PlanetTablesHaveFiveTabsAndTheFifthIsTheEquinoxPage)
{
    OpenTables(IDM_TABLES_PLANET);
    HWND shownHost = GetParent(Windows().hTabCntrl);
    ASSERT_EQ(TabTexts(Windows().hTabCntrl).size(), 5u);
    EXPECT_EQ(TabText(Windows().hTabCntrl, 4), "Earth Equinox / Solstice Dates");
    EXPECT_EQ(TablePages().planetDataInUse, 1);
    EXPECT_EQ(TablePages().sunDataInUse + TablePages().moonDataInUse, 0);
    SelectTab(4);
    EXPECT_TRUE(IsWindowVisible(Windows().hEarthEquinoxSolstice));
    EXPECT_FALSE(IsWindowVisible(Windows().hPlanetData));
    // Its initialiser wrote today's year and chose local time.
    EXPECT_EQ(ControlText(Windows().hEarthEquinoxSolstice, IDC_EQUINOX_YEAR), "2026");
    EXPECT_EQ(PlanetPages().equinoxesInLocalTime, 1);
    SelectTab(3);
    EXPECT_EQ(PlanetPages().planetChoice, 0);
    EXPECT_EQ(PlanetPages().conjunctionsAsked, 1);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(Windows().hPlanetPhenomena, IDC_PHENOMENA_OPPOSITIONS)));
    CloseTables(shownHost, IDC_PLANET_TABS_OK);
    TakeMessageBoxes();
}

TEST(SunTabWindows, MoonTablesPageBackToTheDataPage)
{
    OpenTables(IDM_TABLES_MOON);
    HWND shownHost = GetParent(Windows().hTabCntrl);
    ASSERT_EQ(TabTexts(Windows().hTabCntrl).size(), 6u);
    SelectTab(3);
    EXPECT_TRUE(IsWindowVisible(Windows().hMoonPhase));
    EXPECT_EQ(ComboSelection(Windows().hMoonPhase, IDC_MONTH_LIST), 6); // July
    SelectTab(0);
    EXPECT_TRUE(IsWindowVisible(Windows().hMoonData));
    EXPECT_FALSE(IsWindowVisible(Windows().hMoonPhase));
    EXPECT_EQ(TablePages().moonDataInUse, 1);
    EXPECT_EQ(TablePages().sunDataInUse + TablePages().planetDataInUse, 0);
    CloseTables(shownHost, IDC_MOON_TABS_OK);
    TakeMessageBoxes();
}

namespace {

// Opens the Sun Tables and pages to a tab; returns the shown host.
HWND OpenSunTab(int index)
{
    OpenTables(IDM_TABLES_SUN);
    HWND host = GetParent(Windows().hTabCntrl);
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
    const std::vector<std::string> report = ListLines(Windows().hSunData, IDC_SUN_DATA_REPORT);
    ASSERT_EQ(report.size(), 34u);
    EXPECT_EQ(report[1], "Date - Time (Greenwich) :  2026/7/4   -   12:34:56");
    EXPECT_EQ(report[17], "Observer Location : Prime Meridian     Time Zone : 0");
    EXPECT_EQ(report[18], "Latitude : 51.4772 ° North    Longitude : 0 ° ");
    EXPECT_EQ(report[33], std::string(90, '='));
    EXPECT_EQ(ControlText(Windows().hSunData, IDC_DATA_LATITUDE_LABEL), "51.4772 ° N ");
    EXPECT_EQ(ControlText(Windows().hSunData, IDC_DATA_LONGITUDE_LABEL), "0 ° ");
    EXPECT_EQ(ControlText(Windows().hSunData, IDC_SUN_DATA_YEAR), "2026");
    EXPECT_EQ(ControlText(Windows().hSunData, IDC_SUN_DATA_HOUR), "12");
    bool north = false; // the declination north in July
    for (const std::string& line : report)
        north = north || line.rfind("Sun Declination (delta) : + ", 0) == 0;
    EXPECT_TRUE(north);
    CloseTables(host, IDC_SUN_TABS_OK);
    TakeMessageBoxes();
}

TEST(SunTablePages, GoGivesTheTablesLines)
{
    HWND host = OpenSunTab(2);
    // The initialiser filled the ephemeris for today with the page's number of days.
    SetDlgItemTextA(Windows().hSunEphem, IDC_SUN_EPHEM_YEAR, "2023");
    SendDlgItemMessageA(Windows().hSunEphem, IDC_MONTH_LIST, CB_SETCURSEL, 11, 0);
    SetTableMonthIndex(11);
    SetDlgItemTextA(Windows().hSunEphem, IDC_SUN_EPHEM_DAY, "30");
    SetDlgItemTextA(Windows().hSunEphem, IDC_SUN_EPHEM_DAYS, "5");
    ClickGo(Windows().hSunEphem, IDC_SUN_EPHEM_GO);
    EXPECT_EQ(ListLines(Windows().hSunEphem, IDC_SUN_EPHEM_LIST), SunEphemerisLines({2023, 12, 30}, 5));
    SetDlgItemTextA(Windows().hSunEphem, IDC_SUN_EPHEM_DAYS, "40");
    ClickGo(Windows().hSunEphem, IDC_SUN_EPHEM_GO);
    EXPECT_EQ(ListLines(Windows().hSunEphem, IDC_SUN_EPHEM_LIST).size(), 4u + 80);
    TakeMessageBoxes();

    SelectTab(1);
    EXPECT_EQ(SunPages().sunRisingInLocalTime, 1);
    SetDlgItemTextA(Windows().hSunRiseTransitSet, IDC_SUN_RTS_YEAR, "2024");
    SetTableMonthIndex(5);
    SetDlgItemTextA(Windows().hSunRiseTransitSet, IDC_SUN_RTS_DAY, "20");
    SetDlgItemTextA(Windows().hSunRiseTransitSet, IDC_SUN_RTS_DAYS, "2");
    ClickGo(Windows().hSunRiseTransitSet, IDC_SUN_RTS_GO);
    const std::vector<std::string> rts = ListLines(Windows().hSunRiseTransitSet, IDC_SUN_RTS_LIST);
    ASSERT_EQ(rts.size(), 8u);
    // Regression pin (the clocks rounded to the minute); the native tests check them against the
    // Sun's place.
    EXPECT_EQ(rts[4], "    2024/06/20\t03 h 43 m \t12 h 02 m \t20 h 21 m \t16 h 38 m ");
    // From 2100/12/01 for 40 days: the rows stop at 2100/12/31 and the last line says so (nine
    // rows of 2101 were listed without a word); the number typed stays.
    SetDlgItemTextA(Windows().hSunRiseTransitSet, IDC_SUN_RTS_YEAR, "2100");
    SetTableMonthIndex(11);
    SendDlgItemMessageA(Windows().hSunRiseTransitSet, IDC_MONTH_LIST, CB_SETCURSEL, 11, 0);
    SetDlgItemTextA(Windows().hSunRiseTransitSet, IDC_SUN_RTS_DAY, "1");
    SetDlgItemTextA(Windows().hSunRiseTransitSet, IDC_SUN_RTS_DAYS, "40");
    ClickGo(Windows().hSunRiseTransitSet, IDC_SUN_RTS_GO);
    EXPECT_TRUE(TakeMessageBoxes().empty());
    const std::vector<std::string> end = ListLines(Windows().hSunRiseTransitSet, IDC_SUN_RTS_LIST);
    EXPECT_EQ(end, SunRiseTransitSetLines({2100, 12, 1}, 40, Observer(), true));
    ASSERT_EQ(end.size(), 4u + 2 * 31 + 1);
    EXPECT_EQ(end[end.size() - 3].rfind("    2100/12/31\t", 0), 0u) << end[end.size() - 3];
    EXPECT_EQ(end.back(), kTablesEndLine);
    EXPECT_EQ(ControlText(Windows().hSunRiseTransitSet, IDC_SUN_RTS_DAYS), "40");
    HWND list = GetDlgItem(Windows().hSunRiseTransitSet, IDC_SUN_RTS_LIST);
    SendMessageW(list, LB_SETTOPINDEX, end.size() - 1, 0);
    ShowWindow(host, SW_SHOW);
    Pump(300);
    SaveClientShot(ScreenClientPixels(host), "sun-rts-2100-12-stops");

    SelectTab(3);
    SetDlgItemTextA(Windows().hSunEclipseTable, IDC_SOLAR_ECLIPSE_YEAR, "2017");
    SetTableMonthIndex(0);
    SetDlgItemTextA(Windows().hSunEclipseTable, IDC_SOLAR_ECLIPSE_YEARS, "1");
    ClickGo(Windows().hSunEclipseTable, IDC_SOLAR_ECLIPSE_GO);
    const std::vector<std::string> eclipses = ListLines(Windows().hSunEclipseTable, IDC_SOLAR_ECLIPSE_LIST);
    ASSERT_EQ(eclipses.size(), 8u);
    // Greatest eclipse in UT (18:25:31.7 from a precise ephemeris; regression pin of the printed
    // minute of the refined instant, 18:25:29).
    EXPECT_EQ(eclipses[6], "    2017/08/21\t18:25\tTotal  ;  Central");
    // The August row drawn on the map: its fields reach the path dialog.
    SetSelectedEclipseRows(6, 6);
    SendMessageA(Windows().hSunEclipseTable, WM_COMMAND, MAKEWPARAM(IDC_SOLAR_ECLIPSE_SHOW_PATH, BN_CLICKED), 0);
    EXPECT_EQ(ControlText(Windows().hSolarEclipsePath, IDC_PATH_YEAR), "2017");
    EXPECT_EQ(ControlText(Windows().hSolarEclipsePath, IDC_PATH_HOUR), "18");
    EXPECT_EQ(ControlText(Windows().hSolarEclipsePath, IDC_PATH_KIND), "Total");
    EXPECT_TRUE(IsWindowVisible(Windows().hSolarEclipsePath));
    TakeMessageBoxes();
    // Enter in the map's window is its default button's: OK closes the map.
    SetForegroundWindow(Windows().hSolarEclipsePath);
    Pump(50);
    TypeKey(VK_RETURN);
    EXPECT_FALSE(IsWindowVisible(Windows().hSolarEclipsePath));
    CloseTables(host, IDC_SUN_TABS_OK);
    EXPECT_FALSE(IsWindowVisible(Windows().hSolarEclipsePath));
}

// A page shown again computes the same rows: its list keeps them instead of being filled anew, and
// shows them as a fill does, from the first row with nothing selected, whatever the user scrolled
// or selected before (the view of the first fill is the reference).
TEST(SunTablePages, APageShownAgainShowsItsRowsFromTheTopWithNothingSelected)
{
    HWND host = OpenSunTab(1);
    HWND list = GetDlgItem(Windows().hSunRiseTransitSet, IDC_SUN_RTS_LIST);
    SetDlgItemTextA(Windows().hSunRiseTransitSet, IDC_SUN_RTS_DAYS, "30");
    ClickGo(Windows().hSunRiseTransitSet, IDC_SUN_RTS_GO);
    const std::vector<std::string> rows = ListLines(Windows().hSunRiseTransitSet, IDC_SUN_RTS_LIST);
    ASSERT_GT(rows.size(), 20u);
    const LRESULT caret = SendMessageA(list, LB_GETCARETINDEX, 0, 0);
    const LRESULT anchor = SendMessageA(list, LB_GETANCHORINDEX, 0, 0);
    EXPECT_EQ(SendMessageA(list, LB_GETTOPINDEX, 0, 0), 0);
    EXPECT_EQ(SendMessageA(list, LB_GETSELCOUNT, 0, 0), 0);

    // The user scrolls and selects rows, as clicks with Shift do.
    SendMessageA(list, LB_SETTOPINDEX, 12, 0);
    SendMessageA(list, LB_SELITEMRANGE, TRUE, MAKELPARAM(13, 15));
    SendMessageA(list, LB_SETANCHORINDEX, 13, 0);
    SendMessageA(list, LB_SETCARETINDEX, 15, FALSE);
    SelectTab(2);
    SelectTab(1);
    EXPECT_EQ(ListLines(Windows().hSunRiseTransitSet, IDC_SUN_RTS_LIST), rows);
    EXPECT_EQ(SendMessageA(list, LB_GETTOPINDEX, 0, 0), 0);
    EXPECT_EQ(SendMessageA(list, LB_GETSELCOUNT, 0, 0), 0);
    EXPECT_EQ(SendMessageA(list, LB_GETCARETINDEX, 0, 0), caret);
    EXPECT_EQ(SendMessageA(list, LB_GETANCHORINDEX, 0, 0), anchor);

    // Other rows (another start date) replace the rows kept.
    SetDlgItemTextA(Windows().hSunRiseTransitSet, IDC_SUN_RTS_DAYS, "2");
    ClickGo(Windows().hSunRiseTransitSet, IDC_SUN_RTS_GO);
    EXPECT_EQ(ListLines(Windows().hSunRiseTransitSet, IDC_SUN_RTS_LIST).size(), 8u);
    TakeMessageBoxes();
    CloseTables(host, IDC_SUN_TABS_OK);
}

// A page whose own fields are refused when it is shown again (a number of days typed out of its
// range) gives its one message and shows an empty list, not the rows of before.
TEST(SunTablePages, APageShownAgainWithARefusedFieldShowsAnEmptyList)
{
    HWND host = OpenSunTab(1);
    ASSERT_GT(ListLines(Windows().hSunRiseTransitSet, IDC_SUN_RTS_LIST).size(), 0u);
    TakeMessageBoxes();
    SetDlgItemTextA(Windows().hSunRiseTransitSet, IDC_SUN_RTS_DAYS, "0");
    SelectTab(2);
    TakeMessageBoxes(); // what the other page says of fields an earlier test left in it
    SelectTab(1);
    EXPECT_EQ(TakeMessageBoxes().size(), 1u);
    EXPECT_TRUE(ListLines(Windows().hSunRiseTransitSet, IDC_SUN_RTS_LIST).empty());
    SetDlgItemTextA(Windows().hSunRiseTransitSet, IDC_SUN_RTS_DAYS, "40");
    CloseTables(host, IDC_SUN_TABS_OK);
}

// "Show Path of Eclipse" draws only a row selected in the eclipse list: rows selected in another
// list are no eclipse the user chose.
TEST(SunTablePages, ShowPathTakesOnlyARowOfTheEclipseList)
{
    HWND host = OpenSunTab(3);
    SetDlgItemTextA(Windows().hSunEclipseTable, IDC_SOLAR_ECLIPSE_YEAR, "2017");
    SetTableMonthIndex(0);
    SetDlgItemTextA(Windows().hSunEclipseTable, IDC_SOLAR_ECLIPSE_YEARS, "1");
    ClickGo(Windows().hSunEclipseTable, IDC_SOLAR_ECLIPSE_GO);
    ASSERT_EQ(ListLines(Windows().hSunEclipseTable, IDC_SOLAR_ECLIPSE_LIST).size(), 8u);
    SetSelectedEclipseRows(0, 0); // no row of the eclipse list chosen
    TakeMessageBoxes();

    // Row 6 selected in the rise and set list.
    SetDlgItemTextA(Windows().hSunRiseTransitSet, IDC_SUN_RTS_YEAR, "2024");
    SetDlgItemTextA(Windows().hSunRiseTransitSet, IDC_SUN_RTS_DAY, "1");
    SetDlgItemTextA(Windows().hSunRiseTransitSet, IDC_SUN_RTS_DAYS, "5");
    ClickGo(Windows().hSunRiseTransitSet, IDC_SUN_RTS_GO);
    HWND rts = GetDlgItem(Windows().hSunRiseTransitSet, IDC_SUN_RTS_LIST);
    SendMessageA(rts, LB_SETSEL, TRUE, 6);
    SendMessageA(rts, LB_SETCARETINDEX, 6, FALSE);
    SendMessageA(Windows().hSunRiseTransitSet, WM_COMMAND, MAKEWPARAM(IDC_SUN_RTS_LIST, LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(rts));

    SendMessageA(Windows().hSunEclipseTable, WM_COMMAND, MAKEWPARAM(IDC_SOLAR_ECLIPSE_SHOW_PATH, BN_CLICKED), 0);
    const std::vector<RecordedBox> boxes = TakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Solar Eclipse Path");
    EXPECT_FALSE(Windows().hSolarEclipsePath && IsWindowVisible(Windows().hSolarEclipsePath));
    CloseTables(host, IDC_SUN_TABS_OK);
}

// Refusing to show a path (no row chosen) closes the path window and leaves the focus in the page
// the user acts in: none goes into the path window, shown or hidden.
TEST(SunTablePages, ARefusedPathLeavesTheFocusInThePage)
{
    HWND host = OpenSunTab(3);
    ASSERT_TRUE(Windows().hSolarEclipsePath);
    HWND list = GetDlgItem(Windows().hSunEclipseTable, IDC_SOLAR_ECLIPSE_LIST);
    SetFocus(list);
    Pump(50);
    ASSERT_EQ(GetFocus(), list);
    SetSelectedEclipseRows(0, 0);
    SendMessageA(Windows().hSunEclipseTable, WM_COMMAND, MAKEWPARAM(IDC_SOLAR_ECLIPSE_SHOW_PATH, BN_CLICKED), 0);
    Pump(50);
    EXPECT_EQ(TakeMessageBoxes().size(), 1u);
    EXPECT_EQ(GetFocus(), list);
    EXPECT_FALSE(IsChild(Windows().hSolarEclipsePath, GetFocus()));
    CloseTables(host, IDC_SUN_TABS_OK);
}

// A bad field of a table page: one message naming it and its range, the field focused, the
// list and the other fields as they were, the simulation date untouched.
TEST(SunTablePages, BadFieldsGiveOneMessageAndComputeNothing)
{
    HWND host = OpenSunTab(2);
    struct Case {
        const char* what;
        const HWND* page;
        int month;                                  // index of the month list
        std::vector<std::pair<int, const char*>> texts;
        int go, list;
        const char* message;
        int focused;
    };
    const Case cases[] = {
        {"31 April", &Windows().hSunEphem, 3,
         {{IDC_SUN_EPHEM_YEAR, "2024"}, {IDC_SUN_EPHEM_DAY, "31"}, {IDC_SUN_EPHEM_DAYS, "3"}}, IDC_SUN_EPHEM_GO,
         IDC_SUN_EPHEM_LIST, "Invalid Day: a whole number from 1 to 30", IDC_SUN_EPHEM_DAY},
        {"empty day", &Windows().hSunEphem, 10,
         {{IDC_SUN_EPHEM_YEAR, "2024"}, {IDC_SUN_EPHEM_DAY, ""}, {IDC_SUN_EPHEM_DAYS, "3"}}, IDC_SUN_EPHEM_GO,
         IDC_SUN_EPHEM_LIST, "Invalid Day: a whole number from 1 to 30", IDC_SUN_EPHEM_DAY},
        {"31 February", &Windows().hSunEphem, 1,
         {{IDC_SUN_EPHEM_YEAR, "2023"}, {IDC_SUN_EPHEM_DAY, "31"}, {IDC_SUN_EPHEM_DAYS, "3"}}, IDC_SUN_EPHEM_GO,
         IDC_SUN_EPHEM_LIST, "Invalid Day: a whole number from 1 to 28", IDC_SUN_EPHEM_DAY},
        {"year 1800", &Windows().hSunEphem, 0,
         {{IDC_SUN_EPHEM_YEAR, "1800"}, {IDC_SUN_EPHEM_DAY, "1"}, {IDC_SUN_EPHEM_DAYS, "3"}}, IDC_SUN_EPHEM_GO,
         IDC_SUN_EPHEM_LIST, "Invalid Year: a whole number from 1900 to 2100", IDC_SUN_EPHEM_YEAR},
        {"41 days", &Windows().hSunEphem, 0,
         {{IDC_SUN_EPHEM_YEAR, "2024"}, {IDC_SUN_EPHEM_DAY, "1"}, {IDC_SUN_EPHEM_DAYS, "41"}}, IDC_SUN_EPHEM_GO,
         IDC_SUN_EPHEM_LIST, "Invalid Number of Days: a whole number from 1 to 40", IDC_SUN_EPHEM_DAYS},
        // The year is checked before the number of years: no million-year table, no count rewritten.
        {"eclipse year -999999", &Windows().hSunEclipseTable, 0,
         {{IDC_SOLAR_ECLIPSE_YEAR, "-999999"}, {IDC_SOLAR_ECLIPSE_YEARS, "1000000"}}, IDC_SOLAR_ECLIPSE_GO,
         IDC_SOLAR_ECLIPSE_LIST,
         "Invalid Year: a whole number from 1900 to 2100\nInvalid Number of Years: a whole number from 1 to 201",
         IDC_SOLAR_ECLIPSE_YEAR},
        {"eclipse year 99999", &Windows().hSunEclipseTable, 0,
         {{IDC_SOLAR_ECLIPSE_YEAR, "99999"}, {IDC_SOLAR_ECLIPSE_YEARS, "2"}}, IDC_SOLAR_ECLIPSE_GO,
         IDC_SOLAR_ECLIPSE_LIST, "Invalid Year: a whole number from 1900 to 2100", IDC_SOLAR_ECLIPSE_YEAR},
    };
    for (const Case& c : cases) {
        HWND page = *c.page;
        ShowWindow(page, SW_SHOW);
        SetTableMonthIndex(c.month);
        for (const auto& typed : c.texts)
            SetDlgItemTextA(page, typed.first, typed.second);
        SendDlgItemMessageA(page, c.list, LB_RESETCONTENT, 0, 0);
        SendDlgItemMessageA(page, c.list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("kept"));
        const double year = SimulatedTime().shown.date().year, month = SimulatedTime().shown.date().month, day = SimulatedTime().shown.date().day;
        TakeMessageBoxes();
        ClickGo(page, c.go);
        const std::vector<RecordedBox> boxes = TakeMessageBoxes();
        ASSERT_EQ(boxes.size(), 1u) << c.what;
        EXPECT_EQ(boxes[0].text, c.message) << c.what;
        EXPECT_EQ(GetFocus(), GetDlgItem(page, c.focused)) << c.what;
        EXPECT_EQ(ListLines(page, c.list), std::vector<std::string>{"kept"}) << c.what;
        for (const auto& typed : c.texts)
            EXPECT_EQ(ControlText(page, typed.first), typed.second) << c.what;
        EXPECT_EQ(SimulatedTime().shown.date().year, year) << c.what;
        EXPECT_EQ(SimulatedTime().shown.date().month, month) << c.what;
        EXPECT_EQ(SimulatedTime().shown.date().day, day) << c.what;
    }
    // A good year with more years than the program holds: the table stops at the end of 2100 and
    // says so; the number typed stays.
    SetDlgItemTextA(Windows().hSunEclipseTable, IDC_SOLAR_ECLIPSE_YEAR, "2090");
    SetDlgItemTextA(Windows().hSunEclipseTable, IDC_SOLAR_ECLIPSE_YEARS, "50");
    ClickGo(Windows().hSunEclipseTable, IDC_SOLAR_ECLIPSE_GO);
    EXPECT_TRUE(TakeMessageBoxes().empty());
    EXPECT_EQ(ControlText(Windows().hSunEclipseTable, IDC_SOLAR_ECLIPSE_YEARS), "50");
    const std::vector<std::string> cut = ListLines(Windows().hSunEclipseTable, IDC_SOLAR_ECLIPSE_LIST);
    EXPECT_EQ(cut, SolarEclipseLines(2090, TablePages().tableMonthIndex + 1, 50));
    ASSERT_GT(cut.size(), 5u);
    EXPECT_EQ(cut.back(), kTablesEndLine);
    CloseTables(host, IDC_SUN_TABS_OK);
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
    PaintSolarEclipsePath(dc, nullptr, {2017, 8, 21}, {18, 27, 0});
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
