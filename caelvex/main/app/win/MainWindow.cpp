// The main window: class and window, the message loop, the work done on every message, painting,
// start-up (creation of every dialog), the animation timer, the scroll bars and the mouse.
#include "MainWindow.h"

#include <commctrl.h>

#include <cstdio>
#include <vector>

#include "AnimationClock.h"
#include "DialogProcedure.h"
#include "DialogReset.h"
#include "DialogKeys.h"
#include "DialogTable.h"
#include "ModalToProgram.h"
#include "FittedDialogs.h"
#include "FrameConnections.h"
#include "MainWindowMeasure.h"
#include "Scene.h"
#include "MinorPages.h"
#include "TablesWindowState.h"
#include "WindowHandles.h"
#include "OrreryView.h"
#include "OrreryControlsCommands.h"
#include "MenuCommands.h"
#include "LoadedMinorPlanet.h"
#include "MinorPlanetFileMenu.h"
#include "MoonTableCommands.h"
#include "LocationDialogs.h"
#include "ObserverLocation.h"
#include "PlanetMeanElements.h"
#include "PlanetTableCommands.h"
#include "ResourceIds.h"
#include "ScreenScale.h"
#include "ShellServices.h"
#include "SimulatedInstant.h"
#include "SkyViewCommands.h"
#include "StoredSettings.h"
#include "TabWindows.h"
#include "UtcClock.h"
#include "ViewPainters.h"
#include "WaitCursor.h"

namespace {

// ---- Dialogs created at start-up ------------------------------------------------------------
// The rows of DialogTable.h made at start-up, in their order; a row without a template readies a
// library instead (the tab controls', the common file dialogs').

// The main-menu commands that show no dialog of the rows, and the start-up dialogs each works with
// (besides those it only hides, which are hidden while they are not made). A command of a row
// works with its own dialog, and a tables window's with its data page. A dialog being made in the idle time is
// finished for a command that waits and works with it, and gives way to any other (a command
// named nowhere, or one given to a dialog, may work with any).
struct CommandDialogs {
    UINT item;
    WindowField dialogs[2];
};
const CommandDialogs kCommandDialogs[] = {
    {IDM_ORBITS_PLANETS, {}},
    {IDM_ORBITS_SKY_VIEW, {}},
    {IDM_ORBITS_EARTH_MOON_SUN, {&ProgramWindows::hOffsetCenter}},
    {IDM_ORBITS_APPARENT_SUN, {&ProgramWindows::hOffsetCenter}},
    {IDM_VIEW_STATUS_LINE, {}},
    {IDM_VIEW_SHOW_DATE, {}},
    {IDM_VIEW_SHOW_TIPS, {}},
    {IDM_VIEW_PLANET_NAMES, {}},
    {IDM_VIEW_PERIHELION, {}},
    {IDM_HELP_THE_ORBITS, {}},
    // Clear All empties the Orbital Data window and closes the minor planet's ephemeris.
    {IDM_FILE_CLEAR_ALL, {&ProgramWindows::hTextEditor, &ProgramWindows::hAsteroidEphem}},
    {IDM_VIEW_MINOR_PLANET, {}},
};

// Hemisphere of the latitude or longitude into "Set Location": radio buttons and letter.
// The place of record when none is set: the place the user left at the end of the last run, else
// the default ("Set Location" shows it once it is made).
void SetDefaultLocation()
{
    if (!Observer().name.empty())
        return;
    ObserverPlace stored = DefaultObserverPlace();
    ReadStoredPlace(&stored);
    SetObserver(stored);
}

// Start-up dialogs are created after the main window's first paint: under Wine each costs 7-110 ms
// (about 1.3 s for all of them), which would otherwise keep the window from appearing. They are
// created one at a time while nothing waits: by the message loop when its queue is empty, and by a
// menu's or a modal box's own loop when it idles (WM_ENTERIDLE), so a menu opens at once and the
// creation goes on while the user chooses in it. A command that comes first makes each dialog it
// asks for by name (MakeDialog, ShowDialog) and leaves the others to the idle time. Before the
// first dialog, the settings the dialogs share are reset, the default location is set and
// the wait cursor is made ready (PrepareWaitCursor).
bool g_recordsSet = true;
std::vector<bool> g_made;    // per row: made, or tried and failed (a row not made at start-up counts as made)
std::vector<bool> g_yielded; // per row: its making in the idle time gave way to input once
std::size_t g_nextStartupDialog = 0; // no dialog is pending while g_made is empty
bool g_makingDialog = false;
HWND g_startupOwner = nullptr;

// A dialog made in the idle time gives way to the user: a key, a click or a posted message that
// comes while its windows are being made stops the making (the dialog manager destroys what was
// made) and the dialog is made again, in full, at a later idle turn; only a main-menu command that
// works with that dialog lets it be finished. So no command waits for a dialog it does not work
// with.
WindowField g_yieldingDialog = nullptr;
bool g_yieldedNow = false;

bool CommandWorksWith(WPARAM wParam, WindowField handle);

bool WaitingCommandWorksWith(WindowField handle)
{
    MSG msg;
    return PeekMessageW(&msg, g_startupOwner, WM_COMMAND, WM_COMMAND, PM_NOREMOVE) &&
           CommandWorksWith(msg.wParam, handle) &&
           HIWORD(GetQueueStatus(QS_KEY | QS_MOUSEBUTTON)) == 0;
}

LRESULT CALLBACK GiveWayToInput(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_CREATEWND && g_yieldingDialog &&
        HIWORD(GetQueueStatus(QS_KEY | QS_MOUSEBUTTON | QS_POSTMESSAGE)) != 0) {
        if (WaitingCommandWorksWith(g_yieldingDialog)) {
            g_yieldingDialog = nullptr; // finished for the command
        } else {
            g_yieldedNow = true;
            return 1;
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void SetStartupRecords()
{
    if (g_recordsSet)
        return;
    g_recordsSet = true;
    PrepareWaitCursor();
    ResetSharedDialogSettings();
    SetDefaultLocation();
}

// Makes the dialog of the row; with mayYield, in the idle time (see GiveWayToInput). False when
// it gave way and is to be made again.
bool CreateStartupDialog(std::size_t index, bool mayYield)
{
    if (g_made[index])
        return true;
    g_made[index] = true;
    SetStartupRecords();
    const DialogRow& entry = DialogRows()[index];
    if (!entry.templateId) {
        if (entry.readyInIdleTime)
            entry.readyInIdleTime();
        return true;
    }
    const bool making = g_makingDialog;
    g_makingDialog = true;
    HHOOK hook = nullptr;
    if (mayYield && !g_yielded[index])
        hook = SetWindowsHookExW(WH_CBT, GiveWayToInput, nullptr, GetCurrentThreadId());
    g_yieldingDialog = hook ? entry.window : nullptr;
    g_yieldedNow = false;
    HWND tables = TablesWindowOfPage(entry.window);
    HWND dialog = tables ? CreateFittedChildDialog(Windows().hInst, entry.templateId, g_startupOwner, tables, DlgProc,
                                                   kStartupDialogParam)
                         : CreateFittedDialog(Windows().hInst, entry.templateId, g_startupOwner, DlgProc,
                                              kStartupDialogParam);
    if (hook)
        UnhookWindowsHookEx(hook);
    g_yieldingDialog = nullptr;
    g_makingDialog = making;
    if (!dialog && g_yieldedNow) {
        g_yieldedNow = false;
        g_yielded[index] = true;
        g_made[index] = false;
        return false;
    }
    SetWindowHandle(entry.window, dialog);
    if (!dialog) {
        CaelvexMessageBox(g_startupOwner, entry.failureText, "Warning!", MB_OK | MB_ICONINFORMATION);
        return true;
    }
    ShowWindow(dialog, SW_HIDE);
    FillMadeDialog(dialog);
    PrepareTablesWindowPart(dialog);
    return true;
}

// A command asks for a start-up dialog the idle time has not made yet (MakeDialog): it is made
// now, in full.
void MakeStartupDialogForCommand(WindowField field)
{
    if (!g_startupOwner)
        return;
    for (std::size_t k = 0; k < g_made.size(); ++k)
        if (DialogRows()[k].window == field) {
            CreateStartupDialog(k, false);
            return;
        }
}

enum class Step { None, Taken, GaveWay };

// Makes the next dialog not made yet. The dialog is marked before it is made, so a message its
// making dispatches that finishes the start-up goes on with the others.
Step TakeNextStartupStep(bool mayYield)
{
    while (g_nextStartupDialog < g_made.size() && g_made[g_nextStartupDialog])
        ++g_nextStartupDialog;
    if (g_nextStartupDialog >= g_made.size())
        return Step::None;
    const std::size_t index = g_nextStartupDialog++;
    if (CreateStartupDialog(index, mayYield))
        return Step::Taken;
    g_nextStartupDialog = index;
    return Step::GaveWay;
}

// Takes start-up steps while no input waits: a menu's or a modal box's loop tells its owner once
// when it goes idle, and the user's next key or click stops the step under way.
void TakeStartupStepsUntilInput()
{
    while (StartupDialogsPending() && HIWORD(GetQueueStatus(QS_INPUT)) == 0)
        if (TakeNextStartupStep(true) == Step::GaveWay)
            return;
}

// Whether the main-menu command of wParam works with the start-up dialog of handle: a command
// named nowhere may work with any.
bool CommandWorksWith(WPARAM wParam, WindowField handle)
{
    if (HIWORD(wParam) != 0)
        return true;
    const UINT item = LOWORD(wParam);
    if (const DialogRow* row = RowOfMenuItem(item))
        return row->window == handle || IsDataPageOfTablesWindow(handle, row->window);
    for (const CommandDialogs& command : kCommandDialogs)
        if (command.item == item)
            return command.dialogs[0] == handle || command.dialogs[1] == handle;
    return true;
}

bool g_startMaximized = false; // the window was maximized at the end of the last run

// Today becomes the simulated date, the planets' epoch, the clock's date and time and the date the
// main view draws: the window's first paint draws the bodies for that date before the clock's
// first step would copy it there.
void TakeTodayAsSimulationDate()
{
    const Instant now = TodayUtc();
    StartClockAt(now);
    const CalendarDate& date = SimulatedTime().shown.date();
    SetPlanetEpochs(date.year, date.month, date.day);
}

void SetViewOptions(HWND window)
{
    HMENU menu = GetMenu(window);
    SetViewOption(&OrreryView::perihelionTextsOption, 0);
    SetViewOption(&OrreryView::perihelionTextsDrawn, 0);
    CheckMenuItem(menu, IDM_VIEW_PERIHELION, MF_BYCOMMAND | MF_UNCHECKED);
    SetViewOption(&OrreryView::statusLineShown, 1);
    CheckMenuItem(menu, IDM_VIEW_STATUS_LINE, MF_BYCOMMAND | MF_CHECKED);
    SetViewOption(&OrreryView::toolBarShown, 0);
    SetViewOption(&OrreryView::dateShown, 1);
    CheckMenuItem(menu, IDM_VIEW_SHOW_DATE, MF_BYCOMMAND | MF_CHECKED);
}

void SetUpScrollBars(HWND window)
{
    SetTiltPosition(120);
    SCROLLINFO vertical = {};
    vertical.cbSize = sizeof vertical;
    vertical.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    vertical.nMin = 0;
    vertical.nMax = 189;
    vertical.nPage = 10;
    vertical.nPos = 120;
    SetScrollInfo(window, SB_VERT, &vertical, TRUE);
    SetRotationPosition(180);
    SCROLLINFO horizontal = vertical;
    horizontal.nMax = 369;
    horizontal.nPos = 180;
    SetScrollInfo(window, SB_HORZ, &horizontal, TRUE);
}

// The main view drawn again for what it shows: once a command that changed something it shows is
// done, the scene invalidates it, and its frame is painted at the WM_PAINT that follows (one frame
// however many changes the command made; painted inside the command, it took the focus from the
// dialog the command had just shown).
void RedrawMainView();
HWND mainViewWindow = nullptr;
// Everything the main view's picture is made from: its own settings, the mean orbits, the clock's
// date, the observer and the Sky View's time of day (the Sky View), the minor planet, and the
// window's size.
constexpr unsigned kMainViewShows =
    static_cast<unsigned>(SceneChange::Date) | static_cast<unsigned>(SceneChange::Observer) |
    static_cast<unsigned>(SceneChange::MinorPlanet) | static_cast<unsigned>(SceneChange::OrrerySettings) |
    static_cast<unsigned>(SceneChange::MeanOrbits) | static_cast<unsigned>(SceneChange::SkyViewTime) |
    static_cast<unsigned>(SceneChange::MainWindowSize) | static_cast<unsigned>(SceneChange::ClockRate);

LRESULT OnCreate(HWND window)
{
    mainViewWindow = window;
    RegisterMainViewRedraw(RedrawMainView, kMainViewShows);
    CheckMenuItem(GetMenu(window), IDM_ORBITS_PLANETS, MF_BYCOMMAND | MF_CHECKED);
    g_startupOwner = window;
    SetStartupDialogMaker(MakeStartupDialogForCommand);
    // the dialogs follow the first paint
    g_nextStartupDialog = 0;
    g_recordsSet = false;
    g_made.assign(DialogRowCount(), false);
    g_yielded.assign(DialogRowCount(), false);
    for (std::size_t k = 0; k < DialogRowCount(); ++k)
        g_made[k] = !DialogRows()[k].madeAtStartup;
    TakeTodayAsSimulationDate();
    g_startMaximized = false;
    if (!PlaceMainWindowAsStored(window, &g_startMaximized))
        CenterWindow(window);
    KeepOpenFileFolder(ReadStoredOpenFolder());
    SetViewOptions(window);
    SetTimer(window, kAnimationTimer, kAnimationPeriodMs, nullptr);
    MeasureMainWindow(window);
    SetUpScrollBars(window);
    ComputeMeanElementsOfPlanets(SimulatedTime().shown.julianDayUt());
    return 0;
}

// ---- The view mode drives the menu checks and the scroll bars -------------------------------
void CheckItem(HMENU menu, UINT id, bool on)
{
    CheckMenuItem(menu, id, MF_BYCOMMAND | (on ? MF_CHECKED : MF_UNCHECKED));
}

// Everything the menu checks and the scroll bars follow: the view mode, the Earth Moon Sun view's
// fixed scale and the View menu's options.
struct ViewModeState {
    OrreryMode mode;
    bool earthMoonSunScale;
    bool minorPlanetLoaded;
    int showMinorPlanet, planetNames, perihelion, statusLine, showDate;

    bool operator==(const ViewModeState& other) const
    {
        return mode == other.mode && earthMoonSunScale == other.earthMoonSunScale &&
               minorPlanetLoaded == other.minorPlanetLoaded && showMinorPlanet == other.showMinorPlanet &&
               planetNames == other.planetNames && perihelion == other.perihelion && statusLine == other.statusLine &&
               showDate == other.showDate;
    }
};

ViewModeState CurrentViewModeState()
{
    const OrreryView& view = Orrery();
    return {view.mode, view.OrbScale == 350.0, LoadedOrbitalElements() != nullptr, view.ShowAstOrbit,
            view.planetNamesOption, view.perihelionTextsOption, view.statusLineShown, view.dateShown};
}

// Sets the menu checks and the scroll bars from the view mode; false when the window has no menu
// yet or the call came back from a bar being shown.
bool ApplyViewModeToMenuAndBars(HWND window)
{
    static bool applying = false; // showing a bar sends messages that come back here
    HMENU menu = GetMenu(window);
    if (applying || !menu)
        return false;
    applying = true;
    const OrreryMode mode = Orrery().mode;
    for (const OrbitsMenuItem& item : kOrbitsMenuItems)
        CheckItem(menu, item.id, item.mode == mode);
    // The Sky View turns with the horizontal bar only.
    ShowScrollBar(window, SB_VERT, mode == OrreryMode::Sky ? FALSE : TRUE);
    ShowScrollBar(window, SB_HORZ, TRUE);
    if (mode == OrreryMode::EarthMoonSun)
        SetOrbitScale(kEarthMoonSunScale);
    // Without a loaded minor planet there is nothing to show: the item is greyed and unchecked, and
    // shows the kept choice again once a file is opened.
    const bool minorPlanetLoaded = LoadedOrbitalElements() != nullptr;
    CheckItem(menu, IDM_VIEW_MINOR_PLANET, minorPlanetLoaded && Orrery().ShowAstOrbit == 1);
    EnableMenuItem(menu, IDM_VIEW_MINOR_PLANET, MF_BYCOMMAND | (minorPlanetLoaded ? MF_ENABLED : MF_GRAYED));
    CheckItem(menu, IDM_VIEW_PLANET_NAMES, Orrery().planetNamesOption == 1);
    CheckItem(menu, IDM_VIEW_PERIHELION, Orrery().perihelionTextsOption == 1);
    CheckItem(menu, IDM_VIEW_STATUS_LINE, Orrery().statusLineShown == 1);
    CheckItem(menu, IDM_VIEW_SHOW_DATE, Orrery().dateShown == 1);
    applying = false;
    return true;
}

// The window the view mode was last applied to (none once it is destroyed), and what was applied.
HWND viewModeWindow = nullptr;
ViewModeState appliedViewMode = {};

// Runs before every message of the main window and applies the view mode only when it changed
// since it was last applied to this window: the menu and the bars stay as they are otherwise.
void ApplyViewModeWhenChanged(HWND window)
{
    if (window == viewModeWindow && CurrentViewModeState() == appliedViewMode)
        return;
    if (!ApplyViewModeToMenuAndBars(window))
        return;
    viewModeWindow = window;
    appliedViewMode = CurrentViewModeState();
}

// ---- Painting ------------------------------------------------------------------------------
bool OnlySkyView()
{
    return Orrery().mode == OrreryMode::Sky;
}

unsigned long framesPainted = 0; // frames of the main view painted since the program started
unsigned long framesDrawn = 0;   // of them, the ones drawn anew (the others copied the kept frame)
bool frameStale = true;          // something the view shows changed since its frame was drawn

// The Sky View's sky around its chart: the parts of the window the frame does not cover.
void FillSkyAroundTheChart(HWND window, HDC dc)
{
    RECT client;
    GetClientRect(window, &client);
    HBRUSH skyBlue = CreateSolidBrush(RGB(0, 0, 80));
    FillRect(dc, &client, skyBlue);
    DeleteObject(skyBlue);
}

// One frame of the main view, painted at WM_PAINT, the one place it is drawn. The frame is drawn
// off screen before the paint cycle begins: the window stays due for painting while it is drawn,
// and its background is erased only just before the picture is copied over it. A paint asked by
// a message the drawing itself sent is put off until the frame under way is painted.
void OnPaint(HWND window)
{
    static bool painting = false, paintAgain = false;
    if (painting) {
        ValidateRect(window, nullptr);
        paintAgain = true;
        return;
    }
    painting = true;
    // A paint nothing new asked for (a part of the window uncovered) copies the kept frame.
    const bool drawn = (frameStale || !KeptFrameFits(window)) && DrawFrameOffScreen(window);
    if (drawn) {
        frameStale = false;
        ++framesDrawn;
    }
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    if (OnlySkyView())
        FillSkyAroundTheChart(window, dc);
    if (drawn)
        CopyFrameToWindow(window);
    else
        CopyKeptFrameToWindow(window);
    EndPaint(window, &paint);
    // A copy of the kept frame shows none of the changes still due (a paint inside a command, as
    // the view's scroll bar shown or hidden resizes the window): they are drawn once it is done.
    if (drawn)
        MainViewDrawn();
    ++framesPainted;
    painting = false;
    if (paintAgain) {
        paintAgain = false;
        InvalidateRect(window, nullptr, FALSE);
    }
}

void RedrawMainView()
{
    frameStale = true;
    if (mainViewWindow)
        InvalidateRect(mainViewWindow, nullptr, FALSE);
}

// ---- Timer, scroll bars, mouse ---------------------------------------------------------------
void OnTimer(HWND window, WPARAM timerId)
{
    if (TakeTablesItemsRequest()) {
        HMENU menu = GetMenu(window);
        EnableMenuItem(menu, IDM_TABLES_SUN, MF_BYCOMMAND | MF_ENABLED);
        EnableMenuItem(menu, IDM_TABLES_MOON, MF_BYCOMMAND | MF_ENABLED);
        EnableMenuItem(menu, IDM_TABLES_PLANET, MF_BYCOMMAND | MF_ENABLED);
    }
    // The Orbital Data window's Save As, asked for by its button, opens at the frame's tick; one
    // asked for just before a file dialog or a box opened waits until it has closed (none opens
    // over another, nor over a box, whose loop runs the timer).
    if (FileDialogMayOpen() && TakeSaveAsRequest()) {
        DoFileOpenSave(window, 1);
        return;
    }
    // The clock ticks by its verb and the frame follows what it did. The tick draws nothing
    // itself: a tick that moved the date marked it, and the main view is drawn for it once the
    // tick is done; with the motion stopped nothing changed and nothing is drawn.
    if (timerId == kAnimationTimer)
        FollowClockTick(TickSimulationClock());
}

void OnVerticalScroll(HWND window, WPARAM wParam)
{
    double position = GetScrollPos(window, SB_VERT);
    switch (LOWORD(wParam)) {
    case SB_LINEUP: position -= 5; break;
    case SB_LINEDOWN: position += 5; break;
    case SB_PAGEUP: position -= 20; break;
    case SB_PAGEDOWN: position += 20; break;
    case SB_THUMBTRACK: position = HIWORD(wParam); break;
    default: break;
    }
    SetTiltPosition(position);
    SetScrollPos(window, SB_VERT, static_cast<int>(position), TRUE);
}

void OnHorizontalScroll(HWND window, WPARAM wParam)
{
    double position = Orrery().rotationPosition;
    switch (LOWORD(wParam)) {
    case SB_LINELEFT: position -= 5; break;
    case SB_LINERIGHT: position += 5; break;
    case SB_PAGELEFT: position -= 20; break;
    case SB_PAGERIGHT: position += 20; break;
    case SB_THUMBTRACK: position = HIWORD(wParam); break;
    default: break;
    }
    SetRotationPosition(position);
    SetScrollPos(window, SB_HORZ, static_cast<int>(position), TRUE);
    if (OnlySkyView()) // the Sky View's bar sets its time of day
        TakeSkyViewTimeFromBar(window);
}

// The release of the mouse over the main view draws every open view again, under the wait cursor
// as the other commands are.
void OnLeftButtonUp()
{
    BeginWaitCursor();
    BeginSceneCommand();
    MarkAllViewsChanged();
    EndSceneCommand();
    EndWaitCursor();
}

// The activation's own redraw of the frame is skipped, as an lParam of -1 asks: nothing the
// program draws in the frame changes with the activation (the menu bar and the scroll bars look
// the same active or not; the caption is the window manager's, and a visual style reads no
// lParam), while that redraw of the menu bar and the themed scroll bars took 20-100 ms under Wine
// at every opening and closing of a dialog in front of the main window.
LRESULT OnNonClientActivate(HWND window, WPARAM wParam)
{
    return DefWindowProcW(window, WM_NCACTIVATE, wParam, -1);
}

// Whether bringing the main window to the top would change what the screen shows or may show: a
// window lies above it that is not one it owns (directly or through another it owns), not a
// topmost one (which stays above it), and not a hidden window of the program's own (such as a
// combo box's drop-down list, which is put in front as it is shown). Bringing it to the top moves
// every window it owns, shown or hidden (some 56 dialogs), after it: under Wine 20-100 ms at 192
// DPI, at every WM_SIZE, as when the Sky View hides the vertical scroll bar of the window in front.
struct ZOrderSearch {
    HWND window;
    bool covered;
};

bool OwnedBy(HWND other, HWND window)
{
    for (HWND owner = GetWindow(other, GW_OWNER); owner; owner = GetWindow(owner, GW_OWNER))
        if (owner == window)
            return true;
    return false;
}

bool HiddenWindowOfThisThread(HWND other)
{
    return GetWindowThreadProcessId(other, nullptr) == GetCurrentThreadId() && !IsWindowVisible(other);
}

BOOL CALLBACK FindWindowAbove(HWND other, LPARAM lParam)
{
    ZOrderSearch* search = reinterpret_cast<ZOrderSearch*>(lParam);
    if (other == search->window)
        return FALSE; // every window above it is seen
    if ((GetWindowLongPtrW(other, GWL_EXSTYLE) & WS_EX_TOPMOST) || OwnedBy(other, search->window) ||
        HiddenWindowOfThisThread(other))
        return TRUE;
    search->covered = true;
    return FALSE;
}

void BringToTopWhenCovered(HWND window)
{
    ZOrderSearch search = {window, false};
    EnumWindows(FindWindowAbove, reinterpret_cast<LPARAM>(&search));
    if (search.covered)
        BringWindowToTop(window);
}

void OnMainWindowDestroy(HWND window)
{
    SaveSettings(window);
    viewModeWindow = nullptr;
    RegisterMainViewRedraw(nullptr, 0);
    mainViewWindow = nullptr;
    g_startupOwner = nullptr; // nothing more is made for a closing window
    g_nextStartupDialog = g_made.size();
    g_recordsSet = true;
    DestroyWindow(Windows().hSunTab);
    DestroyWindow(Windows().hMoonTab);
    DestroyWindow(Windows().hPlanetTab);
    PostQuitMessage(18);
    OnDestroy(window);
}

bool RegisterMainWindowClass(HINSTANCE instance)
{
    WNDCLASSEXW existing = {};
    existing.cbSize = sizeof existing;
    if (GetClassInfoExW(instance, kCaelvexClassName, &existing))
        return true; // a second start in the same process (the Windows-side tests)
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof wc;
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = WindowProcedure;
    wc.hInstance = instance;
    wc.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(IDI_CAELVEX));
    wc.hIconSm = LoadIconW(instance, MAKEINTRESOURCEW(IDI_CAELVEX));
    wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    wc.hbrBackground = CreateSolidBrush(RGB(0, 0, 0));
    wc.lpszMenuName = L"IDR_MAINMENU";
    wc.lpszClassName = kCaelvexClassName;
    return RegisterClassExW(&wc) != 0;
}

} // namespace

HWND StartCaelvex(HINSTANCE instance, int showCommand)
{
    SetProgramInstance(instance);
    ConnectFrameCalls();
    if (!RegisterMainWindowClass(instance))
        return nullptr;
    HWND window = CreateWindowExW(0, kCaelvexClassName, L"Caelvex",
                                  WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VSCROLL | WS_HSCROLL, CW_USEDEFAULT,
                                  CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance, nullptr);
    if (!window)
        return nullptr;
    const bool asStarted = showCommand == SW_SHOWNORMAL || showCommand == SW_SHOWDEFAULT || showCommand == SW_SHOW;
    ShowWindow(window, g_startMaximized && asStarted ? SW_SHOWMAXIMIZED : showCommand);
    return window;
}

void DispatchProgramMessage(MSG* msg)
{
    if (TakenByDialogKeys(msg))
        return;
    TranslateMessage(msg);
    DispatchMessageW(msg);
}

int RunMessageLoop()
{
    MSG msg = {};
    for (;;) {
        if (StartupDialogsPending() && !PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
            TakeNextStartupStep(true);
            continue;
        }
        if (GetMessageW(&msg, nullptr, 0, 0) <= 0)
            break;
        DispatchProgramMessage(&msg);
    }
    return static_cast<int>(msg.wParam);
}

bool StartupDialogsPending()
{
    if (!g_recordsSet)
        return true;
    for (std::size_t k = g_nextStartupDialog; k < g_made.size(); ++k)
        if (!g_made[k])
            return true;
    return false;
}

void FinishStartupDialogs()
{
    if (!StartupDialogsPending() || g_makingDialog)
        return;
    SetStartupRecords();
    BeginWaitCursor(); // the dialogs left may take a second under Wine
    while (TakeNextStartupStep(false) != Step::None) {
    }
    EndWaitCursor();
}

unsigned long MainViewFramesPainted()
{
    return framesPainted;
}

unsigned long MainViewFramesDrawn()
{
    return framesDrawn;
}

void CenterWindow(HWND window)
{
    RECT frame;
    if (!GetWindowRect(window, &frame))
        return;
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    const int left = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
    const int top = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
    SetWindowPos(window, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void OnDestroy(HWND window)
{
    // A window that answers the tab control's image-list question owns that list.
    HIMAGELIST images = reinterpret_cast<HIMAGELIST>(SendMessageW(window, TCM_GETIMAGELIST, 0, 0));
    if (images)
        DestroyImageList(images);
    PostQuitMessage(0);
}

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (CommandRefusedWhileModalUp(message, wParam)) // a file dialog or box is modal to the program
        return 0;
    ApplyViewModeWhenChanged(window);
    switch (message) {
    case WM_CREATE:
        return OnCreate(window);
    case WM_SIZE: // measured and painted at once (the first frame is painted as the window is shown)
        BeginSceneCommand();
        MeasureMainWindow(window);
        InvalidateRect(window, nullptr, TRUE);
        UpdateWindow(window);
        BringToTopWhenCovered(window);
        EndSceneCommand();
        return 0;
    case WM_PAINT:
        OnPaint(window);
        return 0;
    case WM_MOVE:
        return 0;
    case WM_DPICHANGED: { // moved to a screen of another scale: the frame is laid out and drawn at it
        BeginSceneCommand();
        NoteWindowDpi(window, LOWORD(wParam));
        const LRESULT result = FollowDpiChange(window, lParam);
        MeasureMainWindow(window);
        EndSceneCommand();
        return result;
    }
    case WM_NCACTIVATE:
        return OnNonClientActivate(window, wParam);
    case WM_CLOSE:
        DestroyWindow(window);
        return 0;
    case WM_DESTROY:
        OnMainWindowDestroy(window);
        return 0;
    case WM_ENDSESSION: // the session ends without destroying the window
        if (wParam)
            SaveSettings(window);
        return 0;
    case WM_COMMAND:
        BeginWaitCursor();
        BeginSceneCommand();
        OnMenuCommand(window, wParam);
        EndSceneCommand();
        EndWaitCursor();
        return 0;
    case WM_TIMER:
        BeginSceneCommand();
        OnTimer(window, wParam);
        EndSceneCommand();
        return 0;
    case WM_ENTERIDLE: // a menu or a modal box waits for the user
        TakeStartupStepsUntilInput();
        return 0;
    case WM_VSCROLL:
        BeginSceneCommand();
        OnVerticalScroll(window, wParam);
        EndSceneCommand();
        return 0;
    case WM_HSCROLL:
        BeginSceneCommand();
        OnHorizontalScroll(window, wParam);
        EndSceneCommand();
        return 0;
    case WM_LBUTTONUP:
        OnLeftButtonUp();
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}
