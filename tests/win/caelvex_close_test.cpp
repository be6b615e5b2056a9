// Closing windows as a user does: a view dialog closed by Escape, its close box or Cancel stays
// closed whatever the next commands redraw; Illustrations is one window, freed with its picture
// when it closes; the observer's place and the main window's place outlive a restart; the city
// list's separators are no choice; File > Open starts where the elements files are. Names in any
// script (a folder, a file, a setting) come back whole.
#include <gtest/gtest.h>

#include <windows.h>

#include <psapi.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "CityTable.h"
#include "DialogProcedure.h"
#include "FileDialogs.h"
#include "FittedDialogs.h"
#include "HelpDialogsCommands.h"
#include "HelpDialogsTexts.h"
#include "MainWindow.h"
#include "MinorPlanetFileMenu.h"
#include "ObserverLocation.h"
#include "ResourceIds.h"
#include "Scene.h"
#include "SettingsStore.h"
#include "ShellServices.h"
#include "StoredSettings.h"
#include "WideText.h"
#include "WindowPlacement.h"
#include "caelvex_harness.h"
#include "test_files.h"

using namespace harness;

namespace {

// Every open view drawn again, as one command of the frame asks.
void RedrawEveryOpenView()
{
    BeginSceneCommand();
    MarkAllViewsChanged();
    EndSceneCommand();
}

void MenuCommand(UINT item)
{
    SendMessageA(MainWindow(), WM_COMMAND, item, 0);
    Pump(100);
}

// The window holds the focus, itself or one of its controls.
bool HoldsTheFocus(HWND window)
{
    HWND focus = GetFocus();
    return focus && (focus == window || IsChild(window, focus));
}

// ---- A closed view stays closed ------------------------------------------------------------------

struct ViewDialog {
    const char* name;
    View view;
    const HWND* window;
    std::function<void()> open;
};

std::vector<ViewDialog> AllViewDialogs()
{
    auto byMenu = [](UINT item) { return [item] { MenuCommand(item); }; };
    return {
        {"Ecliptic View", View::Ecliptic, &Windows().hEclipticProjection, byMenu(IDM_DIALOGS_ECLIPTIC_VIEW)},
        {"Ecliptic - Equatorial View", View::Sky, &Windows().hSkyView,
         [] {
             MenuCommand(IDM_HELP_ILLUSTRATIONS);
             SendMessageA(Windows().hIllustrations, WM_COMMAND, MAKEWPARAM(IDC_ILLUSTRATIONS_EQUATORIAL_VIEW, BN_CLICKED), 0);
             Pump(100);
         }},
        {"Lunar Calendar", View::LunarCalendar, &Windows().hLunarCalendar, byMenu(IDM_DIALOGS_LUNAR_CALENDAR)},
        {"Lunar Libration", View::LunarLibration, &Windows().hLunarLibration, byMenu(IDM_DIALOGS_LUNAR_LIBRATION)},
        {"Jupiter's Moons", View::JupitersMoons, &Windows().hJupitersMoons, byMenu(IDM_DIALOGS_JUPITERS_MOONS)},
        {"Saturn's Moons", View::SaturnsMoons, &Windows().hSaturnsMoons, byMenu(IDM_DIALOGS_SATURNS_MOONS)},
        {"Saturn's Rings", View::SaturnsRings, &Windows().hSaturnsRings, byMenu(IDM_DIALOGS_SATURNS_RINGS)},
    };
}

enum class CloseWay { Escape, CloseBox, Cancel };
const char* NameOf(CloseWay way)
{
    return way == CloseWay::Escape ? "Escape" : way == CloseWay::CloseBox ? "the close box" : "Cancel";
}

void CloseAsAUserDoes(HWND dialog, CloseWay way)
{
    switch (way) {
    case CloseWay::Escape:
        SetForegroundWindow(dialog);
        Pump(50);
        SetFocus(dialog);
        TypeKey(VK_ESCAPE);
        break;
    case CloseWay::CloseBox:
        SendMessageA(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
        break;
    case CloseWay::Cancel:
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        break;
    }
    Pump(150);
}

// Commands that redraw the open views and put the focus into a window of their own.
struct FollowingCommand {
    const char* name;
    UINT item;
    const HWND* window;
};
const FollowingCommand kFollowingCommands[] = {
    {"Conversions > DMS <> Degrees", IDM_CONV_DMS_DEGREES, &Windows().hConTransDMSdegree},
    {"Tools > Select a Date", IDM_TOOLS_SELECT_DATE, &Windows().hSelectDate},
    {"Conversions > Julian Day", IDM_CONV_JULIAN_DAY, &Windows().hConTransJDCalendar},
};

TEST(ClosedViews, AViewClosedByEscapeTheCloseBoxOrCancelStaysClosedAfterOtherCommands)
{
    MainWindow();
    for (const ViewDialog& view : AllViewDialogs()) {
        for (CloseWay way : {CloseWay::Escape, CloseWay::CloseBox, CloseWay::Cancel}) {
            const std::string where = std::string(view.name) + " closed by " + NameOf(way);
            ResetProgramState();
            view.open();
            HWND dialog = *view.window;
            ASSERT_TRUE(IsWindowVisible(dialog)) << where;
            ASSERT_TRUE(IsViewOpen(view.view)) << where;
            CloseAsAUserDoes(dialog, way);
            EXPECT_FALSE(IsWindowVisible(dialog)) << where;
            EXPECT_FALSE(IsViewOpen(view.view)) << where;
            for (const FollowingCommand& command : kFollowingCommands) {
                MenuCommand(command.item);
                // A click on the orrery redraws the open views too.
                SendMessageA(MainWindow(), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
                RedrawEveryOpenView();
                Pump(100);
                EXPECT_FALSE(IsWindowVisible(dialog)) << where << ", then " << command.name;
                EXPECT_FALSE(IsViewOpen(view.view)) << where << ", then " << command.name;
                HWND shown = *command.window;
                EXPECT_TRUE(IsWindowVisible(shown)) << where << ", then " << command.name;
                EXPECT_EQ(GetActiveWindow(), shown) << where << ", then " << command.name;
                EXPECT_TRUE(HoldsTheFocus(shown)) << where << ", then " << command.name;
            }
            TakeMessageBoxes();
        }
    }
}

// Whatever hides a view's window closes the view, and showing it opens it: a command that hides
// the views (another view, the eclipse path) leaves none of them open behind its back.
TEST(ClosedViews, AViewIsOpenExactlyWhileItsWindowIsShown)
{
    MainWindow();
    MenuCommand(IDM_DIALOGS_SATURNS_RINGS);
    MenuCommand(IDM_DIALOGS_LUNAR_CALENDAR); // one view at a time: Rings is hidden
    EXPECT_FALSE(IsWindowVisible(Windows().hSaturnsRings));
    EXPECT_FALSE(IsViewOpen(View::SaturnsRings));
    EXPECT_TRUE(IsViewOpen(View::LunarCalendar));
    for (const ViewDialog& view : AllViewDialogs()) {
        HWND dialog = *view.window;
        ShowWindow(dialog, SW_SHOW);
        EXPECT_TRUE(IsViewOpen(view.view)) << view.name;
        ShowWindow(dialog, SW_HIDE);
        EXPECT_FALSE(IsViewOpen(view.view)) << view.name;
    }
    RedrawEveryOpenView();
    for (const ViewDialog& view : AllViewDialogs())
        EXPECT_FALSE(IsWindowVisible(*view.window)) << view.name;
}

// The Ecliptic View's chart, made for its window, is freed however the window closes.
TEST(ClosedViews, TheEclipticViewsChartIsFreedHoweverItCloses)
{
    MainWindow();
    for (CloseWay way : {CloseWay::Escape, CloseWay::CloseBox, CloseWay::Cancel}) {
        MenuCommand(IDM_DIALOGS_ECLIPTIC_VIEW);
        HWND view = Windows().hEclipticProjection;
        ASSERT_NE(SendDlgItemMessageA(view, IDC_ECLIPTIC_CHART, STM_GETIMAGE, IMAGE_BITMAP, 0), 0) << NameOf(way);
        CloseAsAUserDoes(view, way);
        EXPECT_EQ(SendDlgItemMessageA(view, IDC_ECLIPTIC_CHART, STM_GETIMAGE, IMAGE_BITMAP, 0), 0) << NameOf(way);
    }
    TakeMessageBoxes();
}

// What a /proc file holds, as far as it could be read ("" when it could not be opened). Read with
// ReadFile, not a stream: another process's entry can fail a read as that process ends (EINVAL
// under a busy machine), which the C++ library's file buffer reports by throwing.
std::string FileText(const std::string& path)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return "";
    std::string text;
    char chunk[4096];
    DWORD got = 0;
    while (ReadFile(file, chunk, sizeof chunk, &got, nullptr) && got > 0)
        text.append(chunk, got);
    CloseHandle(file);
    return text;
}

// The Linux status file of this process under Wine ("" on Windows). Wine opens files through its
// server, so /proc/self would be the server's: the process is found among /proc's entries as the
// one started as this executable (its first argument) in this Wine prefix (its environment).
std::string OwnLinuxStatusFile()
{
    char module[MAX_PATH] = "", prefix[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, module, MAX_PATH);
    GetEnvironmentVariableA("WINEPREFIX", prefix, MAX_PATH);
    std::string name = module;
    name = name.substr(name.find_last_of("\\/") + 1);
    const std::string prefixEntry = std::string("WINEPREFIX=") + prefix + '\0';
    WIN32_FIND_DATAA entry;
    HANDLE search = FindFirstFileA("Z:\\proc\\*", &entry);
    if (search == INVALID_HANDLE_VALUE)
        return "";
    std::string found;
    do {
        const std::string folder = std::string("Z:\\proc\\") + entry.cFileName;
        if (std::string(entry.cFileName).find_first_not_of("0123456789") != std::string::npos)
            continue;
        const std::string commandLine = FileText(folder + "\\cmdline");
        const std::string first = commandLine.substr(0, commandLine.find('\0'));
        const bool named = first.size() >= name.size() && first.compare(first.size() - name.size(), name.size(), name) == 0;
        if (named && ('\0' + FileText(folder + "\\environ")).find('\0' + prefixEntry) != std::string::npos) {
            found = folder + "\\status";
            break;
        }
    } while (FindNextFileA(search, &entry));
    FindClose(search);
    return found;
}

// The process's private memory in bytes: its resident private memory (RssAnon) under Wine, where
// GetProcessMemoryInfo and GetGuiResources report 0; the private bytes on Windows.
double PrivateBytes()
{
    static const std::string file = OwnLinuxStatusFile();
    const std::string status = file.empty() ? "" : FileText(file);
    const std::size_t entry = status.find("\nRssAnon:");
    if (entry != std::string::npos)
        return std::atof(status.c_str() + entry + 9) * 1024.0;
    PROCESS_MEMORY_COUNTERS_EX counters = {};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters), sizeof counters);
    return static_cast<double>(counters.PrivateUsage);
}

// ---- Illustrations -----------------------------------------------------------------------------

BOOL CALLBACK CountIllustrations(HWND window, LPARAM count)
{
    if (IsIllustrationsDialog(window))
        ++*reinterpret_cast<int*>(count);
    return TRUE;
}

int IllustrationsWindows()
{
    int count = 0;
    EnumThreadWindows(GetCurrentThreadId(), CountIllustrations, reinterpret_cast<LPARAM>(&count));
    return count;
}

HBITMAP IllustrationPicture(HWND dialog)
{
    return reinterpret_cast<HBITMAP>(SendDlgItemMessageA(dialog, IDC_ILLUSTRATION_PICTURE, STM_GETIMAGE, IMAGE_BITMAP, 0));
}

TEST(Illustrations, OpenedAndClosedTwentyTimesKeepsOneWindowAndNoPictureBehind)
{
    MainWindow();
    const HWND kept = Windows().hIllustrations;
    ASSERT_NE(kept, nullptr);
    const CloseWay ways[] = {CloseWay::Escape, CloseWay::CloseBox, CloseWay::Cancel};
    double bytesAfterTwo = 0;
    for (int round = 1; round <= 20; ++round) {
        MenuCommand(IDM_HELP_ILLUSTRATIONS);
        HWND dialog = Windows().hIllustrations;
        ASSERT_EQ(dialog, kept) << round;
        EXPECT_TRUE(IsWindowVisible(dialog)) << round;
        EXPECT_NE(IllustrationPicture(dialog), nullptr) << round;
        EXPECT_EQ(IllustrationsWindows(), 1) << round;
        // A topic or two, as a user reads them.
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(kIllustrationTopics[round % 3].radioId, BN_CLICKED), 0);
        if (round % 4 == 0)
            SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_ILLUSTRATIONS_OK, BN_CLICKED), 0);
        else
            CloseAsAUserDoes(dialog, ways[round % 3]);
        Pump(50);
        EXPECT_FALSE(IsWindowVisible(dialog)) << round;
        EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_ILLUSTRATIONS_FIRST_TOPIC), BST_CHECKED) << round;
        EXPECT_EQ(IllustrationsWindows(), 1) << round;
        if (round == 2)
            bytesAfterTwo = PrivateBytes();
    }
    // Each picture kept would hold 1.1 MB (575 x 500 pixels of 32 bits), 20 MB over the 18 rounds;
    // Wine at times still holds one picture's worth of memory freed last (measured: 0 or 1.1 MB).
    const double bytes = PrivateBytes();
    std::printf("private memory after 2 Illustrations: %.0f bytes, after 20: %.0f bytes (%+.3f MB)\n",
                bytesAfterTwo, bytes, (bytes - bytesAfterTwo) / 1048576.0);
    EXPECT_LE(bytes, bytesAfterTwo + 2.5 * 1048576.0) << "pictures kept";
}

// Chosen again while it is open, Illustrations comes to the front as it is (its topic kept); no
// second window is made.
TEST(Illustrations, ASecondUseBringsTheOpenWindowForward)
{
    MainWindow();
    MenuCommand(IDM_HELP_ILLUSTRATIONS);
    HWND first = Windows().hIllustrations;
    SendMessageA(first, WM_COMMAND, MAKEWPARAM(kIllustrationTopics[2].radioId, BN_CLICKED), 0);
    const HBITMAP picture = IllustrationPicture(first);
    MenuCommand(IDM_CONV_DMS_DEGREES); // another window in front
    ASSERT_EQ(GetActiveWindow(), Windows().hConTransDMSdegree);
    MenuCommand(IDM_HELP_ILLUSTRATIONS);
    EXPECT_EQ(Windows().hIllustrations, first);
    EXPECT_EQ(IllustrationsWindows(), 1);
    EXPECT_EQ(GetActiveWindow(), first);
    EXPECT_EQ(IllustrationPicture(first), picture);
    // Hidden by anything but its own close, it is shown again, not made again.
    ShowWindow(first, SW_HIDE);
    MenuCommand(IDM_HELP_ILLUSTRATIONS);
    EXPECT_EQ(Windows().hIllustrations, first);
    EXPECT_TRUE(IsWindowVisible(first));
    EXPECT_EQ(IllustrationsWindows(), 1);
    SendMessageA(first, WM_COMMAND, MAKEWPARAM(IDC_ILLUSTRATIONS_OK, BN_CLICKED), 0);
    EXPECT_FALSE(IsWindowVisible(first));
    EXPECT_EQ(IllustrationsWindows(), 1);
}

// Kept hidden between openings, Illustrations opens after its close as a new one would: at the
// place the dialog manager gives a new dialog of its template for the main window (wherever the
// main window is now, wherever the user had moved the dialog), on its first topic, the focus on
// the control a new one focuses and "OK" the default button again.
TEST(Illustrations, AfterItsCloseItOpensAsANewOneWould)
{
    HWND main = MainWindow();
    RECT mainPlace;
    GetWindowRect(main, &mainPlace);
    SetWindowPos(main, nullptr, mainPlace.left + 24, mainPlace.top + 16, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    // The reference: a new dialog of the template, made and shown by the dialog manager (with the
    // program's dialog procedure, which keeps a dialog shown off the menu bar).
    HWND fresh = CreateFittedDialog(Windows().hInst, IDD_ILLUSTRATIONS, main, DlgProc, 0);
    ASSERT_NE(fresh, nullptr);
    ShowWindow(fresh, SW_SHOW);
    Pump(50);
    RECT freshPlace;
    GetWindowRect(fresh, &freshPlace);
    const int freshFocus = GetDlgCtrlID(GetFocus());
    DestroyWindow(fresh);
    SetWindowPos(main, nullptr, mainPlace.left, mainPlace.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);

    MenuCommand(IDM_HELP_ILLUSTRATIONS);
    HWND dialog = Windows().hIllustrations;
    ASSERT_TRUE(IsWindowVisible(dialog));
    RECT place;
    GetWindowRect(dialog, &place);
    SetWindowPos(dialog, nullptr, place.left + 60, place.top + 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(kIllustrationTopics[4].radioId, BN_CLICKED), 0);
    SendMessageA(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(dialog, IDC_ILLUSTRATIONS_EQUATORIAL_VIEW)), TRUE);
    CloseAsAUserDoes(dialog, CloseWay::Escape);
    Pump(50);
    ASSERT_FALSE(IsWindowVisible(dialog));

    SetWindowPos(main, nullptr, mainPlace.left + 24, mainPlace.top + 16, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    MenuCommand(IDM_HELP_ILLUSTRATIONS);
    Pump(50);
    ASSERT_EQ(Windows().hIllustrations, dialog);
    GetWindowRect(dialog, &place);
    EXPECT_EQ(place.left, freshPlace.left);
    EXPECT_EQ(place.top, freshPlace.top);
    EXPECT_EQ(place.right - place.left, freshPlace.right - freshPlace.left);
    EXPECT_EQ(GetDlgCtrlID(GetFocus()), freshFocus);
    EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_ILLUSTRATIONS_FIRST_TOPIC), BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(dialog, kIllustrationTopics[4].radioId), BST_UNCHECKED);
    EXPECT_EQ(LOWORD(SendMessageA(dialog, DM_GETDEFID, 0, 0)), IDC_ILLUSTRATIONS_OK);
    EXPECT_EQ(GetWindowLongA(GetDlgItem(dialog, IDC_ILLUSTRATIONS_OK), GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_ILLUSTRATIONS_OK, BN_CLICKED), 0);
    SetWindowPos(main, nullptr, mainPlace.left, mainPlace.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

// ---- Memory over rounds of every menu command --------------------------------------------------

void CollectCommands(HMENU menu, std::vector<UINT>* items)
{
    for (int k = 0, count = GetMenuItemCount(menu); k < count; ++k) {
        if (HMENU sub = GetSubMenu(menu, k)) {
            CollectCommands(sub, items);
            continue;
        }
        const UINT id = GetMenuItemID(menu, k);
        if (id != 0 && id != static_cast<UINT>(-1))
            items->push_back(id);
    }
}

BOOL CALLBACK CloseIfShown(HWND window, LPARAM main)
{
    if (window != reinterpret_cast<HWND>(main) && IsWindowVisible(window))
        SendMessageA(window, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    return TRUE;
}

// Every window a command showed closed as Escape closes it (its Cancel command).
void CloseShownWindows(HWND main)
{
    EnumThreadWindows(GetCurrentThreadId(), CloseIfShown, reinterpret_cast<LPARAM>(main));
    Pump(20);
}

BOOL NoFileChosen(OPENFILENAMEW*, bool)
{
    return FALSE;
}

// Every command of the menu bar, then every window it showed closed, twenty times: what the
// commands make at an opening is freed at the closing, so the process holds no more memory after
// the twentieth round than after the fourth (within 2.5 MB), nor more GDI or USER objects. The
// first rounds are left out: at 150% Wine takes 10.8 MB once, at the third Apparent Sun view, and
// keeps it (measured per command: no command grows the memory in the rounds after it).
TEST(Memory, TwentyRoundsOfEveryMenuCommandHoldNoMoreThanTwo)
{
    HWND main = MainWindow();
    std::vector<UINT> items;
    CollectCommands(GetMenu(main), &items);
    ASSERT_GT(items.size(), 30u);
    SetSystemFileDialog(NoFileChosen);
    double bytesAfterFour = 0;
    for (int round = 1; round <= 20; ++round) {
        for (UINT item : items) {
            if (item == IDM_FILE_EXIT)
                continue;
            SendMessageA(main, WM_COMMAND, item, 0);
            Pump(20);
            CloseShownWindows(main);
        }
        ResetProgramState();
        if (round == 4)
            bytesAfterFour = PrivateBytes();
    }
    SetSystemFileDialog(nullptr);
    const double bytes = PrivateBytes();
    std::printf("private memory after round 4: %.0f bytes, after round 20: %.0f bytes (%+.3f MB); %zu menu "
                "commands a round\n",
                bytesAfterFour, bytes, (bytes - bytesAfterFour) / 1048576.0, items.size());
    ASSERT_GT(bytesAfterFour, 0.0);
    // Measured under Wine: +0.00 to +0.06 MB in most runs; in some, one step of 1.1 MB (one
    // picture's size) at a single round, which does not grow with the rounds. A picture kept at
    // every use grew it by 19.8 MB over 18 rounds (17.6 MB over these 16).
    EXPECT_LE(bytes, bytesAfterFour + 2.5 * 1048576.0);
}

// ---- The settings kept between runs --------------------------------------------------------------

// Set Your Location as a user fills it and clicks OK, then Set Location's OK.
void SetYourLocation(const char* northSouth, const char* eastWest, const char* latitude, const char* longitude,
                     const char* name, const char* timeZone)
{
    HWND location = Windows().hLatitudeLongitude;
    ShowInFront(location);
    // The city list's entry "Your Location" chosen: the list closes on it.
    SendDlgItemMessageA(location, IDC_LOCATION_CITY_LIST, CB_SETCURSEL, kCityYourLocationEntry, 0);
    SendMessageA(location, WM_COMMAND, MAKEWPARAM(IDC_LOCATION_CITY_LIST, CBN_CLOSEUP),
                 reinterpret_cast<LPARAM>(GetDlgItem(location, IDC_LOCATION_CITY_LIST)));
    HWND your = Windows().hYourLatLong;
    SetDlgItemTextA(your, IDC_YOUR_NORTH_SOUTH, northSouth);
    SetDlgItemTextA(your, IDC_YOUR_EAST_WEST, eastWest);
    SetDlgItemTextA(your, IDC_YOUR_LATITUDE, latitude);
    SetDlgItemTextA(your, IDC_YOUR_LONGITUDE, longitude);
    SetDlgItemTextA(your, IDC_YOUR_NAME, name);
    SetDlgItemTextA(your, IDC_YOUR_TIME_ZONE, timeZone);
    SendMessageA(your, WM_COMMAND, MAKEWPARAM(IDC_YOUR_OK, BN_CLICKED), 0);
    SendMessageA(location, WM_COMMAND, MAKEWPARAM(IDC_LOCATION_OK, BN_CLICKED), 0);
    Pump(50);
}

// A restart, as far as the settings go: the end of the program writes them (SaveSettings, as
// the main window's destruction does) and a new start reads them with the observer empty, as the
// program image starts.
ObserverPlace PlaceAfterARestart()
{
    SaveSettings(MainWindow());
    ResetObserver();
    ObserverPlace place = DefaultObserverPlace();
    ReadStoredPlace(&place);
    return place;
}

std::string StoredText(const char* value)
{
    std::string text;
    ReadSettingText(value, &text);
    return text;
}

TEST(StoredSettings, ARestartKeepsThePlaceSetWithSetYourLocation)
{
    MainWindow();
    SetYourLocation("N", "W", "64.15", "21.933", "Reykjavik", "0");
    ASSERT_TRUE(TakeMessageBoxes().empty());
    ASSERT_EQ(Observer().name, "Reykjavik");
    const ObserverPlace place = PlaceAfterARestart();
    EXPECT_EQ(place.name, "Reykjavik");
    EXPECT_EQ(place.latitude, 64.15);
    EXPECT_EQ(place.longitude, -21.933);
    EXPECT_EQ(place.timeZoneHours, 0.0);
    // Stored as one text, so that it is read back whole: its parts as the location dialogs show
    // them (unsigned degrees and a side's word), separated by tabs.
    EXPECT_EQ(StoredText("Place"), "Reykjavik\t64.15\tNorth\t21.933\tWest\t0");
}

// Writes a text value of the tests' settings as it stands, unchecked (a damaged or an earlier store).
void PutStoredValue(const char* name, const char* text)
{
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, kTestSettingsKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    if (text)
        RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text), static_cast<DWORD>(std::strlen(text) + 1));
    else
        RegDeleteValueA(key, name);
    RegCloseKey(key);
}

TEST(StoredSettings, ADamagedSettingStartsWithTheDefault)
{
    MainWindow();
    SetYourLocation("S", "E", "33.9", "151.2", "Sydney", "10");
    SaveSettings(MainWindow());
    ASSERT_EQ(StoredText("Place"), "Sydney\t33.9\tSouth\t151.2\tEast\t10");
    const ObserverPlace defaults = DefaultObserverPlace();
    const char* const damages[] = {
        "Sydney\t95\tSouth\t151.2\tEast\t10",       // a latitude past the pole
        "Sydney\t33.9\tSouth\t-151.2\tEast\t10",    // a signed longitude
        "Sydney\t33.9\tSouth\t151.2\tEast\tten",    // a time zone in words
        "Sydney\t33.9\tSud\t151.2\tEast\t10",       // an unknown side
        "\t33.9\tSouth\t151.2\tEast\t10",           // no name
        "Sydney\t33.9\tSouth\t151.2\tEast",         // five parts
        "Sydney\t33.9\tSouth\t151.2\tEast\t10\t10", // seven
        "Sydney 33.9 South 151.2 East 10",          // one
        "",
        nullptr, // the value deleted
    };
    for (const char* damage : damages) {
        SaveSettings(MainWindow());
        PutStoredValue("Place", damage);
        ObserverPlace place = defaults;
        EXPECT_FALSE(ReadStoredPlace(&place)) << (damage ? damage : "(deleted)");
        EXPECT_EQ(place.name, defaults.name) << (damage ? damage : "(deleted)");
    }
    // A value of another type (a number where a text belongs) reads as missing.
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, kTestSettingsKey, 0, KEY_SET_VALUE, &key), ERROR_SUCCESS);
    const DWORD number = 33;
    RegSetValueExA(key, "Place", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof number);
    RegCloseKey(key);
    std::string text;
    EXPECT_FALSE(ReadSettingText("Place", &text));
}

// The place as a restart reads it is the one of the last save or of the one before, never parts of
// both, wherever the save was cut off (the program ended between two writes). Stored as six
// values, a save cut after its first writes gave a Tokyo at Reykjavik's longitude and zone.
TEST(StoredSettings, ASaveCutOffAnywhereLeavesTheOldOrTheNewPlace)
{
    MainWindow();
    for (int writes = 0; writes <= 10; ++writes) {
        SCOPED_TRACE(writes);
        SetYourLocation("N", "W", "64.15", "21.933", "Reykjavik", "0");
        SaveSettings(MainWindow());
        SetYourLocation("N", "E", "35.69", "139.69", "Tokyo", "9");
        ASSERT_TRUE(TakeMessageBoxes().empty());
        StopSettingsWritesAfter(writes);
        SaveSettings(MainWindow());
        StopSettingsWritesAfter(-1);
        ResetObserver();
        ObserverPlace place = DefaultObserverPlace();
        ASSERT_TRUE(ReadStoredPlace(&place));
        // The two places as Set Your Location was given them.
        const bool reykjavik = place.name == "Reykjavik" && place.latitude == 64.15 && place.longitude == -21.933 &&
                               place.timeZoneHours == 0.0;
        const bool tokyo = place.name == "Tokyo" && place.latitude == 35.69 && place.longitude == 139.69 &&
                           place.timeZoneHours == 9.0;
        EXPECT_TRUE(reykjavik || tokyo) << place.name << " " << place.latitude << " " << place.longitude << " "
                                        << place.timeZoneHours;
        EXPECT_EQ(tokyo, writes > 0); // the place is the save's first write
    }
}

// The six values earlier versions kept the place in, which a save cut off left from two places,
// are not read: a start with only those takes the default place, and a save removes them.
TEST(StoredSettings, ThePlaceIsNotReadFromTheSixValuesOfEarlierVersions)
{
    MainWindow();
    const char* const earlier[][2] = {{"PlaceName", "Tokyo"},    {"Latitude", "35.69"},       {"LatitudeSide", "North"},
                                      {"Longitude", "139.69"},  {"LongitudeSide", "West"},   {"TimeZone", "-4"}};
    for (const auto& value : earlier)
        PutStoredValue(value[0], value[1]);
    ObserverPlace place = DefaultObserverPlace();
    EXPECT_FALSE(ReadStoredPlace(&place));
    EXPECT_EQ(place.name, DefaultObserverPlace().name);
    SaveSettings(MainWindow());
    for (const auto& value : earlier) {
        std::string text;
        EXPECT_FALSE(ReadSettingText(value[0], &text)) << value[0];
    }
}

// The start-up itself with a damaged place and a damaged window place: the program starts, on the
// default place, its window centred on the screen.
TEST(StoredSettings, AStartWithDamagedSettingsTakesTheDefaults)
{
    HWND main = MainWindow();
    WriteSettingText("Place", "\x01garbage");
    WriteSettingText("MainWindow", "10 10 5");
    bool maximized = true;
    RECT before = {};
    GetWindowRect(main, &before);
    EXPECT_FALSE(PlaceMainWindowAsStored(main, &maximized));
    RECT after = {};
    GetWindowRect(main, &after);
    EXPECT_TRUE(EqualRect(&before, &after));
    ObserverPlace place = DefaultObserverPlace();
    EXPECT_FALSE(ReadStoredPlace(&place));
    EXPECT_EQ(place.name, "Prime Meridian");
}

// The main window comes back where it was; a place on a screen that is no longer there is moved
// onto the screen.
// A setting naming a folder in any script is kept whole (the registry holds it in UTF-16, as every
// other program reads it), and a value an earlier Caelvex wrote in the system's ANSI code page
// (RegSetValueExA) reads back as it was. The store's limit counts UTF-16 units, as Windows does.
TEST(StoredSettings, AFolderInAnyScriptIsKeptWholeAndAnEarlierAnsiValueReadsAsItWas)
{
    MainWindow();
    const std::string folder = "C:\\users\\Ольга\\Documents\\小惑星 Ω 🪐";
    ASSERT_TRUE(WriteSettingText("OpenFolder", folder));
    EXPECT_EQ(ReadStoredOpenFolder(), folder);
    wchar_t held[64] = L"";
    DWORD size = sizeof held;
    ASSERT_EQ(RegGetValueW(HKEY_CURRENT_USER, WideOfUtf8(kTestSettingsKey).c_str(), L"OpenFolder", RRF_RT_REG_SZ,
                           nullptr, held, &size),
              ERROR_SUCCESS);
    EXPECT_EQ(std::wstring(held), L"C:\\users\\\u041E\u043B\u044C\u0433\u0430\\Documents\\\u5C0F\u60D1\u661F \u03A9 \U0001FA90");

    std::string longest;
    for (std::size_t k = 0; k < kSettingTextLength; ++k)
        longest += "Ж"; // two bytes of UTF-8, one unit of UTF-16
    EXPECT_TRUE(WriteSettingText("OpenFolder", longest));
    EXPECT_EQ(StoredText("OpenFolder"), longest);
    EXPECT_FALSE(WriteSettingText("OpenFolder", longest + "Ж"));
    EXPECT_EQ(StoredText("OpenFolder"), longest);

    // As an earlier Caelvex wrote a folder the user chose: the ANSI text of GetOpenFileNameA.
    const wchar_t earlier[] = L"C:\\Donn\u00E9es\\\u00C9l\u00E9ments";
    char ansi[64] = "";
    BOOL lost = FALSE;
    WideCharToMultiByte(CP_ACP, 0, earlier, -1, ansi, sizeof ansi, nullptr, &lost);
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, kTestSettingsKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegSetValueExA(key, "OpenFolder", 0, REG_SZ, reinterpret_cast<const BYTE*>(ansi),
                   static_cast<DWORD>(std::strlen(ansi) + 1));
    RegCloseKey(key);
    if (!lost) // a code page that holds é (1252, 1250, ...): the user's folder as it was
        EXPECT_EQ(ReadStoredOpenFolder(), "C:\\Données\\Éléments");
    else // the earlier program had kept the system's stand-in characters: read as kept
        EXPECT_EQ(ReadStoredOpenFolder(), Utf8OfWide(L"C:\\Donn?es\\?l?ments"));
    DeleteSettingValue("OpenFolder");
}

TEST(StoredSettings, TheMainWindowComesBackWhereItWasAndOntoTheScreen)
{
    HWND main = MainWindow();
    RECT start = {};
    GetWindowRect(main, &start);
    SetWindowPos(main, nullptr, 40, 60, 700, 500, SWP_NOZORDER | SWP_NOACTIVATE);
    Pump(50);
    SaveSettings(main);
    SetWindowPos(main, nullptr, 0, 0, 640, 480, SWP_NOZORDER | SWP_NOACTIVATE);
    bool maximized = true;
    ASSERT_TRUE(PlaceMainWindowAsStored(main, &maximized));
    EXPECT_FALSE(maximized);
    RECT placed = {};
    GetWindowRect(main, &placed);
    EXPECT_EQ(placed.left, 40);
    EXPECT_EQ(placed.top, 60);
    EXPECT_EQ(placed.right - placed.left, 700);
    EXPECT_EQ(placed.bottom - placed.top, 500);

    // Stored on a monitor far to the left: back on this screen's work area.
    WriteSettingText("MainWindow", "-5000 200 -4300 700 0");
    ASSERT_TRUE(PlaceMainWindowAsStored(main, &maximized));
    GetWindowRect(main, &placed);
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoA(MonitorFromWindow(main, MONITOR_DEFAULTTONEAREST), &monitor);
    EXPECT_EQ(placed.left, monitor.rcWork.left);
    EXPECT_EQ(placed.right - placed.left, 700);
    EXPECT_GE(placed.top, monitor.rcWork.top);
    EXPECT_LE(placed.bottom, monitor.rcWork.bottom);
    SetWindowPos(main, nullptr, start.left, start.top, start.right - start.left, start.bottom - start.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    Pump(50);
}

// ---- Set Location's list and File > Open ---------------------------------------------------------

TEST(SetLocation, TheSeparatorsAreNoChoice)
{
    MainWindow();
    HWND location = Windows().hLatitudeLongitude;
    HWND list = GetDlgItem(location, IDC_LOCATION_CITY_LIST);
    struct Move {
        int from, onto, chosen;
        const char* place;
    };
    const Move moves[] = {
        {0, 1, 2, "Atlanta, GA"},     // Down from Prime Meridian
        {34, 33, 32, "Washington, DC"}, // Up from Calgary
        {10, 49, 50, nullptr},        // beyond the last separator: Your Location (opens nothing here)
    };
    for (const Move& move : moves) {
        SendMessageA(list, CB_SETCURSEL, move.from, 0);
        SendMessageA(location, WM_COMMAND, MAKEWPARAM(IDC_LOCATION_CITY_LIST, CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(list));
        SendMessageA(list, CB_SETCURSEL, move.onto, 0);
        SendMessageA(location, WM_COMMAND, MAKEWPARAM(IDC_LOCATION_CITY_LIST, CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(list));
        EXPECT_EQ(SendMessageA(list, CB_GETCURSEL, 0, 0), move.chosen) << move.from << " -> " << move.onto;
        if (move.place) {
            EXPECT_EQ(ControlText(location, IDC_LOCATION_PLACE), move.place) << move.from << " -> " << move.onto;
        }
    }
    TakeMessageBoxes();
}

std::string g_initialFolder;
bool g_hadInitialFolder = false;

BOOL RecordInitialFolder(OPENFILENAMEW* dialog, bool)
{
    g_hadInitialFolder = dialog->lpstrInitialDir != nullptr;
    g_initialFolder = TextOf(dialog->lpstrInitialDir);
    return FALSE; // cancelled
}

std::string g_fileToChoose;

BOOL ChooseRecordedFile(OPENFILENAMEW* dialog, bool)
{
    RecordInitialFolder(dialog, false);
    return AnswerWith(dialog, g_fileToChoose);
}

TEST(FileOpen, StartsInTheFolderUsedLastElseInDocuments)
{
    HWND main = MainWindow();
    char temp[MAX_PATH] = "";
    GetTempPathA(MAX_PATH, temp);
    const std::string folder = std::string(temp) + "caelvex-open-" + std::to_string(GetCurrentProcessId());
    CreateDirectoryA(folder.c_str(), nullptr);
    g_fileToChoose = folder + "\\elements.dat";
    {
        std::ofstream out(g_fileToChoose, std::ios::binary);
        out << kCeres;
    }
    SetSystemFileDialog(ChooseRecordedFile);
    SendMessageA(main, WM_COMMAND, IDM_FILE_OPEN, 0);
    Pump(50);
    SetSystemFileDialog(RecordInitialFolder);
    SendMessageA(main, WM_COMMAND, IDM_FILE_OPEN, 0);
    EXPECT_EQ(g_initialFolder, folder);

    // The folder gone: Documents, where Quarnis saves.
    DeleteFileA(g_fileToChoose.c_str());
    RemoveDirectoryA(folder.c_str());
    SendMessageA(main, WM_COMMAND, IDM_FILE_OPEN, 0);
    const std::string documents = DocumentsFolder();
    ASSERT_FALSE(documents.empty());
    EXPECT_EQ(g_initialFolder, documents);
    SetSystemFileDialog(nullptr);
    TakeMessageBoxes();
}

// File > Open's folder outlives a restart with the other settings: the end of the program writes
// it, a new start (with no folder of record, as the program image starts) reads it.
TEST(FileOpen, StartsInTheFolderOfTheLastRunAfterARestart)
{
    HWND main = MainWindow();
    char temp[MAX_PATH] = "";
    GetTempPathA(MAX_PATH, temp);
    const std::string folder = std::string(temp) + "caelvex-open-kept-" + std::to_string(GetCurrentProcessId());
    CreateDirectoryA(folder.c_str(), nullptr);
    g_fileToChoose = folder + "\\elements.dat";
    {
        std::ofstream out(g_fileToChoose, std::ios::binary);
        out << kCeres;
    }
    SetSystemFileDialog(ChooseRecordedFile);
    SendMessageA(main, WM_COMMAND, IDM_FILE_OPEN, 0);
    Pump(50);

    SaveSettings(main);
    KeepOpenFileFolder("");
    KeepOpenFileFolder(ReadStoredOpenFolder());
    SetSystemFileDialog(RecordInitialFolder);
    SendMessageA(main, WM_COMMAND, IDM_FILE_OPEN, 0);
    EXPECT_EQ(g_initialFolder, folder);
    EXPECT_EQ(StoredText("OpenFolder"), folder);

    // A kept folder that is gone by the next start: Documents.
    DeleteFileA(g_fileToChoose.c_str());
    RemoveDirectoryA(folder.c_str());
    KeepOpenFileFolder("");
    KeepOpenFileFolder(ReadStoredOpenFolder());
    SendMessageA(main, WM_COMMAND, IDM_FILE_OPEN, 0);
    EXPECT_EQ(g_initialFolder, DocumentsFolder());
    SetSystemFileDialog(nullptr);
    KeepOpenFileFolder("");
    TakeMessageBoxes();
}

// The real File > Open dialog, in wide characters: it starts in the folder asked for, named in any
// script, and gives back the name typed there whole in UTF-8; asked for with no folder, it starts
// in Documents. (Its ANSI form listed such a file by its name and gave back "??????.dat".)
TEST(FileOpen, TheDialogGivesANameInAnyScriptWholeAndStartsInDocumentsWhenAskedNowhere)
{
    MainWindow();
    wchar_t temp[MAX_PATH] = L"";
    GetTempPathW(MAX_PATH, temp);
    const std::wstring folder = std::wstring(temp) + L"\u5C0F\u60D1\u661F-" + std::to_wstring(GetCurrentProcessId());
    const std::wstring file = folder + L"\\\u0426\u0435\u0440\u0435\u0440\u0430.dat";
    CreateDirectoryW(folder.c_str(), nullptr);
    CloseHandle(CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    const std::string folderUtf8 = Utf8OfWide(folder);
    SetSystemFileDialog(nullptr);

    struct Case {
        const char* what;
        const char* initialFolder;
        std::wstring typed;
        std::wstring shownFirst;
    } cases[] = {
        {"in the folder asked for", folderUtf8.c_str(), L"\u0426\u0435\u0440\u0435\u0440\u0430.dat", folder},
        {"asked nowhere", nullptr, file, WideOfUtf8(DocumentsFolder())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FileRequest request;
        request.owner = MainWindow();
        request.filter = "Orbital Elements Files (*.dat)|*.dat|All Files (*.*)|*.*|";
        request.extension = "dat";
        request.folder = c.initialFolder ? c.initialFolder : "";
        FileDialogAnswer seen;
        HANDLE answerer = StartAnsweringFileDialog("Open", c.typed, seen);
        const FileChoice chosen = ChooseCaelvexFile(request);
        FinishTyping(answerer);
        ASSERT_TRUE(seen.sawDialog);
        EXPECT_TRUE(seen.closed);
        EXPECT_EQ(seen.folder, c.shownFirst);
        ASSERT_TRUE(chosen);
        EXPECT_EQ(chosen.path, folderUtf8 + "\\Церера.dat");
    }
    DeleteFileW(file.c_str());
    RemoveDirectoryW(folder.c_str());
    TakeMessageBoxes();
}

} // namespace
