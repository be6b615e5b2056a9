#include "caelvex_harness.h"

#include <commctrl.h>

// The benchmarks build the harness without GoogleTest: a wait that never ends is then only told.
#if __has_include(<gtest/gtest.h>)
#include <gtest/gtest.h>
#define HARNESS_FAILURE(what) ADD_FAILURE() << what << " never came"
#else
#define HARNESS_FAILURE(what) std::fprintf(stderr, "%s never came\n", what)
#endif

#include <cstdio>
#include <cstdlib>
#include <string>

#include "event_waits.h"

#include "AnimationClock.h"
#include "Convert_to_Julian.h"
#include "DialogTable.h"
#include "LoadedMinorPlanet.h"
#include "LocationDialogs.h"
#include "MainWindow.h"
#include "MinorPlanetFileMenu.h"
#include "Scene.h"
#include "PlanetMeanElements.h"
#include "ResourceIds.h"
#include "SettingsStore.h"
#include "ShellServices.h"
#include "SimulatedInstant.h"
#include "SolarEclipsePathWin.h"
#include "TablesWindowState.h"
#include "SkyViewState.h"
#include "TextEditorState.h"
#include "WindowHandles.h"
#include "WideText.h"
#include "WindowsText.h"

namespace harness {

const Instant kToday = InstantAt({2026, 7, 4}, {12, 34, 56});

namespace {

std::vector<RecordedBox> g_boxes;

int RecordBox(HWND owner, const char* text, const char* caption, UINT type)
{
    const bool waiting = GetCursor() == LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_WAIT));
    g_boxes.push_back({owner, text ? text : "", caption ? caption : "", type, waiting});
    return IDOK;
}

// Every item of a list box or combo box, each read into a buffer of its own length (the text
// messages write the whole item, however long); an item that cannot be read is "".
std::vector<std::string> ItemTexts(HWND dialog, int id, UINT countMessage, UINT lengthMessage,
                                   UINT textMessage)
{
    // Read in wide characters and given as UTF-8, whatever the system's ANSI code page.
    std::vector<std::string> items;
    const LRESULT count = SendDlgItemMessageW(dialog, id, countMessage, 0, 0);
    for (LRESULT k = 0; k < count; ++k) {
        const LRESULT length = SendDlgItemMessageW(dialog, id, lengthMessage, k, 0);
        std::wstring text(length > 0 ? static_cast<size_t>(length) + 1 : 1, L'\0');
        const LRESULT got =
            SendDlgItemMessageW(dialog, id, textMessage, k, reinterpret_cast<LPARAM>(&text[0]));
        text.resize(got > 0 && length > 0 ? static_cast<size_t>(got < length ? got : length) : 0);
        items.push_back(Utf8OfWide(text));
    }
    return items;
}

} // namespace

namespace {
StateAtStart g_stateAtStart;
HWND g_mainWindow = nullptr;

BOOL CALLBACK HideUnlessMain(HWND window, LPARAM mainWindow)
{
    if (window != reinterpret_cast<HWND>(mainWindow) && IsWindowVisible(window))
        ShowWindow(window, SW_HIDE);
    return TRUE;
}

} // namespace

bool ProgramStarted()
{
    return g_mainWindow != nullptr;
}

namespace {

// An open tables window is closed as its "OK" closes it (the next tick enables the Tables items).
void CloseOpenTablesWindow()
{
    HWND host = Windows().hTabCntrl ? GetParent(Windows().hTabCntrl) : nullptr;
    if (!host || !IsWindowVisible(host))
        return;
    for (int ok : {IDC_SUN_TABS_OK, IDC_MOON_TABS_OK, IDC_PLANET_TABS_OK})
        if (GetDlgItem(host, ok))
            SendMessageA(host, WM_COMMAND, MAKEWPARAM(ok, BN_CLICKED), 0);
    PumpUntil([] { return TablesWindows().tablesItemsRequested == 0; }, "the tick that enables the Tables items");
    Pump(20);
}

} // namespace

namespace {

StartRecords g_startRecords;

void RestoreObserver(const ObserverPlace& start)
{
    SetObserver(start);
    // "Set Location" shows the place of record, as start-up fills it.
    if (Windows().hLatitudeLongitude)
        FillSetLocation(Windows().hLatitudeLongitude);
}

// The main window follows the record (its menu checks and scroll bars) at its next frame.
void RestoreOrrery(const OrreryView& start)
{
    ResetOrreryView();
    SetOrreryViewMode(start.mode);
    SetOrbitScale(start.OrbScale);
    SetScaleBarPosition(start.scaleBarPosition);
    SetTiltPosition(start.tiltPosition);
    SetRotationPosition(start.rotationPosition);
    SetViewOffsets(start.VoffsetMain, start.HoffsetMain, start.RotXBuf, start.RotZBuf);
    for (Planet planet : kPlanets) {
        SetPlanetShown(planet, start.ShowOrbit[PlanetIndex(planet)]);
        SetPlanetPathShown(planet, start.ShowOrbitPath[PlanetIndex(planet)]);
    }
    SetMinorPlanetShown(start.ShowAstOrbit);
    for (int OrreryView::*option :
         {&OrreryView::ShowAstOrbitPath, &OrreryView::statusLineShown, &OrreryView::dateShown,
          &OrreryView::tipsShown, &OrreryView::planetNamesOption, &OrreryView::planetNamesDrawn,
          &OrreryView::perihelionTextsOption, &OrreryView::perihelionTextsDrawn, &OrreryView::toolBarShown})
        SetViewOption(option, start.*option);
}

void RestoreClockRate(const ClockRate& start)
{
    ResetClockRate();
    SetClockSpeed(start.daysPerTick);
    SetClockDirection(start.direction);
}

void RestoreSkyView(const SkyViewState& start)
{
    ResetSkyViewState();
    SetSkyViewTime(start.HOUR, start.MINUTE);
    SetChosenStar(start.StarName, start.RAStar, start.DecStar);
    for (int SkyViewState::*option : {&SkyViewState::Ecliptic_View_Sun_Flag, &SkyViewState::Ecliptic_View_Moon_Flag,
                                      &SkyViewState::Ecliptic_View_Planets_Flag})
        SetEclipticViewOption(option, start.*option);
}

void RestoreTextEditor(const TextEditorState& start)
{
    ResetTextEditorState();
    if (!start.filePath.empty())
        SetEditorFile(start.filePath);
    SetEditorFontSettings(start.fontFace, start.fontSize, start.fontHeight, start.fontWeight, start.fontItalic);
}

} // namespace

const StartRecords& RecordsAtStart()
{
    MainWindow();
    return g_startRecords;
}

void ResetProgramState()
{
    CloseOpenTablesWindow();
    EnumThreadWindows(GetCurrentThreadId(), HideUnlessMain, reinterpret_cast<LPARAM>(g_mainWindow));
    DeleteSettings();
    // The views just hidden are closed, and the animation clock's counters start again.
    CloseAllViews();
    ResetAnimationClock();
    // Today as start-up takes it: the simulated date, the planets' epochs and their elements of
    // 0 h UT, the clock and the displayed date.
    StartClockAt(kToday);
    SetPlanetEpochs(kToday.date().year, kToday.date().month, kToday.date().day);
    ComputeMeanElementsOfPlanets(Convert_to_Julian(kToday.date().year, kToday.date().month, kToday.date().day) - 0.5);
    // No minor planet (the Text Editor hidden and emptied), and every other record as start-up
    // left it: the observer, the orrery view, the Sky View and the Text Editor's files and font.
    BeginSceneCommand(); // as the menu command does: the editor empties itself as it ends
    ClearAllMinorPlanet(g_mainWindow);
    EndSceneCommand();
    ResetMinorPlanet();
    SetWindowTextA(Windows().hTextEditor, g_startRecords.textEditorCaption.c_str());
    RestoreObserver(g_startRecords.observer);
    RestoreOrrery(g_startRecords.orrery);
    RestoreClockRate(g_startRecords.clockRate);
    RestoreSkyView(g_startRecords.sky);
    RestoreTextEditor(g_startRecords.textEditor);
    SetLunarCalendarMonthIndex(g_startRecords.moonPages.lunarCalendarMonthIndex);
    KeepLunarCalendarShown(g_startRecords.moonPages.LunarCalendarYear, g_startRecords.moonPages.LunarCalendarMonth);
    SetGiantViewsMonthIndex(g_startRecords.moonPages.giantViewsMonthIndex);
    Pump(20);
    TakeMessageBoxes();
}

HWND MainWindow()
{
    HWND& window = g_mainWindow;
    if (!window) {
        SetTodayUtcOverride(&kToday);
        SetMessageBoxSink(RecordBox);
        // The tests keep their settings under a key of their own, empty at the start of every
        // test: they neither read nor change the user's, nor what another test left.
        SetSettingsKey(kTestSettingsKey);
        DeleteSettings();
        window = StartCaelvex(GetModuleHandleA(nullptr), SW_SHOWNORMAL);
        const bool pending = StartupDialogsPending();
        const bool firstCreated = Windows().hAbout != nullptr;
        int dialogsMade = 0;
        for (std::size_t k = 0; k < DialogRowCount(); ++k) {
            const WindowField field = DialogRows()[k].window;
            if (field && Windows().*field)
                ++dialogsMade;
        }
        const ClientPixels firstView = CaptureClient(window);
        RECT frame = {};
        GetWindowRect(window, &frame);
        // A key goes through the loop's dispatch as a user's would; then a first command (the
        // opening view chosen again, which changes nothing).
        MSG key = {window, WM_KEYUP, VK_SHIFT, 0, GetTickCount(), {0, 0}};
        DispatchProgramMessage(&key);
        g_stateAtStart = {window && IsWindowVisible(window), pending, firstCreated, dialogsMade,
                          StartupDialogsPending(), firstView, frame};
        SendMessageA(window, WM_COMMAND, IDM_ORBITS_PLANETS, 0);
        // The tests start from the program at rest: every start-up dialog made, as the message
        // loop makes them while it idles (a command makes only the dialogs it works with).
        FinishStartupDialogs();
        Pump(200);
        char caption[128] = "";
        GetWindowTextA(Windows().hTextEditor, caption, sizeof caption);
        g_startRecords = {Observer(), Orrery(), SimulationClockRate(), Sky(), MinorPlanetState(), TextEditorSettings(), caption, MoonPages()};
    }
    return window;
}

HWND ClickControl(HWND dialog, int controlId)
{
    HWND control = dialog ? GetDlgItem(dialog, controlId) : nullptr;
    if (!control)
        return nullptr;
    RECT area;
    GetClientRect(control, &area);
    if (!IsRectEmpty(&area))
        SendMessageA(control, BM_CLICK, 0, 0);
    else if (IsWindowEnabled(control))
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(controlId, BN_CLICKED), reinterpret_cast<LPARAM>(control));
    return control;
}

HWND ShowEclipsePathOf2017August21()
{
    HWND path = ShowDialog(&ProgramWindows::hSolarEclipsePath);
    if (!path)
        return nullptr;
    const struct {
        int id;
        const char* text;
    } fields[] = {{IDC_PATH_YEAR, "2017"}, {IDC_PATH_MONTH, "8"}, {IDC_PATH_DAY, "21"}, {IDC_PATH_HOUR, "18"},
                  {IDC_PATH_MINUTE, "25"}};
    for (const auto& field : fields)
        SetDlgItemTextA(path, field.id, field.text);
    DrawSolarEclipsePath(path);
    Pump(300);
    return path;
}

StateAtStart StartState()
{
    MainWindow();
    return g_stateAtStart;
}

namespace {

// The animation timer's ticks that Pump dispatched.
long g_ticksDispatched = 0;

} // namespace

void Pump(int milliseconds)
{
    const DWORD end = GetTickCount() + static_cast<DWORD>(milliseconds);
    do {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT)
                continue;
            const bool tick = msg.message == WM_TIMER && msg.hwnd == g_mainWindow && msg.wParam == kAnimationTimer;
            DispatchProgramMessage(&msg);
            if (tick)
                ++g_ticksDispatched;
        }
        Sleep(5);
    } while (GetTickCount() < end);
}

bool PumpUntil(const std::function<bool()>& event, const char* what)
{
    const ULONGLONG end = GetTickCount64() + kHangGuardMilliseconds;
    while (!event()) {
        if (GetTickCount64() >= end) {
            HARNESS_FAILURE(what);
            return false;
        }
        Pump(10);
    }
    return true;
}

void PumpTicks(int ticks)
{
    const long until = g_ticksDispatched + ticks;
    PumpUntil([until] { return g_ticksDispatched >= until; }, "the animation timer's tick");
    Pump(10);
}

void RecordMessageBoxes() { SetMessageBoxSink(RecordBox); }

std::vector<RecordedBox> TakeMessageBoxes()
{
    std::vector<RecordedBox> boxes;
    boxes.swap(g_boxes);
    return boxes;
}

std::string ControlText(HWND dialog, int id)
{
    return DialogItemTextUtf8(dialog, id);
}

std::u16string WideText(HWND window)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, &text[0], static_cast<int>(text.size()))));
    return std::u16string(text.begin(), text.end());
}

std::vector<std::string> ComboEntries(HWND dialog, int id)
{
    return ItemTexts(dialog, id, CB_GETCOUNT, CB_GETLBTEXTLEN, CB_GETLBTEXT);
}

int ComboSelection(HWND dialog, int id)
{
    return static_cast<int>(SendDlgItemMessageA(dialog, id, CB_GETCURSEL, 0, 0));
}

std::vector<std::string> ListLines(HWND dialog, int id)
{
    return ItemTexts(dialog, id, LB_GETCOUNT, LB_GETTEXTLEN, LB_GETTEXT);
}

bool IsChecked(HWND dialog, int id)
{
    return SendDlgItemMessageA(dialog, id, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

std::string MenuCaption(HWND window, UINT id)
{
    char text[128] = "";
    if (GetMenuStringA(GetMenu(window), id, text, sizeof text, MF_BYCOMMAND) <= 0)
        return "<missing>";
    return text;
}

bool MenuChecked(HWND window, UINT id)
{
    return (GetMenuState(GetMenu(window), id, MF_BYCOMMAND) & MF_CHECKED) != 0;
}

bool MenuEnabled(HWND window, UINT id)
{
    return (GetMenuState(GetMenu(window), id, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED)) == 0;
}

void SelectTablesTab(int index)
{
    SendMessageA(Windows().hTabCntrl, TCM_SETCURSEL, index, 0);
    NMHDR notification = {};
    notification.hwndFrom = Windows().hTabCntrl;
    notification.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(Windows().hTabCntrl));
    notification.code = TCN_SELCHANGE;
    SendMessageA(GetParent(Windows().hTabCntrl), WM_NOTIFY, notification.idFrom,
                 reinterpret_cast<LPARAM>(&notification));
}

void ClickWithMouse(HWND control)
{
    HWND top = GetAncestor(control, GA_ROOT);
    SetWindowPos(top, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    SetForegroundWindow(top);
    Pump(200);
    RECT box;
    GetWindowRect(control, &box);
    ClickAt((box.left + box.right) / 2, (box.top + box.bottom) / 2);
    Pump(300);
}

HWND MadeDialogOfRow(std::size_t row)
{
    if (row >= DialogRowCount())
        return nullptr;
    const DialogRow& entry = DialogRows()[row];
    HWND dialog = MakeDialog(entry.window);
    if (!dialog && entry.menuItem) {
        SendMessageA(MainWindow(), WM_COMMAND, entry.menuItem, 0);
        Pump(100);
        dialog = Windows().*entry.window;
        if (dialog)
            ShowWindow(dialog, SW_HIDE);
    }
    return dialog;
}

bool InsideItsDialog(HWND control)
{
    RECT box;
    GetWindowRect(control, &box);
    if (box.right - box.left < 4 || box.bottom - box.top < 4)
        return false;
    HWND desktop = GetDesktopWindow();
    for (HWND parent = GetAncestor(control, GA_PARENT); parent && parent != desktop;
         parent = GetAncestor(parent, GA_PARENT)) {
        RECT client;
        GetClientRect(parent, &client);
        MapWindowPoints(parent, nullptr, reinterpret_cast<POINT*>(&client), 2);
        if (box.left < client.left || box.top < client.top || box.right > client.right || box.bottom > client.bottom)
            return false;
    }
    return true;
}

void TypeKey(WORD key)
{
    INPUT input[2] = {};
    input[0].type = input[1].type = INPUT_KEYBOARD;
    input[0].ki.wVk = input[1].ki.wVk = key;
    input[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, input, sizeof(INPUT));
    Pump(150);
}

// With CAELVEX_SCREENSHOT_DIR set, the captured pixels are saved there as a BMP file (for looking
// at them; nothing is checked).
void SaveClientShot(const ClientPixels& shot, const char* name)
{
    const char* dir = std::getenv("CAELVEX_SCREENSHOT_DIR");
    if (!dir || shot.pixels.empty())
        return;
    BITMAPFILEHEADER header = {};
    BITMAPINFOHEADER info = {};
    info.biSize = sizeof info;
    info.biWidth = shot.width;
    info.biHeight = -shot.height;
    info.biPlanes = 1;
    info.biBitCount = 32;
    const DWORD bytes = static_cast<DWORD>(shot.pixels.size() * 4);
    header.bfType = 0x4D42;
    header.bfOffBits = sizeof header + sizeof info;
    header.bfSize = header.bfOffBits + bytes;
    std::FILE* file = std::fopen((std::string(dir) + "/" + name + ".bmp").c_str(), "wb");
    if (!file)
        return;
    std::fwrite(&header, sizeof header, 1, file);
    std::fwrite(&info, sizeof info, 1, file);
    std::fwrite(shot.pixels.data(), 4, shot.pixels.size(), file);
    std::fclose(file);
}

} // namespace harness
