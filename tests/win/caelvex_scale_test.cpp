// Caelvex at the screen scale the Wine prefix is set to (LogPixels of HKCU\Control Panel\Desktop):
// run in the ordinary prefix (96 DPI) and in prefixes at 120, 144 and 192 DPI. At every scale
// each window lies wholly on the work area and off the main window's menu bar, each dialog's
// controls lie within it and apart (the tables windows' tabs above their buttons, each page filling
// the room its tab control gives it), each control's text fits the control (measured with the
// control's own font), the orrery's status line shows above the horizontal scroll bar, and each
// picture fills the frame it is drawn for.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "DialogTable.h"
#include "EclipticChartNames.h"
#include "ResourceIds.h"
#include "FittedDialogs.h"
#include "MenuCommands.h"
#include "Scene.h"
#include "ScreenScale.h"
#include "SolarEclipsePathWin.h"
#include "caelvex_harness.h"
#include "generated_dialog_templates.h"
#include "layout_checks.h"

using namespace harness;
using namespace layout_checks;

namespace {

void MenuCommand(UINT item)
{
    SendMessageA(MainWindow(), WM_COMMAND, item, 0);
    Pump(100);
}

bool IsDialog(HWND window)
{
    char name[16] = "";
    return GetClassNameA(window, name, sizeof name) > 0 && lstrcmpA(name, "#32770") == 0;
}

BOOL CALLBACK CollectWindow(HWND window, LPARAM list)
{
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

// The program's top-level dialogs (the tables windows' pages are children of their host's tab
// control from the time they are made: the host's place covers them).
std::vector<HWND> TopLevelDialogs()
{
    std::vector<HWND> all, dialogs;
    EnumThreadWindows(GetCurrentThreadId(), CollectWindow, reinterpret_cast<LPARAM>(&all));
    for (HWND window : all)
        if (IsDialog(window) && GetAncestor(window, GA_PARENT) == GetDesktopWindow())
            dialogs.push_back(window);
    return dialogs;
}

RECT MenuBarOfMainWindow()
{
    MENUBARINFO bar = {};
    bar.cbSize = sizeof bar;
    GetMenuBarInfo(MainWindow(), OBJID_MENU, 0, &bar);
    return bar.rcBar;
}

TEST(ScreenScale, TheProgramFollowsTheScreensScale)
{
    HWND main = MainWindow();
    EXPECT_EQ(WindowDpi(main), static_cast<UINT>(ScreenDpi()));
    std::printf("screen scale: %d DPI\n", ScreenDpi());
}

TEST(ScreenScale, EveryWindowLiesOnTheWorkAreaAndOffTheMenuBar)
{
    HWND main = MainWindow();
    RECT mainFrame;
    GetWindowRect(main, &mainFrame);
    EXPECT_TRUE(Inside(mainFrame, WorkAreaOf(main))) << "main window " << Describe(mainFrame);
    const RECT bar = MenuBarOfMainWindow();
    const std::vector<HWND> dialogs = TopLevelDialogs();
    EXPECT_GT(dialogs.size(), 25u);
    for (HWND dialog : dialogs) {
        const bool wasShown = IsWindowVisible(dialog) != FALSE;
        ShowWindow(dialog, SW_SHOWNOACTIVATE);
        RECT frame, overlap;
        GetWindowRect(dialog, &frame);
        EXPECT_TRUE(Inside(frame, WorkAreaOf(dialog))) << TextOf(dialog) << " " << Describe(frame);
        EXPECT_FALSE(IntersectRect(&overlap, &frame, &bar)) << TextOf(dialog) << " " << Describe(frame);
        if (!wasShown)
            ShowWindow(dialog, SW_HIDE);
    }
    Pump(100);
    TakeMessageBoxes();
}

TEST(ScreenScale, EveryControlsTextFitsTheControl)
{
    MainWindow();
    std::vector<HWND> dialogs;
    for (HWND top : TopLevelDialogs()) {
        dialogs.push_back(top);
        std::vector<HWND> inside;
        EnumChildWindows(top, CollectWindow, reinterpret_cast<LPARAM>(&inside));
        for (HWND child : inside)
            if (IsDialog(child))
                dialogs.push_back(child);
    }
    int checked = 0;
    for (HWND dialog : dialogs) {
        for (HWND control = GetWindow(dialog, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
            const std::string clipped = ClippedText(control);
            EXPECT_EQ(clipped, "") << TextOf(dialog) << " control " << GetDlgCtrlID(control);
            ++checked;
        }
    }
    EXPECT_GT(checked, 300);
}

// Whether the control of the dialog is one its template keeps outside it on purpose (a page's
// shared OK and Cancel, a Cancel of no size: commands the user reaches with Enter, Escape and the
// close box), as the templates' generator lists them.
bool KeptOutside(HWND dialog, HWND control)
{
    const DialogRow* row = RowOfWindow(dialog);
    const int id = GetDlgCtrlID(control);
    for (const GeneratedControl& generated : kGeneratedControls)
        if (row && generated.dialog == row->templateId && generated.id == id && id != -1)
            return generated.keptOutside;
    return false;
}

// The dialog's controls within its client area (a page's within its tab control's display area)
// and none over another but as intended (layout_checks: a frame around its own controls).
void ExpectWholeAndApart(HWND dialog, const std::string& what)
{
    const std::function<bool(HWND)> kept = [dialog](HWND control) { return KeptOutside(dialog, control); };
    for (const std::string& outside : ControlsOutsideClientArea(dialog, kept))
        ADD_FAILURE() << what << ": " << outside;
    for (const std::string& overlap : OverlappingControls(dialog))
        ADD_FAILURE() << what << ": " << overlap;
}

// The one list box of a page, or null.
HWND ListOfPage(HWND page)
{
    for (HWND control : SeenControls(page))
        if (ClassOf(control) == "ListBox")
            return control;
    return nullptr;
}

// Every dialog of the program at the screen's scale has its controls within it and none over
// another. The tables windows are opened on every tab: the tab control ends above the window's
// OK, and each page fills the display area of the tab control (the part below the tabs), its list
// and the buttons below it reaching to the page's right edge and foot (at 192 DPI the tabs once
// ran 44 pixels into the OK and the page filled only their top half).
TEST(ScreenScale, EveryDialogsControlsLieWithinItAndApart)
{
    MainWindow();
    int dialogs = 0;
    for (std::size_t k = 0; k < DialogRowCount(); ++k) {
        HWND dialog = MadeDialogOfRow(k);
        ASSERT_TRUE(dialog) << "template " << DialogRows()[k].templateId;
        ExpectWholeAndApart(dialog, TextOf(dialog) + " (template " + std::to_string(DialogRows()[k].templateId) + ")");
        ++dialogs;
    }
    EXPECT_GE(dialogs, 45);

    struct TablesWindow {
        UINT menuItem;
        int okId;
        int tabs;
    };
    const TablesWindow windows[] = {{IDM_TABLES_SUN, IDC_SUN_TABS_OK, 4},
                                    {IDM_TABLES_MOON, IDC_MOON_TABS_OK, 6},
                                    {IDM_TABLES_PLANET, IDC_PLANET_TABS_OK, 5}};
    for (const TablesWindow& window : windows) {
        MenuCommand(window.menuItem);
        HWND tabs = Windows().hTabCntrl;
        HWND host = GetParent(tabs);
        ASSERT_TRUE(host && IsWindowVisible(host));
        const std::string name = TextOf(host);
        ExpectWholeAndApart(host, name);
        const RECT tabsBox = PlaceInParent(tabs), ok = PlaceInParent(GetDlgItem(host, window.okId));
        std::printf("%s: tabs %s, OK %s\n", name.c_str(), Describe(tabsBox).c_str(), Describe(ok).c_str());
        EXPECT_LT(tabsBox.bottom, ok.top) << name;
        const RECT display = TabDisplayArea(tabs);
        // Every tab shown whole in one row (no arrows to scroll the tabs).
        RECT tabsClient;
        GetClientRect(tabs, &tabsClient);
        EXPECT_EQ(SendMessageA(tabs, TCM_GETROWCOUNT, 0, 0), 1) << name;
        for (int tab = 0; tab < window.tabs; ++tab) {
            RECT item = {};
            SendMessageA(tabs, TCM_GETITEMRECT, tab, reinterpret_cast<LPARAM>(&item));
            EXPECT_TRUE(Inside(item, tabsClient)) << name << " tab " << tab << " at " << Describe(item) << " in "
                                                  << Describe(tabsClient);
        }
        for (HWND child = GetWindow(tabs, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
            EXPECT_FALSE(ClassOf(child) == "msctls_updown32" && IsWindowVisible(child)) << name << ": arrows over the tabs";
        for (int tab = 0; tab < window.tabs; ++tab) {
            SelectTablesTab(tab);
            Pump(100);
            HWND page = nullptr;
            for (HWND child = GetWindow(tabs, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
                if (IsWindowVisible(child))
                    page = child;
            ASSERT_TRUE(page) << name << " tab " << tab;
            const std::string what = name + " page " + TextOf(page);
            ExpectWholeAndApart(page, what);
            const RECT place = PlaceInParent(page);
            EXPECT_TRUE(EqualRect(&place, &display)) << what << " at " << Describe(place) << ", room " << Describe(display);
            HWND list = ListOfPage(page);
            ASSERT_TRUE(list) << what;
            RECT unit = {0, 0, 10, 10};
            MapDialogRect(page, &unit);
            RECT client;
            GetClientRect(page, &client);
            // The room is used: the list's right edge, and the foot of the page's lowest control
            // (the list, or the buttons below it), within 10 dialog units of the page's.
            const RECT listBox = PlaceInParent(list);
            LONG foot = 0;
            for (HWND control : SeenControls(page))
                if (!KeptOutside(page, control))
                    foot = std::max(foot, PlaceInParent(control).bottom);
            EXPECT_GE(listBox.right, client.right - unit.right) << what << ": list " << Describe(listBox) << " in page "
                                                                << Describe(client);
            EXPECT_GE(foot, client.bottom - unit.bottom) << what << ": foot " << foot << " in page " << Describe(client);
        }
        SendMessageA(host, WM_COMMAND, MAKEWPARAM(window.okId, BN_CLICKED), 0);
        Pump(100);
    }
    TakeMessageBoxes();
}

// The status line's colour, which nothing else of the orbiting planets' frame uses.
const unsigned kStatusColour = 0xF0F0F0;

TEST(ScreenScale, TheStatusLineShowsWholeAboveTheScrollBar)
{
    HWND main = MainWindow();
    MenuCommand(IDM_ORBITS_PLANETS);
    Pump(600);
    const ClientPixels shot = CaptureClient(main);
    int lowest = -1, count = 0;
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x)
            if (shot.At(x, y) == kStatusColour) {
                lowest = y;
                ++count;
            }
    const double scale = PictureScale(WindowDpi(main));
    EXPECT_GT(count, static_cast<int>(300 * scale * scale));
    // Its lowest row stands at least two rows above the client area's bottom (the scroll bar's top).
    EXPECT_LT(lowest, shot.height - 2) << "client height " << shot.height;
}

// The box of the pixels of one colour within an area of a picture.
RECT BoxOfColour(const ClientPixels& shot, const RECT& area, unsigned colour)
{
    RECT box = {area.right, area.bottom, area.left, area.top};
    for (int y = std::max(0L, area.top); y < std::min<LONG>(shot.height, area.bottom); ++y)
        for (int x = std::max(0L, area.left); x < std::min<LONG>(shot.width, area.right); ++x)
            if (shot.At(x, y) == colour) {
                box.left = std::min<LONG>(box.left, x);
                box.top = std::min<LONG>(box.top, y);
                box.right = std::max<LONG>(box.right, x + 1);
                box.bottom = std::max<LONG>(box.bottom, y + 1);
            }
    return box;
}

RECT ControlArea(HWND dialog, int id)
{
    RECT area = {0, 0, 0, 0};
    HWND control = GetDlgItem(dialog, id);
    if (!control)
        return area;
    GetWindowRect(control, &area);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&area), 2);
    return area;
}

RECT ClientArea(HWND window)
{
    RECT client;
    GetClientRect(window, &client);
    return client;
}

// The drawing's box against the frame's: its width and height each at least `share` of the frame's.
void ExpectFills(const char* what, const RECT& drawing, const RECT& frame, double share)
{
    const double width = drawing.right - drawing.left, height = drawing.bottom - drawing.top;
    const double frameWidth = frame.right - frame.left, frameHeight = frame.bottom - frame.top;
    std::printf("%s: drawing %s in frame %s\n", what, Describe(drawing).c_str(), Describe(frame).c_str());
    EXPECT_GE(width, share * frameWidth) << what << ": drawing " << Describe(drawing) << " frame " << Describe(frame);
    EXPECT_GE(height, share * frameHeight) << what << ": drawing " << Describe(drawing) << " frame " << Describe(frame);
}

TEST(ScreenScale, EachPictureFillsItsFrame)
{
    MainWindow();
    MenuCommand(IDM_DIALOGS_LUNAR_CALENDAR);
    HWND calendar = Windows().hLunarCalendar;
    ClickControl(calendar, IDC_CALENDAR_GO);
    Pump(300);
    // The calendar's grid of black day cells fills the dialog's width but its margins, and the part
    // above its date fields.
    RECT above = ClientArea(calendar);
    above.bottom = ControlArea(calendar, IDC_CALENDAR_YEAR).top;
    ExpectFills("Lunar Calendar", BoxOfColour(CaptureClient(calendar), ClientArea(calendar), 0x000000), above, 0.75);
    SendMessageA(calendar, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);

    MenuCommand(IDM_DIALOGS_JUPITERS_MOONS);
    HWND moons = Windows().hJupitersMoons;
    ClickControl(moons, IDC_JUPITER_GO);
    Pump(300);
    const RECT moonsFrame = ControlArea(moons, IDC_JUPITER_PICTURE);
    ExpectFills("Jupiter's Moons", BoxOfColour(CaptureClient(moons), moonsFrame, 0x000000), moonsFrame, 0.9);
    SendMessageA(moons, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    TakeMessageBoxes();
}

// The Sky View's chart disc (the night sky's grey at the start's 0 h) keeps its round shape and
// fills the main window's client area but the margins, in the usual window and in a small, a
// narrow and a wide one, at every scale.
TEST(ScreenScale, TheSkyViewKeepsItsShapeInAnyWindow)
{
    HWND main = MainWindow();
    RECT start = {};
    GetWindowRect(main, &start);
    MenuCommand(IDM_ORBITS_SKY_VIEW);
    const SIZE sizes[] = {{start.right - start.left, start.bottom - start.top}, {640, 480}, {480, 700}, {900, 420}};
    for (const SIZE& size : sizes) {
        SetWindowPos(main, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        Pump(700);
        const RECT client = ClientArea(main);
        const RECT disc = BoxOfColour(CaptureClient(main), client, 0x282828);
        const int width = disc.right - disc.left, height = disc.bottom - disc.top;
        std::printf("Sky View in %ldx%ld: disc %s in client %s\n", size.cx, size.cy, Describe(disc).c_str(),
                    Describe(client).c_str());
        EXPECT_NEAR(width, height, 2) << size.cx << "x" << size.cy;
        // The disc's diameter is the client's height less the date's row and the clock's below it,
        // or its width less the side margins, whichever is smaller (at 100 % in the usual window:
        // 632 of 705 rows).
        const double scale = PictureScale(WindowDpi(main));
        const double room = std::min(client.bottom - 110 * scale, client.right - 100 * scale);
        EXPECT_GE(height, room) << size.cx << "x" << size.cy;
        EXPECT_TRUE(Inside(disc, client)) << Describe(disc);
    }
    SetWindowPos(main, nullptr, start.left, start.top, start.right - start.left, start.bottom - start.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    MenuCommand(IDM_ORBITS_PLANETS);
    Pump(300);
}

// The size of the bitmap a picture control shows.
SIZE PictureSize(HWND dialog, int id)
{
    HBITMAP shown = reinterpret_cast<HBITMAP>(SendDlgItemMessageA(dialog, id, STM_GETIMAGE, IMAGE_BITMAP, 0));
    BITMAP size = {};
    if (!shown || !GetObjectA(shown, sizeof size, &size))
        return {0, 0};
    return {size.bmWidth, size.bmHeight};
}

// A picture of width x height 96-DPI pixels drawn at the dialog's scale, to the pixel.
void ExpectAtScale(const char* what, HWND dialog, SIZE shown, int width, int height)
{
    const double scale = DialogPictureScale(dialog);
    EXPECT_NEAR(shown.cx, width * scale, 1.0) << what;
    EXPECT_NEAR(shown.cy, height * scale, 1.0) << what;
}

// The Lunar Phases picture shows whole: its bitmap within the picture control's client area and
// the control within the dialog's, none of its texts cut at the edges.
TEST(ScreenScale, TheLunarPhasesPictureShowsWhole)
{
    MainWindow();
    MenuCommand(IDM_TABLES_MOON);
    SelectTablesTab(4);  // "Quarterly Phases of the Moon"
    Pump(100);
    SendMessageA(Windows().hQuarterlyPhases, WM_COMMAND, MAKEWPARAM(IDC_QUARTERLY_LUNAR_PHASES, BN_CLICKED), 0);
    Pump(200);
    HWND phases = Windows().hLunarPhases;
    ASSERT_TRUE(phases && IsWindowVisible(phases));
    const SIZE shown = PictureSize(phases, IDC_LUNAR_PHASES_PICTURE);
    HWND control = GetDlgItem(phases, IDC_LUNAR_PHASES_PICTURE);
    const RECT inside = ClientArea(control);
    std::printf("Lunar Phases: bitmap %ldx%ld, control client %s, control %s in dialog %s\n", shown.cx, shown.cy,
                Describe(inside).c_str(), Describe(ControlArea(phases, IDC_LUNAR_PHASES_PICTURE)).c_str(),
                Describe(ClientArea(phases)).c_str());
    EXPECT_GE(inside.right, shown.cx);
    EXPECT_GE(inside.bottom, shown.cy);
    EXPECT_TRUE(Inside(ControlArea(phases, IDC_LUNAR_PHASES_PICTURE), ClientArea(phases)));
    SendMessageA(phases, WM_COMMAND, MAKEWPARAM(IDC_LUNAR_PHASES_OK, BN_CLICKED), 0);
    TakeMessageBoxes();
}

TEST(ScreenScale, PicturesAreDrawnAtTheirDialogsScale)
{
    MainWindow();
    MenuCommand(IDM_HELP_ILLUSTRATIONS);
    HWND illustrations = Windows().hIllustrations;
    ASSERT_TRUE(illustrations);
    ExpectAtScale("illustration", illustrations, PictureSize(illustrations, IDC_ILLUSTRATION_PICTURE), 575, 500);
    SendMessageA(illustrations, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);

    MenuCommand(IDM_DIALOGS_ECLIPTIC_VIEW);
    HWND ecliptic = Windows().hEclipticProjection;
    ExpectAtScale("Ecliptic View", ecliptic, PictureSize(ecliptic, IDC_ECLIPTIC_CHART), 750, 250);
    SendMessageA(ecliptic, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);

    // The eclipse-path map: its sea (the map's light blue) spans the map's width at the scale.
    HWND path = ShowEclipsePathOf2017August21();
    ASSERT_TRUE(path && IsWindowVisible(path));
    const ClientPixels map = CaptureClient(path);
    // The sea at longitude -170, latitude -45 (map pixel 96, 233 at 96 DPI, clear of the graticule
    // and the oceans' names): the Pacific reaches both edges of the map, longitudes -180 and 180
    // (x 82.4 and 575.6).
    const double scale = DialogPictureScale(path);
    const unsigned sea = map.At(static_cast<int>(96 * scale), static_cast<int>(233 * scale));
    const RECT land = BoxOfColour(map, ClientArea(path), sea);
    std::printf("eclipse-path map: %s\n", Describe(land).c_str());
    EXPECT_GE(land.right - land.left, (575 - 83) * scale - 3);
    SendMessageA(path, WM_COMMAND, MAKEWPARAM(IDC_PATH_OK, BN_CLICKED), 0);
    TakeMessageBoxes();
}

// The illustration and the eclipse-path map stay within the places their dialogs give them (a
// dialog's layout grows with its font, in whole pixels of its base units, not exactly with the
// screen's scale): the picture above the text below it, the map's sea within its frame above the
// date fields.
TEST(ScreenScale, TheIllustrationAndTheMapStayInTheirPlaces)
{
    MainWindow();
    MenuCommand(IDM_HELP_ILLUSTRATIONS);
    HWND illustrations = Windows().hIllustrations;
    ASSERT_TRUE(illustrations);
    const RECT picture = ControlArea(illustrations, IDC_ILLUSTRATION_PICTURE);
    const RECT text = ControlArea(illustrations, IDC_ILLUSTRATION_TEXT);
    std::printf("illustration %s, text %s, client %s\n", Describe(picture).c_str(), Describe(text).c_str(),
                Describe(ClientArea(illustrations)).c_str());
    EXPECT_LE(picture.bottom, text.top) << Describe(picture) << " over the text at " << text.top;
    EXPECT_TRUE(Inside(picture, ClientArea(illustrations))) << Describe(picture);
    SendMessageA(illustrations, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);

    HWND path = ShowEclipsePathOf2017August21();
    ASSERT_TRUE(path && IsWindowVisible(path));
    const ClientPixels map = CaptureClient(path);
    const double scale = DialogPictureScale(path);
    const unsigned sea = map.At(static_cast<int>(96 * scale), static_cast<int>(233 * scale));
    const RECT seaBox = BoxOfColour(map, ClientArea(path), sea);
    RECT frame = ControlArea(path, IDC_PATH_MAP);
    const RECT year = ControlArea(path, IDC_PATH_YEAR);
    std::printf("eclipse-path sea %s in frame %s, year field %s\n", Describe(seaBox).c_str(), Describe(frame).c_str(),
                Describe(year).c_str());
    EXPECT_TRUE(Inside(seaBox, frame)) << Describe(seaBox) << " frame " << Describe(frame);
    // The fields' labels stand above the fields, 10 dialog units: the sea ends above them.
    EXPECT_LT(seaBox.bottom, year.top - (year.bottom - year.top)) << Describe(seaBox);
    SendMessageA(path, WM_COMMAND, MAKEWPARAM(IDC_PATH_OK, BN_CLICKED), 0);
    TakeMessageBoxes();
}

// A dialog whose picture has been drawn keeps the layout of its template: the picture control keeps
// the place the dialog gives it (no control over another, all within the dialog), and the picture
// lies within the control's client area, inside its sunken frame. The Ecliptic View's chart control
// once took the chart's size when the chart was set, reaching 10 pixels over the date row's
// captions at 96 DPI; the Illustrations picture once lost its frame's right and bottom edge at
// 192 DPI.
TEST(ScreenScale, ADrawnPictureStaysWithinItsPlace)
{
    MainWindow();
    struct PictureDialog {
        const char* name;
        UINT menuItem;
        HWND ProgramWindows::*window;
        int pictureId;
    };
    const PictureDialog dialogs[] = {
        {"Ecliptic View", IDM_DIALOGS_ECLIPTIC_VIEW, &ProgramWindows::hEclipticProjection, IDC_ECLIPTIC_CHART},
        {"Illustrations", IDM_HELP_ILLUSTRATIONS, &ProgramWindows::hIllustrations, IDC_ILLUSTRATION_PICTURE},
    };
    for (const PictureDialog& shown : dialogs) {
        MenuCommand(shown.menuItem);
        HWND dialog = Windows().*shown.window;
        ASSERT_TRUE(dialog && IsWindowVisible(dialog)) << shown.name;
        UpdateWindow(dialog);
        Pump(100);
        const SIZE picture = PictureSize(dialog, shown.pictureId);
        ASSERT_GT(picture.cx, 0) << shown.name << ": no picture drawn";
        const RECT inside = ClientArea(GetDlgItem(dialog, shown.pictureId));
        std::printf("%s: picture %ldx%ld, control %s, its client %s, dialog %s\n", shown.name, picture.cx, picture.cy,
                    Describe(ControlArea(dialog, shown.pictureId)).c_str(), Describe(inside).c_str(),
                    Describe(ClientArea(dialog)).c_str());
        EXPECT_LE(picture.cx, inside.right) << shown.name;
        EXPECT_LE(picture.cy, inside.bottom) << shown.name;
        ExpectWholeAndApart(dialog, shown.name);
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        Pump(100);
    }
    TakeMessageBoxes();
}

// The Ecliptic View's chart at the scale: the names of the constellations (always written, in
// their brown) are drawn with the chart's pixel font at the picture's scale, each font pixel a
// square of the scale, so they cover the scale squared times the pixels they cover at 100 %
// (counted from the font's glyph table), give or take the rounding of the squares' edges.
TEST(ScreenScale, TheEclipticViewsNamesAreDrawnAtTheScale)
{
    MainWindow();
    MenuCommand(IDM_DIALOGS_ECLIPTIC_VIEW);
    HWND ecliptic = Windows().hEclipticProjection;
    ASSERT_TRUE(ecliptic);
    Pump(300);
    const double scale = DialogPictureScale(ecliptic);
    const ClientPixels shot = CaptureClient(ecliptic);
    const unsigned brown = 0x8C5A28;
    const RECT chart = {0, 0, static_cast<LONG>(750 * scale), static_cast<LONG>(250 * scale)};
    long shown = 0;
    for (int y = 0; y < std::min<int>(shot.height, chart.bottom); ++y)
        for (int x = 0; x < std::min<int>(shot.width, chart.right); ++x)
            shown += shot.At(x, y) == brown;
    long atFullSize = 0;
    for (int k = 0; k < kEclipticChartNameCount; ++k)
        if (kEclipticChartNames[k].star.radius < 0 && kEclipticChartNames[k].red == 140)
            atFullSize += static_cast<long>(ChartTextPixels(kEclipticChartNames[k].text, 0, 0).size());
    std::printf("Ecliptic View at %.3f: %ld brown pixels, %ld at 100%%\n", scale, shown, atFullSize);
    EXPECT_GT(shown, 0.85 * atFullSize * scale * scale);
    EXPECT_LT(shown, 1.15 * atFullSize * scale * scale);
    // The chart's field stays white around the marks (the Moon's dark part stays within its disc):
    // at 100 % four fifths of the frame's inside is white.
    const RECT field = {static_cast<LONG>(76 * scale), static_cast<LONG>(16 * scale), static_cast<LONG>(720 * scale),
                        static_cast<LONG>(204 * scale)};
    long white = 0;
    for (int y = field.top; y < std::min<int>(shot.height, field.bottom); ++y)
        for (int x = field.left; x < std::min<int>(shot.width, field.right); ++x)
            white += shot.At(x, y) == 0xFFFFFF;
    const double whiteShare = static_cast<double>(white) / ((field.right - field.left) * (field.bottom - field.top));
    std::printf("Ecliptic View: %.3f of the field white\n", whiteShare);
    EXPECT_GT(whiteShare, 0.7);
    SendMessageA(ecliptic, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    TakeMessageBoxes();
}

// ---- moved to a screen of another scale (WM_DPICHANGED, which Wine 8 never sends: sent here) ----

// The DPI the test moves the windows to: 144 from 96, else back to 96.
UINT OtherDpi(UINT dpi)
{
    return dpi == 96 ? 144 : 96;
}

// The rectangle Windows suggests for a window moved to newDpi: at its top left, its size scaled,
// kept within the work area.
RECT SuggestedRect(HWND window, UINT oldDpi, UINT newDpi)
{
    RECT frame;
    GetWindowRect(window, &frame);
    const RECT work = WorkAreaOf(window);
    const int width = std::min<int>(MulDiv(frame.right - frame.left, newDpi, oldDpi), work.right - work.left);
    const int height = std::min<int>(MulDiv(frame.bottom - frame.top, newDpi, oldDpi), work.bottom - work.top);
    const int left = std::max<int>(work.left, std::min<int>(frame.left, work.right - width));
    const int top = std::max<int>(work.top, std::min<int>(frame.top, work.bottom - height));
    return {left, top, left + width, top + height};
}

void SendDpiChange(HWND window, UINT dpi, const RECT& suggested)
{
    SendMessageA(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    Pump(200);
}

// The visible controls of the dialog and of the dialogs inside it (the tables' pages) that lie
// within their parent's client area.
std::vector<HWND> ControlsInside(HWND dialog)
{
    std::vector<HWND> inside, all;
    EnumChildWindows(dialog, CollectWindow, reinterpret_cast<LPARAM>(&all));
    for (HWND control : all) {
        HWND parent = GetParent(control);
        if (!IsWindowVisible(control) || ClassOf(parent) == "SysTabControl32" || ClassOf(control) == "ComboBox" ||
            ClassOf(parent) == "ComboBox")
            continue; // a page may cover its tab control's border; a combo box's box is its list's
        RECT box;
        GetWindowRect(control, &box);
        MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&box), 2);
        const RECT room = ClientArea(parent);
        const RECT grown = {room.left - 1, room.top - 1, room.right + 1, room.bottom + 1};
        if (Inside(box, grown))
            inside.push_back(control);
    }
    return inside;
}

// The windows inside the dialog (controls, the tables' pages and theirs) that are shown.
std::vector<HWND> ShownInside(HWND dialog)
{
    std::vector<HWND> all, shown;
    EnumChildWindows(dialog, CollectWindow, reinterpret_cast<LPARAM>(&all));
    for (HWND window : all)
        if (GetWindowLongA(window, GWL_STYLE) & WS_VISIBLE)
            shown.push_back(window);
    return shown;
}

// Every visible control of the dialog, and of the dialogs inside it, has its text unclipped in
// the font it has now, and those that lay within their parent before still do.
void ExpectLaidOutWhole(HWND dialog, const std::vector<HWND>& insideBefore)
{
    std::vector<HWND> all;
    EnumChildWindows(dialog, CollectWindow, reinterpret_cast<LPARAM>(&all));
    for (HWND control : all) {
        if (IsWindowVisible(control)) {
            EXPECT_EQ(ClippedText(control), "") << TextOf(dialog) << " control " << GetDlgCtrlID(control);
        }
    }
    const std::vector<HWND> insideNow = ControlsInside(dialog);
    for (HWND control : insideBefore)
        EXPECT_NE(std::find(insideNow.begin(), insideNow.end(), control), insideNow.end())
            << TextOf(dialog) << " control " << GetDlgCtrlID(control) << " left its parent";
}

// Told that its screen's scale changed, a dialog is laid out at the new scale: at the suggested
// rectangle's top left (or moved off the menu bar from there), its size as its layout at the new
// scale needs (grown or shrunk as the scale, no larger than the work area: a dialog too large for
// it is made with a smaller font), every control's text whole in its new font and within its
// place, what was typed kept, the picture drawn at the dialog's new picture scale within its place;
// told the old scale again it is as it was. The main window takes the suggested rectangle and its
// pictures the new DPI.
TEST(ScreenScale, ADialogIsLaidOutAgainWhenItsScreensScaleChanges)
{
    HWND main = MainWindow();
    const UINT dpi = WindowDpi(main), other = OtherDpi(dpi);
    RECT mainBefore;
    GetWindowRect(main, &mainBefore);

    MenuCommand(IDM_DIALOGS_LUNAR_CALENDAR);
    HWND calendar = Windows().hLunarCalendar;
    ASSERT_TRUE(calendar && IsWindowVisible(calendar));
    ClickControl(calendar, IDC_CALENDAR_GO);
    Pump(300);
    SetDlgItemTextA(calendar, IDC_CALENDAR_YEAR, "2031");
    MenuCommand(IDM_HELP_ILLUSTRATIONS);
    HWND illustrations = Windows().hIllustrations;
    ASSERT_TRUE(illustrations);
    MenuCommand(IDM_TABLES_SUN);
    HWND sunTables = GetParent(Windows().hTabCntrl);
    ASSERT_TRUE(sunTables && IsWindowVisible(sunTables));

    const HWND dialogs[] = {calendar, illustrations, sunTables};
    std::vector<RECT> before;
    std::vector<std::vector<HWND>> insideBefore, shownBefore;
    for (HWND dialog : dialogs) {
        RECT frame;
        GetWindowRect(dialog, &frame);
        before.push_back(frame);
        insideBefore.push_back(ControlsInside(dialog));
        shownBefore.push_back(ShownInside(dialog));
    }
    const double scaleBefore = DialogPictureScale(illustrations);

    const RECT mainSuggested = SuggestedRect(main, dpi, other);
    SendDpiChange(main, other, mainSuggested);
    RECT mainNow;
    GetWindowRect(main, &mainNow);
    EXPECT_TRUE(EqualRect(&mainNow, &mainSuggested)) << Describe(mainNow) << " suggested " << Describe(mainSuggested);
    EXPECT_EQ(WindowDpi(main), other);

    const RECT bar = MenuBarOfMainWindow();
    for (std::size_t k = 0; k < before.size(); ++k) {
        HWND dialog = dialogs[k];
        const RECT suggested = SuggestedRect(dialog, dpi, other);
        SendDpiChange(dialog, other, suggested);
        RECT frame, overlap;
        GetWindowRect(dialog, &frame);
        std::printf("%s at %u DPI: %s, suggested %s\n", TextOf(dialog).c_str(), other, Describe(frame).c_str(),
                    Describe(suggested).c_str());
        if (frame.left != suggested.left || frame.top != suggested.top) {
            // Moved only because at the suggested top left it would cover the menu bar or leave the
            // work area.
            RECT there = frame;
            OffsetRect(&there, suggested.left - frame.left, suggested.top - frame.top);
            EXPECT_TRUE(IntersectRect(&overlap, &there, &bar) || !Inside(there, WorkAreaOf(dialog)))
                << TextOf(dialog) << " " << Describe(frame);
        }
        EXPECT_TRUE(Inside(frame, WorkAreaOf(dialog))) << TextOf(dialog) << " " << Describe(frame);
        EXPECT_FALSE(IntersectRect(&overlap, &frame, &bar)) << TextOf(dialog) << " " << Describe(frame);
        const int widthBefore = before[k].right - before[k].left, width = frame.right - frame.left;
        if (other > dpi)
            EXPECT_GT(width, widthBefore) << TextOf(dialog);
        else
            EXPECT_LT(width, widthBefore) << TextOf(dialog);
        EXPECT_EQ(WindowDpi(dialog), other);
        ExpectLaidOutWhole(dialog, insideBefore[k]);
        // The same controls and pages shown (a hidden page stays hidden).
        EXPECT_EQ(ShownInside(dialog), shownBefore[k]) << TextOf(dialog);
    }
    EXPECT_EQ(TextOf(GetDlgItem(calendar, IDC_CALENDAR_YEAR)), "2031");
    // The calendar's grid drawn again at the new scale: it fills the part above the date fields.
    RECT above = ClientArea(calendar);
    above.bottom = ControlArea(calendar, IDC_CALENDAR_YEAR).top;
    ExpectFills("Lunar Calendar", BoxOfColour(CaptureClient(calendar), ClientArea(calendar), 0x000000), above, 0.75);

    // The illustration at the new picture scale, above the text below it.
    const double scaleNow = DialogPictureScale(illustrations);
    EXPECT_TRUE(other > dpi ? scaleNow > scaleBefore : scaleNow < scaleBefore) << scaleBefore << " " << scaleNow;
    ExpectAtScale("illustration", illustrations, PictureSize(illustrations, IDC_ILLUSTRATION_PICTURE), 575, 500);
    EXPECT_LE(ControlArea(illustrations, IDC_ILLUSTRATION_PICTURE).bottom,
              ControlArea(illustrations, IDC_ILLUSTRATION_TEXT).top);

    // Back at the screen's own scale, everything as it was.
    SendDpiChange(main, dpi, mainBefore);
    for (std::size_t k = 0; k < before.size(); ++k) {
        SendDpiChange(dialogs[k], dpi, before[k]);
        RECT frame;
        GetWindowRect(dialogs[k], &frame);
        EXPECT_NEAR(frame.right - frame.left, before[k].right - before[k].left, 2) << TextOf(dialogs[k]);
        EXPECT_NEAR(frame.bottom - frame.top, before[k].bottom - before[k].top, 2) << TextOf(dialogs[k]);
        ExpectLaidOutWhole(dialogs[k], insideBefore[k]);
    }
    EXPECT_EQ(DialogPictureScale(illustrations), scaleBefore);
    EXPECT_EQ(WindowDpi(main), dpi);

    SendMessageA(illustrations, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    SendMessageA(calendar, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    SendMessageA(sunTables, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    TakeMessageBoxes();
}

// The pixels of two shots of one window that differ, as a share of the window (1 when their sizes differ).
double ShareDiffering(const ClientPixels& a, const ClientPixels& b)
{
    if (a.width != b.width || a.height != b.height || a.pixels.empty())
        return 1.0;
    std::size_t differing = 0;
    for (std::size_t k = 0; k < a.pixels.size(); ++k)
        differing += a.pixels[k] != b.pixels[k];
    return static_cast<double>(differing) / static_cast<double>(a.pixels.size());
}

// Every view, moved to a screen of another scale, is drawn again by its row's redraw at its new
// scale: what it shows then is what that redraw draws there (a caret or focus frame aside), and so
// again back at the old scale.
TEST(ScreenScale, EveryViewIsDrawnAgainWhenItsScreensScaleChanges)
{
    HWND main = MainWindow();
    const UINT dpi = WindowDpi(main), other = OtherDpi(dpi);
    for (std::size_t k = 0; k < DialogRowCount(); ++k) {
        const DialogRow& row = DialogRows()[k];
        if (!row.view.isView)
            continue;
        BeginSceneCommand(); // one command of the frame, as the main window runs a menu item
        ShowDialogOfRow(main, row);
        EndSceneCommand();
        Pump(200);
        HWND view = Windows().*row.window;
        ASSERT_TRUE(view && IsWindowVisible(view)) << "template " << row.templateId;
        const std::string name = TextOf(view);
        RECT before;
        GetWindowRect(view, &before);
        for (const UINT to : {other, dpi}) {
            SendDpiChange(view, to, to == dpi ? before : SuggestedRect(view, dpi, other));
            const ClientPixels moved = CaptureClient(view);
            BeginSceneCommand();
            MarkViewChanged(row.view.view);
            EndSceneCommand();
            Pump(200);
            const double differing = ShareDiffering(moved, CaptureClient(view));
            std::printf("%s at %u DPI: %.4f of it differs from its redraw\n", name.c_str(), to, differing);
            EXPECT_LT(differing, 0.005) << name << " at " << to << " DPI";
        }
        SendMessageA(view, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        Pump(100);
        EXPECT_TRUE(TakeMessageBoxes().empty()) << name;
    }
}

// A dialog made while the main window is on a screen of another scale is made at that scale.
TEST(ScreenScale, ADialogMadeForAWindowOfAnotherScaleTakesItsScale)
{
    HWND main = MainWindow();
    // The kept Illustrations window, made hidden at the main window's scale, closed as its OK does
    // (an earlier test may have left it open), so that the menu opens it as a new one.
    HWND left = Windows().hIllustrations;
    ASSERT_TRUE(left);
    SendMessageA(left, WM_COMMAND, MAKEWPARAM(IDC_ILLUSTRATIONS_OK, BN_CLICKED), 0);
    ASSERT_FALSE(IsWindowVisible(left));
    const UINT dpi = WindowDpi(main), other = OtherDpi(dpi);
    RECT mainBefore;
    GetWindowRect(main, &mainBefore);
    SendDpiChange(main, other, SuggestedRect(main, dpi, other));
    MenuCommand(IDM_HELP_ILLUSTRATIONS);
    HWND illustrations = Windows().hIllustrations;
    ASSERT_TRUE(illustrations);
    EXPECT_EQ(WindowDpi(illustrations), other);
    ExpectAtScale("illustration", illustrations, PictureSize(illustrations, IDC_ILLUSTRATION_PICTURE), 575, 500);
    ExpectLaidOutWhole(illustrations, {});
    EXPECT_LE(ControlArea(illustrations, IDC_ILLUSTRATION_PICTURE).bottom,
              ControlArea(illustrations, IDC_ILLUSTRATION_TEXT).top);
    SendMessageA(illustrations, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    SendDpiChange(main, dpi, mainBefore);
    TakeMessageBoxes();
}

// The 8-bit run-length coding, as the BMP format defines it: a count and a colour index repeat
// the index; 0 and 3-255 give that many indices as they are, padded to a whole word; 0 0 ends a
// row, 0 1 the bitmap, 0 2 moves (its pixels keep no colour of their own, so such a bitmap is
// left to GDI). Pixels come out as the colours of their indices (0x00RRGGBB), bottom row first.
TEST(ScreenScale, RunLengthCodedRowsAreExpandedAsTheFormatDefinesThem)
{
    // Ten colours: index k is red k, green 0x10 + k, blue 0x20 + k.
    std::vector<RGBQUAD> colours;
    for (BYTE k = 0; k < 10; ++k)
        colours.push_back({static_cast<BYTE>(0x20 + k), static_cast<BYTE>(0x10 + k), k, 0});
    struct Case {
        const char* what;
        std::vector<BYTE> coded;
        int width, height;
        std::vector<int> indices; // of the pixels, bottom row first; empty: refused
    };
    const Case cases[] = {
        {"runs, end of row, end of bitmap", {3, 7, 0, 0, 1, 9, 2, 4, 0, 1}, 3, 2, {7, 7, 7, 9, 4, 4}},
        {"an odd literal and its pad byte", {0, 3, 5, 6, 7, 0, 2, 8, 0, 1}, 5, 1, {5, 6, 7, 8, 8}},
        {"an even literal, no pad", {0, 4, 1, 2, 3, 4, 0, 1}, 4, 1, {1, 2, 3, 4}},
        {"the end of row before the end of bitmap", {2, 3, 0, 0, 2, 5, 0, 0, 0, 1}, 2, 2, {3, 3, 5, 5}},
        {"a move", {1, 1, 0, 2, 1, 0, 1, 1, 0, 1}, 3, 1, {}},
        {"a row ended early", {1, 1, 0, 0, 2, 2, 0, 1}, 2, 2, {}},
        {"the bitmap ended early", {2, 1, 0, 1}, 2, 2, {}},
        {"a run past the row's end", {3, 1, 0, 1}, 2, 1, {}},
        {"a literal past the data's end", {0, 4, 1, 2}, 4, 1, {}},
        {"an index beyond the colours", {1, 1, 1, 10, 0, 1}, 2, 1, {}},
        {"no end of bitmap", {2, 1}, 2, 1, {}},
    };
    for (const Case& c : cases) {
        std::vector<DWORD> expected;
        for (int k : c.indices)
            expected.push_back((static_cast<DWORD>(k) << 16) | (static_cast<DWORD>(0x10 + k) << 8) | (0x20 + k));
        EXPECT_EQ(ExpandRle8Bitmap(c.coded.data(), c.coded.size(), c.width, c.height, colours.data(), colours.size()),
                  expected)
            << c.what;
    }
}

namespace {

BOOL CALLBACK CollectBitmapId(HMODULE, LPCSTR, LPSTR name, LONG_PTR ids)
{
    if (IS_INTRESOURCE(name))
        reinterpret_cast<std::vector<int>*>(ids)->push_back(static_cast<int>(reinterpret_cast<ULONG_PTR>(name)));
    return TRUE;
}

// A bitmap's pixels, 32 bits each, top row first (the unused top byte cleared).
std::vector<DWORD> PixelsOf(HBITMAP bitmap, int width, int height)
{
    BITMAPINFO format = {};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = width;
    format.bmiHeader.biHeight = -height;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    std::vector<DWORD> pixels(static_cast<std::size_t>(width) * height);
    HDC screen = GetDC(nullptr);
    const int rows = GetDIBits(screen, bitmap, 0, height, pixels.data(), &format, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    if (rows != height)
        return {};
    for (DWORD& pixel : pixels)
        pixel &= 0xFFFFFF;
    return pixels;
}

} // namespace

// Every bitmap of the program drawn straight from its resource's bits is, pixel for pixel, the
// bitmap LoadImageA makes of it copied to the size by CopyBitmapToSize (GDI's own decoding and
// stretch, the way the dialogs' pictures were made before): at its own size, and a twice-size
// picture at the size the Illustrations dialog draws its picture at this screen's scale (at 200 %
// 1.916 times its half).
TEST(ScreenScale, APictureDrawnFromItsResourceIsTheOneGdiLoadsAndStretches)
{
    MainWindow();
    ASSERT_TRUE(Windows().hIllustrations);
    const double scale = DialogPictureScale(Windows().hIllustrations);
    HINSTANCE module = GetModuleHandleA(nullptr);
    std::vector<int> ids;
    EnumResourceNamesA(module, MAKEINTRESOURCEA(2) /* RT_BITMAP */, CollectBitmapId, reinterpret_cast<LONG_PTR>(&ids));
    ASSERT_GE(ids.size(), 30u);
    int illustrations = 0;
    for (int id : ids) {
        const SIZE own = BitmapResourceSize(module, id);
        ASSERT_GT(own.cx, 0) << id;
        illustrations += id == DOUBLE_SIZE_BITMAP_OFFSET + IDB_ILLUSTRATION_ECLIPTIC;
        std::vector<SIZE> sizes = {own};
        if (id > DOUBLE_SIZE_BITMAP_OFFSET)
            sizes.push_back({static_cast<LONG>(own.cx / 2 * scale + 0.5), static_cast<LONG>(own.cy / 2 * scale + 0.5)});
        HBITMAP loaded = static_cast<HBITMAP>(LoadImageA(module, MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));
        ASSERT_TRUE(loaded) << id;
        for (const SIZE& size : sizes) {
            HBITMAP expected = CopyBitmapToSize(loaded, size.cx, size.cy);
            HBITMAP drawn = DrawBitmapResourceAtSize(module, id, size.cx, size.cy);
            ASSERT_TRUE(expected && drawn) << id << " at " << size.cx << "x" << size.cy;
            const std::vector<DWORD> want = PixelsOf(expected, size.cx, size.cy), got = PixelsOf(drawn, size.cx, size.cy);
            ASSERT_FALSE(want.empty());
            long differing = 0;
            for (std::size_t k = 0; k < want.size() && k < got.size(); ++k)
                differing += want[k] != got[k];
            EXPECT_TRUE(got.size() == want.size() && differing == 0)
                << "bitmap " << id << " at " << size.cx << "x" << size.cy << ": " << differing << " pixels differ";
            DeleteObject(expected);
            DeleteObject(drawn);
        }
        DeleteObject(loaded);
    }
    EXPECT_EQ(illustrations, 1);
}

} // namespace
