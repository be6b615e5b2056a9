// Layout as a user meets it under Wine: table headings over their columns (checked on the pixels
// the list boxes draw), commands that used to lie outside their dialogs, the combo boxes' mouse
// selection, and the dialog templates as built against their generator's (styles, radio groups).
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "Scene.h"
#include "SkyViewState.h"
#include "DialogReset.h"
#include "MainWindowSize.h"
#include "OrreryView.h"
#include "ObserverLocation.h"
#include "PlanetPages.h"
#include "ResourceIds.h"
#include "TableLayout.h"
#include "TableList.h"
#include "FileDialogs.h"
#include "test_files.h"
#include "TablePages.h"
#include "ViewTexts.h"
#include "WideText.h"
#include "LocationPages.h"
#include "SkyPages.h"
#include "ScreenScale.h"
#include "DialogTable.h"
#include "ShellServices.h"
#include "caelvex_harness.h"
#include "generated_dialog_templates.h"
#include "SelectPlanetsBoxes.h"
#include "WindowHandles.h"
#include "../common/CeresElementsText.h"
#include "../common/ErosElementsText.h"
#include "../common/HalleyElementsText.h"
#include "../common/Utf16Bytes.h"
#include "Planet.h"
#include "PlanetColours.h"
#include "MainViewPainter.h"
#include "MinorPlanetFileMenu.h"
#include "MenuCommands.h"
#include "SimulationClock.h"
#include "SimulatedInstant.h"
#include "ChartLabels.h"

using namespace harness;

namespace {

void Type(HWND dialog, int id, const char* text)
{
    SetDlgItemTextA(dialog, id, text);
}

// A dark pixel of a list's picture (drawn ink; outside the picture none).
bool Dark(const ClientPixels& picture, int x, int y)
{
    if (x < 0 || y < 0 || x >= picture.width || y >= picture.height)
        return false;
    const unsigned p = picture.At(x, y);
    const unsigned r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    return r + g + b < 3 * 128;
}

// Leftmost drawn pixel of an item between x0 and x1 (-1 when the band is empty).
int FirstInk(const ClientPixels& picture, const RECT& item, int x0, int x1)
{
    for (int x = x0; x < x1; ++x)
        for (int y = item.top; y < item.bottom; ++y)
            if (Dark(picture, x, y))
                return x;
    return -1;
}

int HorizontalPosition(HWND list)
{
    return GetScrollPos(list, SB_HORZ);
}

// Every column of the heading line starts where the same column of the first row starts, as the
// list draws them (scrolled so that the column is in view), and the list scrolls far enough to
// show the widest line.
void ExpectColumnsLineUp(HWND dialog, int listId, int headingIndex, const char* table)
{
    SCOPED_TRACE(table);
    HWND list = GetDlgItem(dialog, listId);
    ASSERT_NE(list, nullptr);
    const std::vector<std::string> lines = ListLines(dialog, listId);
    ASSERT_GT(lines.size(), static_cast<std::size_t>(headingIndex) + 2);
    const std::vector<std::string> heading = TableCells(lines[headingIndex]);
    ASSERT_GE(heading.size(), 2u) << lines[headingIndex];
    int rowIndex = headingIndex + 1;
    while (rowIndex < static_cast<int>(lines.size()) && TableCells(lines[rowIndex]).size() < 2)
        ++rowIndex;
    ASSERT_LT(rowIndex, static_cast<int>(lines.size()));
    const std::vector<std::string> row = TableCells(lines[rowIndex]);

    const TableTabs tabs = TableListTabs(list, lines);
    ASSERT_GE(tabs.pixels.size(), heading.size() - 1);
    EXPECT_GE(SendMessageA(list, LB_GETHORIZONTALEXTENT, 0, 0), tabs.width);

    SendMessageA(list, LB_SETSEL, FALSE, -1);
    SendMessageA(list, LB_SETTOPINDEX, headingIndex, 0);
    RECT headingRect, rowRect;
    SendMessageA(list, LB_GETITEMRECT, headingIndex, reinterpret_cast<LPARAM>(&headingRect));
    SendMessageA(list, LB_GETITEMRECT, rowIndex, reinterpret_cast<LPARAM>(&rowRect));
    int checked = 0;
    // The first column is left out: its rows are indented by spaces.
    for (std::size_t k = 1; k < heading.size() && k < row.size(); ++k) {
        if (heading[k].empty() || row[k].find_first_not_of(' ') == std::string::npos)
            continue;
        const int stop = tabs.pixels[k - 1];
        SendMessageA(list, WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, stop > 20 ? stop - 20 : 0), 0);
        const int left = stop - HorizontalPosition(list);
        // The list as it draws itself.
        const ClientPixels picture = PrintedClientPixels(list);
        ASSERT_LT(left + 4, picture.width) << "column " << k << " cannot be scrolled into view";
        // The band from just left of the column's stop: the column before ends a gap earlier.
        const int headingInk = FirstInk(picture, headingRect, left - 3, picture.width);
        const int rowInk = FirstInk(picture, rowRect, left - 3, picture.width);
        // The column's tab stop read back from the list (round trip), within the font's side bearing.
        EXPECT_NEAR(headingInk, left, 4) << "heading \"" << heading[k] << "\" column " << k;
        EXPECT_NEAR(rowInk, left, 4) << "row cell \"" << row[k] << "\" under \"" << heading[k] << "\"";
        ++checked;
    }
    SendMessageA(list, WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 0), 0);
    EXPECT_GE(checked, 1);
}

} // namespace

TEST(TableLayout, EveryTableHeadingStandsOverItsColumn)
{
    MainWindow();
    TakeMessageBoxes();
    struct Table {
        const char* name;
        const HWND* page;
        int listId;
        int headingIndex;
        std::function<void()> fill;
    };
    const Table tables[] = {
        {"Sun ephemeris", &Windows().hSunEphem, IDC_SUN_EPHEM_LIST, 2,
         [] {
             SetTableMonthIndex(0);
             Type(Windows().hSunEphem, IDC_SUN_EPHEM_YEAR, "2024"), Type(Windows().hSunEphem, IDC_SUN_EPHEM_DAY, "1"), Type(Windows().hSunEphem, IDC_SUN_EPHEM_DAYS, "3");
             ClickControl(Windows().hSunEphem, IDC_SUN_EPHEM_GO);
         }},
        {"Sun rise, transit, set", &Windows().hSunRiseTransitSet, IDC_SUN_RTS_LIST, 2,
         [] {
             SetTableMonthIndex(0);
             Type(Windows().hSunRiseTransitSet, IDC_SUN_RTS_YEAR, "2024"),
                 Type(Windows().hSunRiseTransitSet, IDC_SUN_RTS_DAY, "1");
             Type(Windows().hSunRiseTransitSet, IDC_SUN_RTS_DAYS, "3");
             ClickControl(Windows().hSunRiseTransitSet, IDC_SUN_RTS_GO);
         }},
        {"solar eclipses", &Windows().hSunEclipseTable, IDC_SOLAR_ECLIPSE_LIST, 2,
         [] {
             SetTableMonthIndex(0);
             Type(Windows().hSunEclipseTable, IDC_SOLAR_ECLIPSE_YEAR, "2017"), Type(Windows().hSunEclipseTable, IDC_SOLAR_ECLIPSE_YEARS, "2");
             ClickControl(Windows().hSunEclipseTable, IDC_SOLAR_ECLIPSE_GO);
         }},
        {"Moon rise, transit, set", &Windows().hMoonRiseTransitSet, IDC_MOON_RTS_LIST, 2,
         [] {
             SetTableMonthIndex(0);
             Type(Windows().hMoonRiseTransitSet, IDC_MOON_RTS_YEAR, "2024"),
                 Type(Windows().hMoonRiseTransitSet, IDC_MOON_RTS_DAY, "1");
             Type(Windows().hMoonRiseTransitSet, IDC_MOON_RTS_DAYS, "3");
             ClickControl(Windows().hMoonRiseTransitSet, IDC_MOON_RTS_GO);
         }},
        {"Moon ephemeris", &Windows().hMoonEphem, IDC_MOON_EPHEM_LIST, 2,
         [] {
             SetTableMonthIndex(0);
             Type(Windows().hMoonEphem, IDC_MOON_EPHEM_YEAR, "2024"), Type(Windows().hMoonEphem, IDC_MOON_EPHEM_DAY, "1"), Type(Windows().hMoonEphem, IDC_MOON_EPHEM_DAYS, "3");
             ClickControl(Windows().hMoonEphem, IDC_MOON_EPHEM_GO);
         }},
        {"daily Moon phase", &Windows().hMoonPhase, IDC_MOON_PHASE_LIST, 2,
         [] {
             SetTableMonthIndex(0);
             Type(Windows().hMoonPhase, IDC_MOON_PHASE_YEAR, "2024"), Type(Windows().hMoonPhase, IDC_MOON_PHASE_DAY, "10"), Type(Windows().hMoonPhase, IDC_MOON_PHASE_DAYS, "3");
             ClickControl(Windows().hMoonPhase, IDC_MOON_PHASE_GO);
         }},
        {"quarterly Moon phases", &Windows().hQuarterlyPhases, IDC_QUARTERLY_LIST, 2,
         [] {
             SetTableMonthIndex(0);
             Type(Windows().hQuarterlyPhases, IDC_QUARTERLY_YEAR, "2024");
             ClickControl(Windows().hQuarterlyPhases, IDC_QUARTERLY_GO);
         }},
        {"lunar eclipses", &Windows().hLunarEclipse, IDC_LUNAR_ECLIPSE_LIST, 2,
         [] {
             SetTableMonthIndex(0);
             Type(Windows().hLunarEclipse, IDC_LUNAR_ECLIPSE_YEAR, "2025"),
                 Type(Windows().hLunarEclipse, IDC_LUNAR_ECLIPSE_YEARS, "2");
             ClickControl(Windows().hLunarEclipse, IDC_LUNAR_ECLIPSE_GO);
         }},
        {"planet ephemeris", &Windows().hPlanetEphem, IDC_PLANET_EPHEM_LIST, 2,
         [] {
             SetPlanetChoice(3);
             SetTableMonthIndex(0);
             Type(Windows().hPlanetEphem, IDC_PLANET_EPHEM_YEAR, "2024"), Type(Windows().hPlanetEphem, IDC_PLANET_EPHEM_DAY, "1"), Type(Windows().hPlanetEphem, IDC_PLANET_EPHEM_DAYS, "3");
             ClickControl(Windows().hPlanetEphem, IDC_PLANET_EPHEM_GO);
         }},
        {"planetary phenomena", &Windows().hPlanetPhenomena, IDC_PHENOMENA_LIST, 2,
         [] {
             SetPhenomenaPlanet(2);
             SetPhenomenaPlanetChanged(true);
             Type(Windows().hPlanetPhenomena, IDC_PHENOMENA_YEAR, "2020"),
                 Type(Windows().hPlanetPhenomena, IDC_PHENOMENA_EVENTS, "3");
             ClickControl(Windows().hPlanetPhenomena, IDC_PHENOMENA_GO);
         }},
        {"planet rise, transit, set", &Windows().hPlanetRiseTransitSet, IDC_PLANET_RTS_LIST, 2,
         [] {
             SetPlanetChoice(3);
             SetTableMonthIndex(0);
             Type(Windows().hPlanetRiseTransitSet, IDC_PLANET_RTS_YEAR, "2024"), Type(Windows().hPlanetRiseTransitSet, IDC_PLANET_RTS_DAY, "1");
             Type(Windows().hPlanetRiseTransitSet, IDC_PLANET_RTS_DAYS, "3");
             ClickControl(Windows().hPlanetRiseTransitSet, IDC_PLANET_RTS_GO);
         }},
        {"equinoxes and solstices", &Windows().hEarthEquinoxSolstice, IDC_EQUINOX_LIST, 0,
         [] {
             Type(Windows().hEarthEquinoxSolstice, IDC_EQUINOX_YEAR, "2024"), Type(Windows().hEarthEquinoxSolstice, IDC_EQUINOX_YEARS, "1");
             ClickControl(Windows().hEarthEquinoxSolstice, IDC_EQUINOX_GO);
         }},
    };
    for (const Table& table : tables) {
        table.fill();
        ExpectColumnsLineUp(*table.page, table.listId, table.headingIndex, table.name);
    }
    EXPECT_TRUE(TakeMessageBoxes().empty());
}

namespace {

// Opens a drop-down list with the mouse and clicks its entry `index` (one of the first shown).
void PickWithMouse(HWND dialog, int comboId, int index)
{
    ShowWindow(dialog, SW_SHOW);
    SetForegroundWindow(dialog);
    Pump(200);
    HWND combo = GetDlgItem(dialog, comboId);
    RECT box;
    GetWindowRect(combo, &box);
    ClickAt(box.right - 6, (box.top + box.bottom) / 2);
    Pump(300);
    COMBOBOXINFO info = {};
    info.cbSize = sizeof info;
    ASSERT_TRUE(GetComboBoxInfo(combo, &info));
    ASSERT_TRUE(IsWindowVisible(info.hwndList)) << "the list did not drop down";
    // Scrolled to the entry first, as a user would.
    SendMessageA(info.hwndList, LB_SETTOPINDEX, index, 0);
    RECT item;
    SendMessageA(info.hwndList, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&item));
    POINT centre = {(item.left + item.right) / 2, (item.top + item.bottom) / 2};
    ClientToScreen(info.hwndList, &centre);
    ClickAt(centre.x, centre.y);
    Pump(300);
    EXPECT_FALSE(IsWindowVisible(info.hwndList));
    EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), index);
}

} // namespace

// A city picked with the mouse becomes the location, as one picked with the keyboard does.
TEST(MouseSelection, CityListSetsTheLocation)
{
    MainWindow();
    TakeMessageBoxes();
    HWND dialog = Windows().hLatitudeLongitude;
    PickWithMouse(dialog, IDC_LOCATION_CITY_LIST, 3);
    EXPECT_EQ(LocationPages().cityIndex, 3);
    EXPECT_EQ(ControlText(dialog, IDC_LOCATION_PLACE), "Austin, TX");
    EXPECT_EQ(Observer().name, "Austin, TX");
    EXPECT_EQ(ControlText(Windows().hSunData, IDC_DATA_PLACE), "Austin, TX");
    PickWithMouse(dialog, IDC_LOCATION_CITY_LIST, 0);
    EXPECT_EQ(Observer().name, "Prime Meridian");
    ShowWindow(dialog, SW_HIDE);
    TakeMessageBoxes();
}

// The sky chart's month and star lists and the Ecliptic View's month list take a mouse pick.
TEST(MouseSelection, SkyChartAndEclipticViewLists)
{
    MainWindow();
    TakeMessageBoxes();
    PickWithMouse(Windows().hSkyView, IDC_EQ_VIEW_MONTH_LIST, 4);
    EXPECT_EQ(SkyPages().skyViewMonthIndex, 4);
    PickWithMouse(Windows().hSkyView, IDC_EQ_VIEW_STAR_LIST, 3);
    EXPECT_EQ(SkyPages().skyViewStarIndex, 3);
    EXPECT_EQ(Sky().StarName, "Hamal");
    ShowWindow(Windows().hSkyView, SW_HIDE);
    CloseView(View::Sky);
    PickWithMouse(Windows().hEclipticProjection, IDC_ECLIPTIC_MONTH_LIST, 5);
    EXPECT_EQ(SkyPages().eclipticViewMonthIndex, 5);
    ShowWindow(Windows().hEclipticProjection, SW_HIDE);
    TakeMessageBoxes();
}

// Commands that used to lie outside their dialogs (or had no size): each lies inside the client
// area of its dialog and of the window that shows it, and a click of the mouse runs it.
TEST(FormerlyHiddenButtons, ChangeLocationOfEachDataPageOpensSetLocation)
{
    HWND window = MainWindow();
    TakeMessageBoxes();
    struct Page {
        const char* name;
        UINT menuItem;
        const HWND* page;
        int buttonId;
        int hostOkId;
    };
    const Page pages[] = {{"Sun Data", IDM_TABLES_SUN, &Windows().hSunData, IDC_SUN_DATA_CHANGE_LOCATION, IDC_SUN_TABS_OK},
                          {"Moon Data", IDM_TABLES_MOON, &Windows().hMoonData, IDC_MOON_DATA_CHANGE_LOCATION, IDC_MOON_TABS_OK},
                          {"Planet Data", IDM_TABLES_PLANET, &Windows().hPlanetData, IDC_PLANET_DATA_CHANGE_LOCATION, IDC_PLANET_TABS_OK}};
    for (const Page& page : pages) {
        SCOPED_TRACE(page.name);
        SendMessageA(window, WM_COMMAND, page.menuItem, 0);
        Pump(100);
        HWND button = GetDlgItem(*page.page, page.buttonId);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(IsWindowVisible(button));
        EXPECT_TRUE(InsideItsDialog(button));
        ShowWindow(Windows().hLatitudeLongitude, SW_HIDE);
        ClickWithMouse(button);
        EXPECT_TRUE(IsWindowVisible(Windows().hLatitudeLongitude));
        ShowWindow(Windows().hLatitudeLongitude, SW_HIDE);
        SendMessageA(GetParent(Windows().hTabCntrl), WM_COMMAND, MAKEWPARAM(page.hostOkId, BN_CLICKED), 0);
        Pump(50);
    }
    TakeMessageBoxes();
}

TEST(FormerlyHiddenButtons, OrbitalSpeedDefaultAndPause)
{
    MainWindow();
    HWND dialog = Windows().hOrbitalMotion;
    ShowWindow(dialog, SW_SHOW);
    HWND pause = GetDlgItem(dialog, IDC_SPEED_PAUSE);
    HWND standard = GetDlgItem(dialog, IDC_SPEED_DEFAULT);
    EXPECT_TRUE(InsideItsDialog(pause));
    EXPECT_TRUE(InsideItsDialog(standard));
    ClickWithMouse(pause);
    EXPECT_EQ(SimulationClockRate().daysPerTick, 0.0);
    EXPECT_TRUE(IsChecked(dialog, IDC_SPEED_PAUSE));
    ClickWithMouse(standard);
    EXPECT_EQ(SimulationClockRate().daysPerTick, 0.005);
    EXPECT_TRUE(IsChecked(dialog, IDC_SPEED_DEFAULT));
    EXPECT_FALSE(IsChecked(dialog, IDC_SPEED_PAUSE));
    ShowWindow(dialog, SW_HIDE);
}

// "Orbit Scale": a click on an arrow steps the scale in the direction dragging moves it, and the
// scale stops at its smallest value above 0.
TEST(OrbitScale, ArrowsStepTheScaleWhichNeverReachesZero)
{
    MainWindow();
    HWND dialog = Windows().hOrbitalScale;
    ResetDialog(dialog);
    ShowWindow(dialog, SW_SHOW);
    HWND bar = GetDlgItem(dialog, IDC_SCALE_ZOOM);
    const double start = Orrery().scaleBarPosition;
    RECT box;
    GetWindowRect(bar, &box);
    const int arrow = GetSystemMetrics(SM_CYVSCROLL);
    ClickWithMouse(bar); // on the page area: brings the dialog to the front
    SetScaleBarPosition(start);
    SendMessageA(dialog, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, static_cast<int>(start)), reinterpret_cast<LPARAM>(bar));
    ClickAt((box.left + box.right) / 2, box.bottom - arrow / 2);
    Pump(200);
    EXPECT_EQ(Orrery().scaleBarPosition, start + 5);
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), static_cast<int>(start + 5));
    EXPECT_EQ(ControlText(dialog, IDC_SCALE_TEXT), std::to_string(static_cast<int>(start + 5)));
    ClickAt((box.left + box.right) / 2, box.top + arrow / 2);
    ClickAt((box.left + box.right) / 2, box.top + arrow / 2);
    Pump(200);
    EXPECT_EQ(Orrery().scaleBarPosition, start - 5);
    // Dragging the thumb to the top, or any number of clicks up, ends at 10 %.
    SendMessageA(dialog, WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 0), reinterpret_cast<LPARAM>(bar));
    EXPECT_EQ(Orrery().scaleBarPosition, 10);
    for (int i = 0; i < 5; ++i)
        ClickAt((box.left + box.right) / 2, box.top + arrow / 2);
    Pump(200);
    EXPECT_EQ(Orrery().scaleBarPosition, 10);
    EXPECT_EQ(ControlText(dialog, IDC_SCALE_TEXT), "10");
    SetScaleBarPosition(100);
    ResetDialog(dialog);
    ShowWindow(dialog, SW_HIDE);
}

namespace {

const char kCeresFile[] =
    "Orbital Elements\r\n"
    "Minor Planet: 1 Ceres\r\n"
    "Eccentricity (e) =  0.0789126\r\n"
    "Semi-major axis (a) (units au) =  2.7660857\r\n"
    "Inclination (i) (units deg.) =  10.5868796\r\n"
    "Long of ascending node (node) (units deg.) =  80.2502383\r\n"
    "Arg of perihelion (peri) (units deg.) =  73.2917957\r\n"
    "Mean anomaly at epoch (M) (units deg.) =  60.0789149\r\n"
    "Mean daily motion (n) (units deg./day) =  0.21424115\r\n"
    "Epoch (tx) (Julian Day) =  2460600.5\r\n"
    "Perihelion date (tp) (Julian Day) =  2460320.0693\r\n"
    "Period =  4.6 years\r\n";

std::string g_ceresPath;

BOOL AnswerWithCeres(OPENFILENAMEW* dialog, bool)
{
    return AnswerWith(dialog, g_ceresPath);
}

// Writes an elements file's text into the temporary folder under fileName and opens it as File,
// Open does; the Orbital Data window is hidden again so that the view shows whole. The file is
// removed with g_ceresPath's by the test.
void OpenElementsFile(HWND window, const char* fileName, const char* text)
{
    char dir[MAX_PATH];
    GetTempPathA(sizeof dir, dir);
    g_ceresPath = std::string(dir) + fileName;
    FILE* file = std::fopen(g_ceresPath.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fputs(text, file);
    std::fclose(file);
    SetSystemFileDialog(AnswerWithCeres);
    SendMessageA(window, WM_COMMAND, IDM_FILE_OPEN, 0);
    SetSystemFileDialog(nullptr);
    ShowWindow(Windows().hTextEditor, SW_HIDE);
}

void OpenCeres(HWND window, const char* fileName)
{
    OpenElementsFile(window, fileName, kCeresFile);
}

// The texts of the frame painted next, each box inside the part of the frame the window shows,
// and no two overlapping.
void ExpectFrameTextsApart(HWND window, const char* view)
{
    SCOPED_TRACE(view);
    Pump(800);
    const std::vector<ViewText>& texts = LastFrameTexts();
    ASSERT_GT(texts.size(), 6u);
    // The frame's texts are in its 96-DPI layout; the client area in the window's pixels.
    RECT client;
    GetClientRect(window, &client);
    const double scale = PictureScale(WindowDpi(window));
    client.right = static_cast<LONG>(client.right / scale);
    client.bottom = static_cast<LONG>(client.bottom / scale);
    const LONG shownWidth = MainWindowFrame().win_width - 40 < client.right ? MainWindowFrame().win_width - 40 : client.right;
    const LONG shownHeight = MainWindowFrame().win_height - 110 < client.bottom - 29 ? MainWindowFrame().win_height - 110 : client.bottom - 29;
    // A body's name beyond the view is not seen (its planet is outside too); a text in the view
    // is not cut at its top or bottom.
    std::vector<ViewText> seen;
    for (const ViewText& text : texts)
        if (text.box.right > 0 && text.box.left < shownWidth && text.box.bottom > 0 && text.box.top < shownHeight)
            seen.push_back(text);
    ASSERT_GT(seen.size(), 6u);
    for (std::size_t i = 0; i < seen.size(); ++i) {
        const RECT& a = seen[i].box;
        EXPECT_TRUE(a.top >= 0 && a.bottom <= shownHeight)
            << "\"" << seen[i].text << "\" at " << a.left << "," << a.top << "-" << a.right << "," << a.bottom
            << " cut by the view's " << shownWidth << "x" << shownHeight;
        for (std::size_t j = i + 1; j < seen.size(); ++j) {
            const RECT& b = seen[j].box;
            const bool overlap = a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
            EXPECT_FALSE(overlap) << "\"" << seen[i].text << "\" over \"" << seen[j].text << "\"";
        }
    }
}

// Ends a test that loaded an elements file: the file is cleared and removed, the window is put
// back where it was, and the boxes it raised are taken.
void ClearElementsAndRestore(HWND window, const RECT& before)
{
    SendMessageA(window, WM_COMMAND, IDM_FILE_CLEAR_ALL, 0);
    std::remove(g_ceresPath.c_str());
    SetWindowPos(window, HWND_TOP, before.left, before.top, before.right - before.left, before.bottom - before.top,
                 SWP_SHOWWINDOW);
    Pump(400);
    TakeMessageBoxes();
}

// Begins a test of an object loaded at 1024 x 768 (scaled to the window's DPI) on 2026 July 4,
// where 1P/Halley lies 35 AU out: the window's place before, for ClearElementsAndRestore.
RECT MainWindowAt1024x768OnJuly4(HWND window)
{
    TakeMessageBoxes();
    RECT before;
    GetWindowRect(window, &before);
    const UINT dpi = WindowDpi(window);
    SetWindowPos(window, HWND_TOP, 0, 0, ScaledPixels(1024, dpi), ScaledPixels(768, dpi), SWP_SHOWWINDOW);
    SetSimulationDate({2026, 7, 4});
    Pump(400);
    return before;
}

// The element list has its strip: no pixel of an orbit's colours (the planets' paths, the minor
// planet's, the apsis marks) lies right of the list's left edge, while the orrery left of it shows
// them.
void ExpectNoOrbitBesideTheElementList(HWND window)
{
    Pump(400);
    LONG listLeft = -1, listTop = 0, listBottom = 0;
    for (const ViewText& text : LastFrameTexts())
        if (text.text == "Orbital Elements:") {
            listLeft = text.box.left;
            listTop = text.box.top;
        } else if (text.text.rfind("Period (yrs)", 0) == 0) {
            listBottom = text.box.bottom;
        }
    ASSERT_GT(listLeft, 0);
    ASSERT_GT(listBottom, listTop);
    const ClientPixels shot = CaptureClient(window);
    const unsigned orbitColours[] = {0xFFFF64, 0x8C7814, 0x00C8C8, 0x0050C8, 0xFA7800};
    int beside = 0, left = 0;
    // The frame is copied into the window 29 rows down; its 96-DPI layout at the window's scale.
    const double scale = PictureScale(WindowDpi(window));
    for (int y = static_cast<int>(29 * scale); y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x)
            for (unsigned colour : orbitColours)
                if (shot.At(x, y) == colour)
                    ++(x >= (listLeft - 4) * scale ? beside : left);
    EXPECT_EQ(beside, 0);
    EXPECT_GT(left, 0);
}

} // namespace

// In a 640 x 480 main window the status line takes two rows and the minor planet's element list
// moves up to keep above it: no text of the frame covers another, the status line included.
TEST(MainWindowTexts, TheElementListKeepsAboveTheStatusLineOfA640x480Window)
{
    HWND window = MainWindow();
    TakeMessageBoxes();
    RECT before;
    GetWindowRect(window, &before);
    // 640 x 480 pixels of a 100% screen, at the window's scale.
    const UINT dpi = WindowDpi(window);
    SetWindowPos(window, HWND_TOP, 0, 0, ScaledPixels(640, dpi), ScaledPixels(480, dpi), SWP_SHOWWINDOW);
    OpenCeres(window, "caelvex_layout_ceres_640.dat");
    ExpectFrameTextsApart(window, "640 x 480 with Ceres");
    // The status line and the list are both in the frame.
    bool status = false, list = false;
    for (const ViewText& text : LastFrameTexts()) {
        status = status || text.text.find("Vertical-offset") != std::string::npos;
        list = list || text.text.find("Period (yrs)") != std::string::npos;
    }
    EXPECT_TRUE(status);
    EXPECT_TRUE(list);
    ExpectNoOrbitBesideTheElementList(window);
    // With the perihelion and aphelion points shown too.
    SendMessageA(window, WM_COMMAND, IDM_VIEW_PERIHELION, 0);
    ExpectFrameTextsApart(window, "640 x 480 with Ceres and its perihelion");
    ExpectNoOrbitBesideTheElementList(window);
    SendMessageA(window, WM_COMMAND, IDM_VIEW_PERIHELION, 0);
    ClearElementsAndRestore(window, before);
}

// The element list's degree signs are drawn as the sign itself: the frame's pixels of the
// "Inclination (i) (°) = ..." row are those of the same text written as Unicode in the list's
// font (Arial 14 x 9, green on black).
// The pixels of the window's frame at a recorded text's box that differ from `wide` written there
// by TextOutW in the element list's font (the frame's 96-DPI layout drawn at the window's scale:
// the reference is written at the row's place under the same scaling, into a picture as large as
// the frame's part up to the row's end).
int DifferingFromWideReference(HWND window, const ViewText& row, const std::wstring& wide)
{
    const ClientPixels shot = CaptureClient(window);
    const double scale = PictureScale(WindowDpi(window));
    const int width = static_cast<int>(row.box.right * scale) + 1, height = static_cast<int>(row.box.bottom * scale) + 1;
    const int left = static_cast<int>(row.box.left * scale), top = static_cast<int>(row.box.top * scale);
    const int frameTop = static_cast<int>(29 * scale + 0.5);
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ oldBitmap = SelectObject(memory, bitmap);
    RECT all = {0, 0, width, height};
    FillRect(memory, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    const ScaledDrawing scaled = BeginScaledDrawing(memory, scale);
    HFONT font = CreateFontA(14, 9, 0, 0, 300, FALSE, FALSE, FALSE, 0, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                             DEFAULT_QUALITY, FF_SWISS, "Arial");
    HGDIOBJ oldFont = SelectObject(memory, font);
    SetBkMode(memory, TRANSPARENT);
    SetTextColor(memory, RGB(0, 255, 0));
    TextOutW(memory, row.box.left, row.box.top, wide.c_str(), static_cast<int>(wide.size()));
    EndScaledDrawing(scaled);
    int differing = 0;
    for (int y = top; y < height - 1; ++y)
        for (int x = left; x < width - 1 && x < shot.width; ++x) {
            const COLORREF expected = GetPixel(memory, x, y);
            const unsigned rgb = (GetRValue(expected) << 16) | (GetGValue(expected) << 8) | GetBValue(expected);
            // The frame is copied into the window 29 rows (of the layout) down.
            differing += shot.At(x, frameTop + y) != rgb;
        }
    SelectObject(memory, oldFont);
    DeleteObject(font);
    SelectObject(memory, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return differing;
}

TEST(MainWindowTexts, TheElementListWritesTheDegreeSign)
{
    HWND window = MainWindow();
    TakeMessageBoxes();
    OpenCeres(window, "caelvex_layout_ceres_degrees.dat");
    Pump(800);
    ViewText row = {};
    // The inclination's row, with its long label or (in a window too narrow for them) its short one.
    for (const ViewText& text : LastFrameTexts())
        if (text.text.rfind("Inclination (i) (°) = ", 0) == 0 || text.text.rfind("i (°) = ", 0) == 0)
            row = text;
    ASSERT_FALSE(row.text.empty());
    const std::wstring wide = WideOfUtf8(row.text);  // the degree sign is U+00B0
    EXPECT_EQ(DifferingFromWideReference(window, row, wide), 0) << "\"" << row.text << "\"";
    SendMessageA(window, WM_COMMAND, IDM_FILE_CLEAR_ALL, 0);
    std::remove(g_ceresPath.c_str());
    Pump(400);
    TakeMessageBoxes();
}

// A name beyond ASCII read from the file (UTF-8 inside the program, whether the file was UTF-8 or
// UTF-16) is drawn as its characters in the element list and named so in the orrery: it was drawn
// as Windows-1252 ("1 C\xC3\xA9r\xC3\xA8s" showed as "1 CÃ©rÃ¨s"). The reference is the name
// written by TextOutW from its code points (U+00E9, U+00E8).
TEST(MainWindowTexts, ANameBeyondAsciiIsDrawnAsItsCharacters)
{
    HWND window = MainWindow();
    TakeMessageBoxes();
    std::string utf8 = kCeresFile;
    utf8.replace(utf8.find("1 Ceres"), 7, "1 C\xC3\xA9r\xC3\xA8s");
    std::u16string units;
    for (char c : std::string(kCeresFile))
        units += static_cast<char16_t>(static_cast<unsigned char>(c));
    units.replace(units.find(u"1 Ceres"), 7, u"1 C\u00E9r\u00E8s");
    const struct {
        const char* form;
        std::string bytes;
    } files[] = {{"UTF-8", utf8}, {"UTF-16 LE", Utf16(units, false)}};
    for (const auto& file : files) {
        SCOPED_TRACE(file.form);
        char dir[MAX_PATH];
        GetTempPathA(sizeof dir, dir);
        g_ceresPath = std::string(dir) + "caelvex_layout_ceres_accents.dat";
        FILE* out = std::fopen(g_ceresPath.c_str(), "wb");
        ASSERT_NE(out, nullptr);
        std::fwrite(file.bytes.data(), 1, file.bytes.size(), out);
        std::fclose(out);
        SetSystemFileDialog(AnswerWithCeres);
        SendMessageA(window, WM_COMMAND, IDM_FILE_OPEN, 0);
        SetSystemFileDialog(nullptr);
        ShowWindow(Windows().hTextEditor, SW_HIDE);
        EXPECT_TRUE(TakeMessageBoxes().empty());
        Pump(800);
        ViewText listName = {};
        int named = 0;
        for (const ViewText& text : LastFrameTexts())
            if (text.text.find("1 C\xC3\xA9r\xC3\xA8s") != std::string::npos) {
                ++named;
                if (text.box.left > listName.box.left)
                    listName = text;  // the element list stands at the right
            }
        // The element list's name and the orrery's label of the object.
        EXPECT_EQ(named, 2);
        ASSERT_FALSE(listName.text.empty());
        const bool blank = listName.text[0] == ' ';  // the file's blank after "Minor Planet:"
        EXPECT_EQ(listName.text, std::string(blank ? " " : "") + "1 C\xC3\xA9r\xC3\xA8s");
        EXPECT_EQ(DifferingFromWideReference(window, listName, std::wstring(blank ? L" " : L"") + L"1 C\u00E9r\u00E8s"),
                  0);
        SaveClientShot(CaptureClient(window), "orrery-ceres-accents");
        SendMessageA(window, WM_COMMAND, IDM_FILE_CLEAR_ALL, 0);
        std::remove(g_ceresPath.c_str());
        Pump(400);
        TakeMessageBoxes();
    }
}

// Whether the frame's pixels hold the planet's colour: its mark is the one thing drawn in it.
bool PlanetMarkInShot(const ClientPixels& shot, Planet planet)
{
    const COLORREF colour = PlanetColour(planet);
    const unsigned rgb = (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
    return std::find(shot.pixels.begin(), shot.pixels.end(), rgb) != shot.pixels.end();
}

bool NamedInLastFrame(const char* name)
{
    for (const ViewText& text : LastFrameTexts())
        if (text.text == name)
            return true;
    return false;
}

// At 800 x 600 with Ceres loaded (its element list takes a strip at the right, the orrery is
// centred left of it) on the first of every month of twelve years: each planet's name is in the
// frame exactly when its mark is. Jupiter's mark went under the date caption while "Jupiter"
// stayed in the frame, naming nothing.
TEST(MainWindowTexts, APlanetsMarkAndNameAreShownTogetherAt800x600WithCeres)
{
    HWND window = MainWindow();
    TakeMessageBoxes();
    RECT before;
    GetWindowRect(window, &before);
    const UINT dpi = WindowDpi(window);
    SetWindowPos(window, HWND_TOP, 0, 0, ScaledPixels(800, dpi), ScaledPixels(600, dpi), SWP_SHOWWINDOW);
    OpenCeres(window, "caelvex_layout_ceres_800.dat");
    Pump(400);
    int framesWithoutJupiter = 0;
    for (int n = 0; n < 144; ++n) {
        const CalendarDate date = {2024 + n / 12, 1 + n % 12, 1};
        SetSimulationDate(date);
        Draw_Screens(window, nullptr);
        const ClientPixels shot = CaptureClient(window);
        for (Planet planet : kPlanets) {
            const char* name = PlanetRowOf(planet).name;
            EXPECT_EQ(NamedInLastFrame(name), PlanetMarkInShot(shot, planet))
                << name << " on " << date.year << "-" << date.month << "-" << date.day;
        }
        if (!PlanetMarkInShot(shot, Planet::Jupiter) && framesWithoutJupiter++ == 0)
            SaveClientShot(shot, "orrery-800x600-ceres-without-jupiter");
    }
    SetSimulationDate({2026, 7, 4});
    Draw_Screens(window, nullptr);
    SaveClientShot(CaptureClient(window), "orrery-800x600-ceres-2026-07-04");
    // Some of the dates take Jupiter's place under the caption or out of the frame.
    EXPECT_GT(framesWithoutJupiter, 0);
    ClearElementsAndRestore(window, before);
}

namespace {

// The left edge of the element list in the frame painted last (its heading's), 0 when none.
LONG ElementListLeft()
{
    for (const ViewText& text : LastFrameTexts())
        if (text.text == "Orbital Elements:")
            return text.box.left;
    return 0;
}

// Whether the shot holds the minor planet's white mark left of the list, below the date caption.
bool MinorPlanetMarkBesideTheList(HWND window, const ClientPixels& shot, LONG listLeft)
{
    const double scale = PictureScale(WindowDpi(window));
    for (int y = static_cast<int>((29 + 26) * scale); y < shot.height; ++y)
        for (int x = 0; x < listLeft * scale && x < shot.width; ++x)
            if (shot.At(x, y) == 0xFFFFFF)
                return true;
    return false;
}

// The x of the element list strip's edge line (its grey, 70 70 70) in the shot, in the frame's
// 96-DPI pixels; -1 when there is none.
LONG StripEdgeInShot(HWND window, const ClientPixels& shot)
{
    const double scale = PictureScale(WindowDpi(window));
    const int y = static_cast<int>((29 + 100) * scale);
    for (int x = shot.width - 1; x >= 0; --x)
        if (shot.At(x, y) == 0x464646)
            return static_cast<LONG>(x / scale + 0.5);
    return -1;
}

// The scale the status line of the frame painted last names (percent), 0 when it names none.
double NamedScale()
{
    for (const ViewText& text : LastFrameTexts())
        if (text.text.rfind("Scale :", 0) == 0)
            return std::atof(text.text.c_str() + 7);
    return 0;
}

// The highest row of the status line in the frame painted last (its texts' boxes).
LONG StatusLineTop()
{
    LONG top = LONG_MAX;
    for (const ViewText& text : LastFrameTexts())
        for (const char* item : {"Tilt :", "Rotation :", "Speed Setting :", "Scale :", " Horizontal-offset :",
                                 " Vertical-offset :"})
            if (text.text.rfind(item, 0) == 0)
                top = std::min(top, text.box.top);
    return top;
}

// The width of Jupiter's orbit path across the frame painted last (its recorded lines, in the
// frame's 96-DPI pixels), whether the frame shows it or cuts it off.
int JupiterPathWidth()
{
    int left = INT_MAX, right = INT_MIN;
    for (const LabelLine& line : LastFrameLines())
        if (line.owner == PlanetIndex(Planet::Jupiter)) {
            left = std::min({left, line.x0, line.x1});
            right = std::max({right, line.x0, line.x1});
        }
    return right - left;
}

// Jupiter's orbit (a = 5.2026 AU, e = 0.0485, i = 1.30 degrees: its mean elements at J2000, Meeus
// table 31.A) drawn at `scale` pixels per AU: the path's width across the screen lies between the
// axes of the orbit seen from the ecliptic's pole, 2 a sqrt(1 - e^2) cos i and 2 a, times the scale
// (the tilt shortens only its height), a pixel either way at each end.
void ExpectJupiterDrawnAt(double scale, const std::string& when)
{
    const double a = 5.2026, e = 0.0485, i = 1.30 * kPi / 180;
    const int width = JupiterPathWidth();
    EXPECT_GE(width, 2 * a * std::sqrt(1 - e * e) * std::cos(i) * scale - 2) << when;
    EXPECT_LE(width, 2 * a * scale + 2) << when;
}

// The pixels of the shot right of the strip's edge (edge, in the frame's pixels), between the date
// caption and the status line, that are neither black nor a shade of the element list's green:
// something of the orrery drawn under the list.
int OrreryPixelsUnderTheList(HWND window, const ClientPixels& shot, LONG edge, LONG statusTop)
{
    const double scale = PictureScale(WindowDpi(window));
    int drawn = 0;
    // The frame is copied into the window 29 rows (of its layout) down; the caption ends at row 26.
    for (int y = static_cast<int>((29 + 26) * scale); y < (29 + statusTop - 4) * scale && y < shot.height; ++y)
        for (int x = static_cast<int>((edge + 1) * scale) + 1; x < shot.width; ++x) {
            const unsigned rgb = shot.At(x, y);
            drawn += (rgb & 0xFF00FF) != 0;
        }
    return drawn;
}

// The texts of the frame painted last that start left of the strip's edge, between the date caption
// and the status line, and reach into the strip: names of bodies written under the list.
std::string TextsReachingUnderTheList(LONG edge, LONG statusTop)
{
    std::string under;
    for (const ViewText& text : LastFrameTexts())
        if (text.box.top >= 26 && text.box.bottom <= statusTop && text.box.left < edge && text.box.right > edge)
            under += " \"" + text.text + "\"";
    return under;
}

// Whether the frame painted last names the loaded object (a text holding `name`) left of the list.
bool ObjectNamedBesideTheList(const char* name, LONG listLeft)
{
    for (const ViewText& text : LastFrameTexts())
        if (text.text.find(name) != std::string::npos && text.box.right <= listLeft)
            return true;
    return false;
}

struct LoadedObjectCase {
    const char* name;      // as the test reports it
    const char* fileName;  // of its file in the temporary folder
    const char* text;      // the file
    const char* label;     // a part of the name the orrery writes beside it
};
const LoadedObjectCase kLoadedObjects[] = {
    {"1P/Halley", "caelvex_layout_halley.dat", kHalleyElementsText, "Halley"},
    {"1 Ceres", "caelvex_layout_ceres_steps.dat", kCeresElementsText, "Ceres"},
    {"433 Eros", "caelvex_layout_eros.dat", kErosElementsText, "Eros"},
};

struct WindowSizeCase {
    const char* name;
    int width, height;  // 0: maximised
};
const WindowSizeCase kReportedSizes[] = {{"800x600", 800, 600}, {"1024x768", 1024, 768}, {"maximised", 0, 0}};

void SizeMainWindow(HWND window, const WindowSizeCase& size)
{
    if (size.width > 0) {
        const UINT dpi = WindowDpi(window);
        ShowWindow(window, SW_RESTORE);
        SetWindowPos(window, HWND_TOP, 0, 0, ScaledPixels(size.width, dpi), ScaledPixels(size.height, dpi),
                     SWP_SHOWWINDOW);
    } else {
        ShowWindow(window, SW_MAXIMIZE);
    }
    Pump(400);
}

// The Orbit Scale's three figures (the bar's value, its dialog's field, the status line of the
// frame painted last) and the scale the orrery was drawn at are the one chosen, and nothing of the
// orrery lies under the element list.
void ExpectDrawnAtTheScaleChosen(HWND window, HWND scaleDialog, int chosen, const std::string& when)
{
    EXPECT_EQ(Orrery().scaleBarPosition, chosen) << when;
    EXPECT_EQ(Orrery().OrbScale, chosen) << when;
    EXPECT_EQ(ControlText(scaleDialog, IDC_SCALE_TEXT), std::to_string(chosen)) << when;
    EXPECT_EQ(NamedScale(), chosen) << when;
    ExpectJupiterDrawnAt(chosen, when);
    const ClientPixels shot = CaptureClient(window);
    const LONG edge = StripEdgeInShot(window, shot);
    ASSERT_GT(edge, 0) << when;
    const LONG statusTop = StatusLineTop();
    EXPECT_EQ(OrreryPixelsUnderTheList(window, shot, edge, statusTop), 0) << when;
    EXPECT_EQ(TextsReachingUnderTheList(edge, statusTop), "") << when;
}

} // namespace

// The orrery beside a loaded object's element list is drawn in the area the list leaves, at the
// Orbit Scale chosen. It was drawn at a scale fitted to the bodies that answered to the Orbit Scale
// by jumps: with 1P/Halley at 1024 x 768 on 2026-07-04 the Orbit Scale's 100 % drew 9.63 pixels per
// AU and one click to 105 % drew 85.7, Halley leaving the window, while the dialog said "105" and
// the status line "Scale : 85.7 %"; a larger window could draw smaller (433 Eros, maximised).
// Now, for Halley, Ceres and Eros at 800 x 600, 1024 x 768 and maximised: File > Open sets the
// Orbit Scale once to the largest step up to 100 % that shows the object, which the dialog shows,
// the object's mark and name beside the list; a larger window never sets a smaller one; and at
// every step of the bar, down to 10 % and up to 300 %, the scale drawn is the one chosen, and
// nothing is drawn under the list.
TEST(MainWindowTexts, TheOrreryBesideTheElementListIsDrawnAtTheOrbitScaleChosen)
{
    HWND window = MainWindow();
    TakeMessageBoxes();
    RECT before;
    GetWindowRect(window, &before);
    SetSimulationDate({2026, 7, 4});
    SendMessageA(window, WM_COMMAND, IDM_TOOLS_ORBIT_SCALE, 0);
    HWND scaleDialog = Windows().hOrbitalScale;
    ASSERT_TRUE(IsWindowVisible(scaleDialog));
    HWND bar = GetDlgItem(scaleDialog, IDC_SCALE_ZOOM);
    for (const LoadedObjectCase& object : kLoadedObjects) {
        int previousSize = 0;
        for (const WindowSizeCase& size : kReportedSizes) {
            const std::string when = std::string(object.name) + " at " + size.name;
            SizeMainWindow(window, size);
            SetScaleBarPosition(100);
            OpenElementsFile(window, object.fileName, object.text);
            // Set once on loading, to a step up to 100 %, and a larger window never a smaller one.
            const int loaded = static_cast<int>(Orrery().scaleBarPosition);
            EXPECT_EQ(loaded % 5, 0) << when;
            EXPECT_LE(loaded, 100) << when;
            EXPECT_GE(loaded, previousSize) << when;
            previousSize = loaded;
            EXPECT_EQ(ControlText(scaleDialog, IDC_SCALE_TEXT), std::to_string(loaded)) << when;
            Draw_Screens(window, nullptr);
            ExpectDrawnAtTheScaleChosen(window, scaleDialog, loaded, when + " as loaded");
            // The object is shown beside its list, its mark and its name, and each planet's name
            // exactly when its mark is.
            const ClientPixels shot = CaptureClient(window);
            const LONG listLeft = ElementListLeft();
            EXPECT_TRUE(ObjectNamedBesideTheList(object.label, listLeft)) << when;
            EXPECT_TRUE(MinorPlanetMarkBesideTheList(window, shot, listLeft)) << when;
            for (Planet planet : kPlanets)
                EXPECT_EQ(NamedInLastFrame(PlanetRowOf(planet).name), PlanetMarkInShot(shot, planet))
                    << PlanetRowOf(planet).name << " with " << when;
            SaveClientShot(shot, ("orrery-" + std::string(object.label) + "-" + size.name + "-as-loaded").c_str());
            // Each step of the bar down to 10 %, then up to 300 %, draws the scale it names.
            int chosen = loaded;
            for (int code : {SB_LINEUP, SB_LINEDOWN})
                for (int steps = 0; steps < 60; ++steps) {
                    SendMessageA(scaleDialog, WM_VSCROLL, MAKEWPARAM(code, 0), reinterpret_cast<LPARAM>(bar));
                    const int expected = std::clamp(chosen + (code == SB_LINEUP ? -5 : 5), 10, 300);
                    if (expected == chosen)
                        break;
                    chosen = expected;
                    Draw_Screens(window, nullptr);
                    ExpectDrawnAtTheScaleChosen(window, scaleDialog, chosen, when + " at " + std::to_string(chosen) + " %");
                    if (chosen == 105 && code == SB_LINEDOWN)
                        SaveClientShot(CaptureClient(window),
                                       ("orrery-" + std::string(object.label) + "-" + size.name + "-at-105").c_str());
                }
            EXPECT_EQ(chosen, 300) << when;
            SendMessageA(window, WM_COMMAND, IDM_FILE_CLEAR_ALL, 0);
            std::remove(g_ceresPath.c_str());
        }
    }
    ShowWindow(scaleDialog, SW_HIDE);
    SetScaleBarPosition(100);
    ShowWindow(window, SW_RESTORE);
    ClearElementsAndRestore(window, before);
}

// The other views keep their scale when an object is loaded: the Apparent Sun view its 310, the Sky
// View the Orbit Scale as it was. "Show Orbit" from there switches to the Orbiting Planets view,
// which sets the scale to show the object as loading does there.
TEST(MainWindowTexts, LoadingInAnotherViewKeepsItsScaleAndShowOrbitShowsTheObject)
{
    HWND window = MainWindow();
    const RECT before = MainWindowAt1024x768OnJuly4(window);
    SendMessageA(window, WM_COMMAND, IDM_ORBITS_APPARENT_SUN, 0);
    OpenElementsFile(window, "caelvex_layout_halley_views.dat", kHalleyElementsText);
    EXPECT_EQ(Orrery().OrbScale, 310);
    SendMessageA(window, WM_COMMAND, IDM_FILE_CLEAR_ALL, 0);
    SendMessageA(window, WM_COMMAND, IDM_ORBITS_SKY_VIEW, 0);
    const double sky = Orrery().scaleBarPosition;
    OpenElementsFile(window, "caelvex_layout_halley_views.dat", kHalleyElementsText);
    EXPECT_EQ(Orrery().scaleBarPosition, sky);
    ASSERT_TRUE(ShowMinorPlanetOrbit(window));
    EXPECT_EQ(Orrery().mode, OrreryMode::OrbitingPlanets);
    // Halley 35 AU out on 2026-07-04 beside the list of a 1024 x 768 window: below 100 %, the step
    // that File > Open sets there.
    const double shown = Orrery().scaleBarPosition;
    EXPECT_LT(shown, 100);
    SendMessageA(window, WM_COMMAND, IDM_FILE_CLEAR_ALL, 0);
    OpenElementsFile(window, "caelvex_layout_halley_views.dat", kHalleyElementsText);
    EXPECT_EQ(Orrery().scaleBarPosition, shown);
    SetScaleBarPosition(100);
    ClearElementsAndRestore(window, before);
}

// Orbits > Orbiting Planets with 1P/Halley opened (35 % at 1024 x 768 on 2026-07-04) set the Orbit
// Scale to 100 %, and Halley left the view. Now the view chosen while it is shown keeps its scale
// (the one File > Open set, or one the user chose), Halley's mark and name beside its list; coming
// from each other view it takes the scale File > Open sets in this view; without an object, 100 %.
TEST(MainWindowTexts, ChoosingTheOrbitingPlanetsViewKeepsTheLoadedObjectShown)
{
    HWND window = MainWindow();
    const RECT before = MainWindowAt1024x768OnJuly4(window);
    OpenElementsFile(window, "caelvex_layout_halley_chosen.dat", kHalleyElementsText);
    const double loaded = Orrery().scaleBarPosition;
    EXPECT_LT(loaded, 100);
    SelectOrbitingPlanetsView(window);
    EXPECT_EQ(Orrery().scaleBarPosition, loaded);
    EXPECT_EQ(Orrery().OrbScale, loaded);
    Draw_Screens(window, nullptr);
    const ClientPixels shot = CaptureClient(window);
    SaveClientShot(shot, "orrery-Halley-1024x768-after-choosing-the-view");
    const LONG listLeft = ElementListLeft();
    EXPECT_TRUE(ObjectNamedBesideTheList("Halley", listLeft));
    EXPECT_TRUE(MinorPlanetMarkBesideTheList(window, shot, listLeft));
    SetScaleBarPosition(60);
    SelectOrbitingPlanetsView(window);
    EXPECT_EQ(Orrery().scaleBarPosition, 60);
    for (UINT other : {IDM_ORBITS_EARTH_MOON_SUN, IDM_ORBITS_APPARENT_SUN, IDM_ORBITS_SKY_VIEW}) {
        SendMessageA(window, WM_COMMAND, other, 0);
        SelectOrbitingPlanetsView(window);
        EXPECT_EQ(Orrery().scaleBarPosition, loaded) << MenuCaption(window, other);
        EXPECT_EQ(Orrery().OrbScale, loaded) << MenuCaption(window, other);
    }
    SendMessageA(window, WM_COMMAND, IDM_FILE_CLEAR_ALL, 0);
    SendMessageA(window, WM_COMMAND, IDM_ORBITS_EARTH_MOON_SUN, 0);
    SelectOrbitingPlanetsView(window);
    EXPECT_EQ(Orrery().scaleBarPosition, 100);
    SetScaleBarPosition(70);
    SelectOrbitingPlanetsView(window);
    EXPECT_EQ(Orrery().scaleBarPosition, 70);
    SetScaleBarPosition(100);
    ClearElementsAndRestore(window, before);
}

// At the default window size on the harness's "today" (2026 July 4) no planet's name lies on
// another body's orbit line: the names kept off only names and marks, and Venus's orbit ran
// through "Mercury" (as Earth's through "Venus" on the date of the report).
TEST(MainWindowTexts, PlanetNamesKeepOffOtherBodiesOrbitsAtTheDefaultSize)
{
    HWND window = MainWindow();
    TakeMessageBoxes();
    const CalendarDate today = DisplayedDate();
    ASSERT_EQ(today, (CalendarDate{2026, 7, 4}));
    {
        const int year = today.year, month = today.month, day = today.day;
        Draw_Screens(window, nullptr);
        SaveClientShot(CaptureClient(window), "orrery-default-size-today");
        int named = 0;
        for (const ViewText& text : LastFrameTexts())
            for (Planet planet : kPlanets) {
                if (text.text != PlanetRowOf(planet).name)
                    continue;
                ++named;
                const TextBox box = {text.box.left, text.box.top, text.box.right, text.box.bottom};
                for (const LabelLine& line : LastFrameLines())
                    EXPECT_FALSE(line.owner != PlanetIndex(planet) && LineCrossesBox(line, box))
                        << text.text << " on " << year << "-" << month << "-" << day << " crossed by the orbit of body "
                        << line.owner << " at " << line.x0 << "," << line.y0 << "-" << line.x1 << "," << line.y1;
            }
        EXPECT_GE(named, 4) << year << "-" << month << "-" << day;  // Mercury to Mars at least
    }
    Pump(400);
    TakeMessageBoxes();
}

// At the default window size every text of the main view is measured in its font, lies inside
// the view, and none covers another: the orbiting planets (with a minor planet and its element
// list), the Earth-Moon-Sun view with its panel, and the apparent Sun.
TEST(MainWindowTexts, NoTwoTextsOverlapAtTheDefaultSize)
{
    HWND window = MainWindow();
    TakeMessageBoxes();
    ExpectFrameTextsApart(window, "orbiting planets");

    OpenCeres(window, "caelvex_layout_ceres.dat");
    ExpectFrameTextsApart(window, "orbiting planets with Ceres");
    SendMessageA(window, WM_COMMAND, IDM_FILE_CLEAR_ALL, 0);
    std::remove(g_ceresPath.c_str());

    SendMessageA(window, WM_COMMAND, IDM_ORBITS_EARTH_MOON_SUN, 0);
    ExpectFrameTextsApart(window, "Earth Moon Sun");
    SendMessageA(window, WM_COMMAND, IDM_ORBITS_APPARENT_SUN, 0);
    ExpectFrameTextsApart(window, "apparent Sun");
    // With the tips: they take a corner and no label or tip covers another.
    SendMessageA(window, WM_COMMAND, IDM_VIEW_SHOW_TIPS, 0);
    ExpectFrameTextsApart(window, "apparent Sun with tips");
    bool tips = false;
    for (const ViewText& text : LastFrameTexts())
        tips = tips || text.text.rfind("Imagine a line connecting the Earth", 0) == 0;
    EXPECT_TRUE(tips);
    SendMessageA(window, WM_COMMAND, IDM_VIEW_SHOW_TIPS, 0);
    SendMessageA(window, WM_COMMAND, IDM_ORBITS_PLANETS, 0);
    Pump(400);
    TakeMessageBoxes();
}

// ---- the compiled dialog templates against their generator ------------------------------------

namespace {

// One control of a compiled extended dialog template (DLGITEMTEMPLATEEX).
struct CompiledControl {
    int id = 0;
    DWORD style = 0;
    short x = 0, y = 0, width = 0, height = 0;
};

struct CompiledDialog {
    bool read = false;
    DWORD style = 0;
    short x = 0, y = 0, width = 0, height = 0;
    std::vector<CompiledControl> controls;
};

// Reads a 16-bit word of the template at `at`.
WORD WordAt(const BYTE* data, std::size_t at)
{
    WORD word;
    std::memcpy(&word, data + at, sizeof word);
    return word;
}

// Past a name-or-ordinal field (empty, 0xFFFF and a number, or a string of 16-bit characters).
std::size_t PastNameOrOrdinal(const BYTE* data, std::size_t at)
{
    const WORD first = WordAt(data, at);
    if (first == 0)
        return at + 2;
    if (first == 0xFFFF)
        return at + 4;
    while (WordAt(data, at) != 0)
        at += 2;
    return at + 2;
}

// The dialog template `id` of this program as the resource compiler built it, read from the
// program's own resources (the test links the program's resource script), by the layout of
// DLGTEMPLATEEX and DLGITEMTEMPLATEEX.
CompiledDialog ReadCompiledDialog(int id)
{
    CompiledDialog dialog;
    HMODULE module = GetModuleHandleA(nullptr);
    HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(id), reinterpret_cast<LPCSTR>(RT_DIALOG));
    HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    const BYTE* data = loaded ? static_cast<const BYTE*>(LockResource(loaded)) : nullptr;
    if (!data || SizeofResource(module, found) < 26 || WordAt(data, 0) != 1 || WordAt(data, 2) != 0xFFFF)
        return dialog;
    std::memcpy(&dialog.style, data + 12, 4);
    const WORD count = WordAt(data, 16);
    std::memcpy(&dialog.x, data + 18, 2);
    std::memcpy(&dialog.y, data + 20, 2);
    std::memcpy(&dialog.width, data + 22, 2);
    std::memcpy(&dialog.height, data + 24, 2);
    std::size_t at = PastNameOrOrdinal(data, 26);     // menu
    at = PastNameOrOrdinal(data, at);                 // class
    at = PastNameOrOrdinal(data, at);                 // caption
    if (dialog.style & (DS_SETFONT | DS_SHELLFONT))
        at = PastNameOrOrdinal(data, at + 6);         // point size, weight, italic, charset; face
    for (WORD k = 0; k < count; ++k) {
        at = (at + 3) & ~static_cast<std::size_t>(3); // each item starts on a DWORD
        CompiledControl control;
        std::memcpy(&control.style, data + at + 8, 4);
        std::memcpy(&control.x, data + at + 12, 2);
        std::memcpy(&control.y, data + at + 14, 2);
        std::memcpy(&control.width, data + at + 16, 2);
        std::memcpy(&control.height, data + at + 18, 2);
        DWORD controlId;
        std::memcpy(&controlId, data + at + 20, 4);
        control.id = static_cast<int>(controlId);
        at = PastNameOrOrdinal(data, at + 24);        // class
        at = PastNameOrOrdinal(data, at);             // caption
        at += 2 + WordAt(data, at);                   // creation data
        dialog.controls.push_back(control);
    }
    dialog.read = true;
    return dialog;
}

std::string Hex(DWORD value)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%08lX", static_cast<unsigned long>(value));
    return text;
}

} // namespace

// Every style the generator of the dialog templates writes reaches the compiled resource, the
// control's id and place with it: a flag written after the size ("60, 10 | WS_GROUP") joined the
// height, of which the resource keeps the low 16 bits, and was lost.
TEST(DialogTemplates, EveryStyleOfTheGeneratorReachesTheResource)
{
    std::size_t row = 0;
    for (const GeneratedDialog& generated : kGeneratedDialogs) {
        SCOPED_TRACE("dialog " + std::to_string(generated.id));
        const CompiledDialog compiled = ReadCompiledDialog(generated.id);
        ASSERT_TRUE(compiled.read);
        EXPECT_EQ(Hex(compiled.style), Hex(generated.style));
        EXPECT_EQ(compiled.x, generated.x);
        EXPECT_EQ(compiled.y, generated.y);
        EXPECT_EQ(compiled.width, generated.width);
        EXPECT_EQ(compiled.height, generated.height);
        ASSERT_EQ(compiled.controls.size(), static_cast<std::size_t>(generated.controlCount));
        for (const CompiledControl& control : compiled.controls) {
            const GeneratedControl& expected = kGeneratedControls[row++];
            SCOPED_TRACE("control " + std::to_string(expected.id));
            EXPECT_EQ(control.id, expected.id);
            EXPECT_EQ(Hex(control.style), Hex(expected.style));
            EXPECT_EQ(control.x, expected.x);
            EXPECT_EQ(control.y, expected.y);
            EXPECT_EQ(control.width, expected.width);
            EXPECT_EQ(control.height, expected.height);
        }
    }
    EXPECT_EQ(row, sizeof kGeneratedControls / sizeof kGeneratedControls[0]);
}

namespace {

bool IsRadioButton(HWND control)
{
    char name[16] = "";
    GetClassNameA(control, name, sizeof name);
    const LONG type = GetWindowLongA(control, GWL_STYLE) & BS_TYPEMASK;
    return lstrcmpiA(name, "Button") == 0 && (type == BS_AUTORADIOBUTTON || type == BS_RADIOBUTTON);
}

// The radio buttons of a dialog in runs: the buttons that follow each other in its order of
// controls, a run ended by any other control.
std::vector<std::vector<HWND>> RadioRuns(HWND dialog)
{
    std::vector<std::vector<HWND>> runs;
    bool inRun = false;
    for (HWND control = GetWindow(dialog, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
        const bool radio = IsRadioButton(control);
        if (radio && !inRun)
            runs.emplace_back();
        if (radio)
            runs.back().push_back(control);
        inRun = radio;
    }
    return runs;
}

// The controls the arrow keys reach from `start`, going one way (the dialog manager's walk,
// GetNextDlgGroupItem) until they come back to it.
std::vector<HWND> ArrowWalk(HWND dialog, HWND start, BOOL backwards)
{
    std::vector<HWND> reached;
    HWND at = start;
    for (int step = 0; step < 64; ++step) {
        at = GetNextDlgGroupItem(dialog, at, backwards);
        if (!at || at == start)
            break;
        reached.push_back(at);
    }
    return reached;
}

} // namespace

// Each run of radio buttons of every dialog is one group for the arrow keys: from any of its
// buttons they reach its other buttons and nothing else, either way; and the template marks the
// group (WS_GROUP on its first button and on the control after its last). The buttons are enabled
// for the walk (a page disables the group its choice does not use, which the walk passes over).
TEST(DialogTemplates, EachRadioGroupIsAGroupForTheArrowKeys)
{
    MainWindow();
    int groups = 0;
    for (std::size_t k = 0; k < DialogRowCount(); ++k) {
        HWND dialog = MadeDialogOfRow(k);
        ASSERT_TRUE(dialog) << "dialog " << DialogRows()[k].templateId;
        const std::vector<std::vector<HWND>> runs = RadioRuns(dialog);
        std::vector<std::pair<HWND, bool>> enabled;
        for (const std::vector<HWND>& run : runs)
            for (HWND button : run)
                enabled.emplace_back(button, EnableWindow(button, TRUE) == 0);
        for (const std::vector<HWND>& run : runs) {
            SCOPED_TRACE("dialog " + std::to_string(DialogRows()[k].templateId) + ", group of " +
                         std::to_string(GetDlgCtrlID(run.front())));
            ++groups;
            EXPECT_TRUE(GetWindowLongA(run.front(), GWL_STYLE) & WS_GROUP);
            HWND after = GetWindow(run.back(), GW_HWNDNEXT);
            if (after) {
                EXPECT_TRUE(GetWindowLongA(after, GWL_STYLE) & WS_GROUP) << "control " << GetDlgCtrlID(after);
            }
            for (HWND button : run) {
                std::vector<HWND> others;
                for (HWND other : run)
                    if (other != button)
                        others.push_back(other);
                std::vector<HWND> forwards = ArrowWalk(dialog, button, FALSE);
                std::vector<HWND> backwards = ArrowWalk(dialog, button, TRUE);
                std::sort(others.begin(), others.end());
                std::sort(forwards.begin(), forwards.end());
                std::sort(backwards.begin(), backwards.end());
                EXPECT_EQ(forwards, others) << "from " << GetDlgCtrlID(button) << " down";
                EXPECT_EQ(backwards, others) << "from " << GetDlgCtrlID(button) << " up";
            }
        }
        for (const std::pair<HWND, bool>& button : enabled)
            EnableWindow(button.first, button.second);
    }
    // Planetary Phenomena (two), Orbital Speed, Illustrations and Notes.
    EXPECT_EQ(groups, 5);
}

// The arrow key typed on the Notes' last topic goes round to the first, as in any radio group,
// instead of on into the list of the note beside them.
TEST(DialogTemplates, TheArrowKeysGoRoundTheNotesTopics)
{
    MainWindow();
    HWND notes = MakeDialog(&ProgramWindows::hNotes);
    ASSERT_TRUE(notes);
    ShowInFront(notes);
    Pump(100);
    SetFocus(GetDlgItem(notes, IDC_NOTES_HOUR_ANGLE));
    TypeKey(VK_DOWN);
    // The key may reach a loaded machine's window late: the focus's move is waited for.
    PumpUntil([notes] { return GetFocus() != GetDlgItem(notes, IDC_NOTES_HOUR_ANGLE); }, "the arrow key's move");
    EXPECT_EQ(GetFocus(), GetDlgItem(notes, IDC_NOTES_UNIVERSAL_TIME));
    EXPECT_TRUE(IsChecked(notes, IDC_NOTES_UNIVERSAL_TIME));
    ShowWindow(notes, SW_HIDE);
    TakeMessageBoxes();
}

// ---- Select Planets: the catalogue's boxes ---------------------------------------------------------

namespace select_planets_template {

// How many controls of the Select Planets template have the id.
constexpr int ControlsWithId(int id)
{
    int count = 0;
    for (const GeneratedControl& control : kGeneratedControls)
        count += control.dialog == IDD_SELECT_PLANETS && control.id == id ? 1 : 0;
    return count;
}

// Each body's two boxes are in the template, each once: no other control of the dialog has their ids.
constexpr bool EveryBodyHasItsBoxes()
{
    for (const SelectPlanetsBoxes& boxes : kSelectPlanetsBoxes)
        if (ControlsWithId(boxes.orbitBox) != 1 || ControlsWithId(boxes.pathBox) != 1)
            return false;
    return true;
}
static_assert(EveryBodyHasItsBoxes(),
              "Select Planets has each body's two boxes, ids from the catalogue, no other control sharing them");

} // namespace select_planets_template

TEST(SelectPlanets, EachBodysBoxIsNamedAndSetForThatBody)
{
    MainWindow();
    HWND dialog = MakeDialog(&ProgramWindows::hSelectPlanetsView);
    ASSERT_NE(dialog, nullptr);
    for (const SelectPlanetsBoxes& boxes : kSelectPlanetsBoxes) {
        const char* name = PlanetRowOf(boxes.planet).name;
        SCOPED_TRACE(name);
        EXPECT_EQ(ControlText(dialog, boxes.orbitBox), name);
        // The body drawn and its orbit not: only that body's boxes follow.
        const int orbit = Orrery().ShowOrbitPath[PlanetIndex(boxes.planet)];
        SetPlanetShown(boxes.planet, 1);
        SetPlanetPathShown(boxes.planet, 0);
        ResetDialog(dialog);
        EXPECT_TRUE(IsDlgButtonChecked(dialog, boxes.orbitBox) == BST_CHECKED);
        EXPECT_TRUE(IsDlgButtonChecked(dialog, boxes.pathBox) == BST_UNCHECKED);
        SetPlanetShown(boxes.planet, 0);
        SetPlanetPathShown(boxes.planet, 1);
        ResetDialog(dialog);
        EXPECT_TRUE(IsDlgButtonChecked(dialog, boxes.orbitBox) == BST_UNCHECKED);
        EXPECT_TRUE(IsDlgButtonChecked(dialog, boxes.pathBox) == BST_CHECKED);
        SetPlanetShown(boxes.planet, 1);
        SetPlanetPathShown(boxes.planet, orbit);
    }
    ResetDialog(dialog);
}
