// Tab windows of the Sun, Moon and Planet tables: building, paging and closing.
#include "PlanetPages.h"
#include "Scene.h"
#include "SimulatedInstant.h"
#include "TablePages.h"
#include "TablesWindowState.h"
#include "TabWindows.h"
#include "PageLayout.h"

#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

#include "DateRules.h"
#include "FormatNumber.h"
#include "WindowHandles.h"
#include "PageInitialisers.h"
#include "ResourceIds.h"
#include "ShellServices.h"
#include "SolarEclipsePathWin.h"
#include "WideText.h"

namespace {

struct TabPage {
    const char* text;
    int position; // the index the tab is inserted at
    WindowField page;
    PageInitialiser initialiser;
    bool dataPage; // called with the page itself, not the host
};

struct TabSet {
    int hostTemplate;
    WindowField host;
    int tabControlId;
    const TabPage* pages;
    int pageCount;
    DataPage dataPage;
    bool selectFirstTab;
    bool planetCombo; // pages 0 to 3 open on the first planet
    int okId;         // the host's visible "OK"
};

const TabPage kSunPages[] = {
    {"Sun Data", 0, &ProgramWindows::hSunData, CalculateSunDataTableDlg, true},
    {"Sun Rise, Transit, Set", 1, &ProgramWindows::hSunRiseTransitSet, CalculateSunRiseTransitSetDlg, false},
    {"Sun Ephemeris", 2, &ProgramWindows::hSunEphem, CalculateSunEphemeridesDlg, false},
    {"Solar Eclipse Tables", 3, &ProgramWindows::hSunEclipseTable, CalculateSunEclipseTableDlg, false},
};
const TabPage kMoonPages[] = {
    {"Moon Data", 0, &ProgramWindows::hMoonData, FillMoonDataPageNow, true},
    {"Moon Rise, Transit, Set", 1, &ProgramWindows::hMoonRiseTransitSet, CalculateMoonRiseTransitSetDlg, false},
    {"Moon Ephemeris", 2, &ProgramWindows::hMoonEphem, CalculateMoonEphemeridesDlg, false},
    {"Daily Moon Phase Angles", 3, &ProgramWindows::hMoonPhase, CalculateMoonPhaseDlg, false},
    {"Quarterly Phases of the Moon", 4, &ProgramWindows::hQuarterlyPhases, CalculateQuarterlyPhasesDlg, false},
    {"Lunar Eclipse Tables", 5, &ProgramWindows::hLunarEclipse, CalculateLunarEclipseDlg, false},
};
// The last tab is inserted at 5 while four exist: it is appended and reported as index 4.
const TabPage kPlanetPages[] = {
    {"Planet Data", 0, &ProgramWindows::hPlanetData, CalculatePlanetDataTableDlg, true},
    {"Planet Rise, Transit, Set", 1, &ProgramWindows::hPlanetRiseTransitSet, CalculatePlanetRiseTransitSetDlg, false},
    {"Planet Ephemerides", 2, &ProgramWindows::hPlanetEphem, CalculatePlanetEphemeridesX, false},
    {"Planetary Phenomena", 3, &ProgramWindows::hPlanetPhenomena, CalculatePlanetPhenomenaDlg, false},
    {"Earth Equinox / Solstice Dates", 5, &ProgramWindows::hEarthEquinoxSolstice, CalculateEarthEquinoxSolsticeDlg, false},
};

const TabSet kSunSet = {IDD_SUN_TABLES, &ProgramWindows::hSunTab, IDC_SUN_TABS, kSunPages, 4, DataPage::Sun,
                        true, false, IDC_SUN_TABS_OK};
const TabSet kMoonSet = {IDD_MOON_TABLES, &ProgramWindows::hMoonTab, IDC_MOON_TABS, kMoonPages, 6, DataPage::Moon,
                         false, false, IDC_MOON_TABS_OK};
const TabSet kPlanetSet = {IDD_PLANET_TABLES, &ProgramWindows::hPlanetTab, IDC_PLANET_TABS, kPlanetPages, 5, DataPage::Planet, false, true, IDC_PLANET_TABS_OK};

void MarkDataPage(const TabSet& set)
{
    SetDataPageInUse(set.dataPage);
}

RECT OuterRect(HWND window)
{
    RECT frame = {0, 0, 0, 0};
    if (window)
        GetWindowRect(window, &frame);
    return frame;
}

// Moves a page into a host's tab control, into the tab control's display area (below its tabs),
// and lets its list take the room. The page becomes a real child window and a dialog nested in
// the host (DS_CONTROL, WS_EX_CONTROLPARENT): the dialog manager's walks over a dialog's controls
// climb from a control to its parent until they come back to the dialog. A page left a pop-up
// inside the tab control sent that climb to the page's owner, the main window, and on through the
// top-level windows without end, at the first key typed into a tables window. What is already so
// is left alone: under Wine each change of a window's style, place or parent is a server call and
// a round of messages, even when it changes nothing.
// The client sizes of the host and of its tab control a page was last placed for: placed, it stays
// there until they change or the window is laid out again (LayOutTablesWindow). Checking that
// takes no call to the Wine server, which the measuring and placing of the page and its controls
// take at every tab switch even when nothing moves.
struct PlacedFor {
    SIZE host;
    SIZE tabs;
};
std::map<HWND, PlacedFor> g_placedPages;

PlacedFor ClientSizes(HWND host, HWND tabControl)
{
    RECT hostClient = {}, tabsClient = {};
    GetClientRect(host, &hostClient);
    GetClientRect(tabControl, &tabsClient);
    return {{hostClient.right, hostClient.bottom}, {tabsClient.right, tabsClient.bottom}};
}

bool PlacedAlready(HWND host, HWND tabControl, HWND page)
{
    const auto placed = g_placedPages.find(page);
    if (placed == g_placedPages.end() || GetParent(page) != tabControl)
        return false;
    const PlacedFor now = ClientSizes(host, tabControl);
    return placed->second.host.cx == now.host.cx && placed->second.host.cy == now.host.cy &&
           placed->second.tabs.cx == now.tabs.cx && placed->second.tabs.cy == now.tabs.cy;
}

void PlacePage(HWND host, HWND tabControl, HWND page, int okId)
{
    if (PlacedAlready(host, tabControl, page))
        return;
    const LONG style = GetWindowLongW(page, GWL_STYLE);
    const LONG childStyle = (style & WS_VISIBLE) | WS_CHILD | DS_CONTROL;
    if (style != childStyle)
        SetWindowLongW(page, GWL_STYLE, childStyle);
    const LONG extended = GetWindowLongW(page, GWL_EXSTYLE);
    if (!(extended & WS_EX_CONTROLPARENT))
        SetWindowLongW(page, GWL_EXSTYLE, extended | WS_EX_CONTROLPARENT);
    PlaceChildAt(tabControl, TabControlPlace(host, okId));
    if (GetParent(page) != tabControl)
        SetParent(page, tabControl);
    RECT display;
    GetClientRect(tabControl, &display);
    SendMessageW(tabControl, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
    PlaceChildAt(page, display);
    FillPageWithList(page);
    g_placedPages[page] = ClientSizes(host, tabControl);
}

// The page into the current tab control, that of the set's host.
void PlacePage(const TabSet& set, HWND page)
{
    PlacePage(Windows().*set.host, Windows().hTabCntrl, page, set.okId);
}

void ShowOnly(const TabSet& set, HWND shown)
{
    ShowWindow(shown, SW_SHOW);
    for (int i = 0; i < set.pageCount; ++i)
        if (Windows().*set.pages[i].page != shown)
            ShowWindow(Windows().*set.pages[i].page, SW_HIDE);
}

// Centres a window on the screen (nothing to do when it is centred already).
void CentreOnScreen(HWND window)
{
    const RECT frame = OuterRect(window);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    const int left = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
    const int top = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
    // Not activated by the move: the show that follows activates it (a hidden window activated by a
    // move took the focus from the main window and gave it back, a round of messages for nothing).
    if (frame.left != left || frame.top != top)
        SetWindowPos(window, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The tab control of a host: made with the host (PrepareTablesWindowPart) or at its first opening,
// and kept in its user data, with a tab for each page of the set.
HWND TabControlOf(HWND host)
{
    return reinterpret_cast<HWND>(GetWindowLongPtrW(host, GWLP_USERDATA));
}

// A host's mark of its first opening: the tab control made with the host is left as made for it,
// and every later opening is reset and centred.
const wchar_t kOpenedProperty[] = L"CaelvexTablesOpened";

bool OpenedBefore(HWND host)
{
    return GetPropW(host, kOpenedProperty) != nullptr;
}

// The tab control prints itself into a bitmap of one pixel (see ReadyTabPictures).
void PrintIntoOnePixel(HWND tab)
{
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP pixel = CreateCompatibleBitmap(screen, 1, 1);
    ReleaseDC(nullptr, screen);
    if (dc && pixel) {
        HGDIOBJ before = SelectObject(dc, pixel);
        SendMessageW(tab, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
        SelectObject(dc, before);
    }
    if (pixel)
        DeleteObject(pixel);
    if (dc)
        DeleteDC(dc);
}

HWND MakeTabControl(const TabSet& set, HWND host)
{
    StartCommonControls(ICC_TAB_CLASSES);
    // Made at the place its pages are placed in: resized later, it laid its tabs out twice, with an
    // arrow control for tabs that did not fit its first width.
    const RECT place = TabControlPlace(host, set.okId);
    // WS_EX_CONTROLPARENT: the host's keyboard navigation goes on into the page inside.
    HWND tab = CreateWindowExW(WS_EX_CONTROLPARENT, WC_TABCONTROLW, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, place.left,
                               place.top, place.right - place.left, place.bottom - place.top, host,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(set.tabControlId)), nullptr, nullptr);
    SetWindowLongPtrW(host, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(tab));
    for (int i = 0; i < set.pageCount; ++i)
        InsertItem(tab, set.pages[i].text, set.pages[i].position, set.pages[i].position, TCIF_TEXT | TCIF_IMAGE);
    if (set.selectFirstTab) {
        SendMessageW(tab, TCM_SETCURSEL, 0, 0);
        SendMessageW(tab, TCM_SETCURFOCUS, 0, 0);
    }
    // The tabs written in the host's font, which is the dialog's at its scale (and made smaller
    // with it where the window would not fit the screen).
    SendMessageW(tab, WM_SETFONT, SendMessageW(host, WM_GETFONT, 0, 0), FALSE);
    return tab;
}

// A host opened again shows as at its first opening: its tabs shown (closing a tables window from
// a menu command hides them), the first tab selected and focused, the keyboard cues as a new
// dialog has them, and its "OK" not the default button (keys typed in the last opening may have
// made it so).
void ResetHost(HWND host, HWND tab, int okId)
{
    if (!(GetWindowLongW(tab, GWL_STYLE) & WS_VISIBLE))
        ShowWindow(tab, SW_SHOW);
    SendMessageW(tab, TCM_SETCURSEL, 0, 0);
    SendMessageW(tab, TCM_SETCURFOCUS, 0, 0);
    SendMessageW(host, WM_CHANGEUISTATE, MAKEWPARAM(UIS_INITIALIZE, 0), 0);
    HWND ok = GetDlgItem(host, okId);
    if (ok && (GetWindowLongW(ok, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
        SendMessageW(ok, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
}

// Keys go to the tabs (the arrows change the page) until a field is clicked; once the host is
// shown (its activation gives the focus back to where it was when it was hidden).
void FocusTabs()
{
    if (Windows().hTabCntrl && IsWindowVisible(Windows().hTabCntrl))
        SetFocus(Windows().hTabCntrl);
}

// The set's host is made once and opened again at every opening (it is hidden between them), so
// the tables windows never pile up.
LRESULT BuildTabWindow(const TabSet& set, HWND window)
{
    SetWindowHandle(&ProgramWindows::hTabCntrl, TabControlOf(window));
    if (!Windows().hTabCntrl || !IsWindow(Windows().hTabCntrl))
        SetWindowHandle(&ProgramWindows::hTabCntrl, MakeTabControl(set, window));
    else if (OpenedBefore(window))
        ResetHost(window, Windows().hTabCntrl, set.okId);
    SetPropW(window, kOpenedProperty, reinterpret_cast<HANDLE>(1));
    const TabPage& data = set.pages[0];
    HWND page = MakeDialog(data.page);
    PlacePage(set, page);
    // Hidden while it is filled, unless its host is: nothing in a hidden host is drawn.
    if (IsWindowVisible(window))
        ShowWindow(page, SW_HIDE);
    MarkDataPage(set);
    data.initialiser(Windows().hInst, page);
    ShowOnly(set, page);
    // Shown once, filled: a host shown before its page was filled drew its old page first, and the
    // page hidden and shown again inside it.
    ShowWindow(window, SW_SHOW);
    FocusTabs();
    return 0;
}

const TabSet* ActiveSet()
{
    const TablesWindowsState& open = TablesWindows();
    if (open.sunTablesOpen == 1)
        return &kSunSet;
    if (open.moonTablesOpen == 1)
        return &kMoonSet;
    if (open.planetTablesOpen == 1)
        return &kPlanetSet;
    return nullptr;
}

void PageIn(const TabSet& set, int index, HWND host)
{
    const TabPage& tab = set.pages[index];
    HWND page = MakeDialog(tab.page);
    if (set.planetCombo && index <= 3) {
        if (SendDlgItemMessageW(page, IDC_PLANET_LIST, CB_GETCURSEL, 0, 0) != 0)
            SendDlgItemMessageW(page, IDC_PLANET_LIST, CB_SETCURSEL, 0, 0);
        SetPlanetChoice(0);
    }
    PlacePage(set, page);
    if (tab.dataPage) {
        ShowWindow(page, SW_HIDE);
        MarkDataPage(set);
    }
    tab.initialiser(Windows().hInst, tab.dataPage ? page : host);
    ShowOnly(set, page);
}

// comctl32 is loaded from the system folder when the first tab control is made: linked to the
// program, it added to every start under Wine, where no dialog of the start needs it.
FARPROC CommonControlsFunction(const char* name)
{
    static HMODULE library = LoadLibraryExW(L"comctl32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    return library ? GetProcAddress(library, name) : nullptr;
}

} // namespace

void ReadyTabPictures()
{
    static bool ready = false;
    for (const TabSet* set : {&kSunSet, &kMoonSet, &kPlanetSet}) {
        HWND host = Windows().*set->host;
        HWND tab = host ? TabControlOf(host) : nullptr;
        if (ready)
            return;
        if (tab) {
            PrintIntoOnePixel(tab);
            ready = true;
        }
    }
}

void PlaceTablesHost(HWND host)
{
    if (host && OpenedBefore(host))
        CentreOnScreen(host);
}

HWND MakeTablesHost(WindowField host)
{
    HWND made = MakeDialog(host);
    for (const TabSet* set : {&kSunSet, &kMoonSet, &kPlanetSet})
        if (set->host == host)
            MakeDialog(set->pages[0].page);
    return made;
}

HWND TablesWindowOfPage(WindowField page)
{
    for (const TabSet* set : {&kSunSet, &kMoonSet, &kPlanetSet})
        for (int i = 0; i < set->pageCount; ++i)
            if (set->pages[i].page == page)
                return Windows().*set->host ? TabControlOf(Windows().*set->host) : nullptr;
    return nullptr;
}

bool IsDataPageOfTablesWindow(WindowField page, WindowField host)
{
    for (const TabSet* set : {&kSunSet, &kMoonSet, &kPlanetSet})
        if (set->host == host)
            for (int i = 0; i < set->pageCount; ++i)
                if (set->pages[i].page == page && set->pages[i].dataPage)
                    return true;
    return false;
}

void PrepareTablesWindowPart(HWND dialog)
{
    for (const TabSet* set : {&kSunSet, &kMoonSet, &kPlanetSet}) {
        HWND host = Windows().*set->host;
        if (!host)
            continue;
        if (dialog == host) {
            if (!TabControlOf(host))
                MakeTabControl(*set, host);
            return;
        }
        HWND tab = TabControlOf(host);
        for (int i = 0; i < set->pageCount; ++i)
            if (dialog == Windows().*set->pages[i].page) {
                if (tab)
                    PlacePage(host, tab, dialog, set->okId);
                return;
            }
    }
}

void LayOutTablesWindow(HWND host)
{
    for (const TabSet* set : {&kSunSet, &kMoonSet, &kPlanetSet}) {
        HWND tab = host ? TabControlOf(host) : nullptr;
        if (!tab || Windows().*set->host != host)
            continue;
        for (int i = 0; i < set->pageCount; ++i) {
            HWND page = Windows().*set->pages[i].page;
            g_placedPages.erase(page);
            if (page && GetParent(page) == tab)
                PlacePage(host, tab, page, set->okId);
        }
        PlaceChildAt(tab, TabControlPlace(host, set->okId));
    }
}

void StartCommonControls(unsigned long classes)
{
    typedef BOOL(WINAPI * Start)(const INITCOMMONCONTROLSEX*);
    const Start start = reinterpret_cast<Start>(reinterpret_cast<void*>(CommonControlsFunction("InitCommonControlsEx")));
    if (!start)
        return;
    INITCOMMONCONTROLSEX controls;
    controls.dwSize = sizeof controls;
    controls.dwICC = classes;
    start(&controls);
}

void DestroyImageList(HIMAGELIST images)
{
    typedef BOOL(WINAPI * Destroy)(HIMAGELIST);
    const Destroy destroy = reinterpret_cast<Destroy>(reinterpret_cast<void*>(CommonControlsFunction("ImageList_Destroy")));
    if (destroy && images)
        destroy(images);
}

int InsertItem(HWND tab, const char* text, int position, int image, unsigned mask)
{
    (void)image;
    std::wstring copy = WideOfUtf8(text);
    TCITEMW item = {};
    item.mask = mask;
    item.pszText = &copy[0];
    item.cchTextMax = static_cast<int>(copy.size());
    item.iImage = 0;
    return static_cast<int>(SendMessageW(tab, TCM_INSERTITEMW, position, reinterpret_cast<LPARAM>(&item)));
}

LRESULT OnCreateSunTabs(HWND window, LPCREATESTRUCT)
{
    return BuildTabWindow(kSunSet, window);
}

LRESULT OnCreateMoonTabs(HWND window, LPCREATESTRUCT)
{
    return BuildTabWindow(kMoonSet, window);
}

LRESULT OnCreatePlanetTabs(HWND window, LPCREATESTRUCT)
{
    return BuildTabWindow(kPlanetSet, window);
}

bool PageToSelectedTab(const NMHDR* notification)
{
    if (!notification || !Windows().hTabCntrl || notification->hwndFrom != Windows().hTabCntrl ||
        notification->code != static_cast<UINT>(TCN_SELCHANGE))
        return false;
    const int index = static_cast<int>(SendMessageW(Windows().hTabCntrl, TCM_GETCURSEL, 0, 0));
    const TabSet* set = ActiveSet();
    if (set && index >= 0 && index < set->pageCount)
        PageIn(*set, index, GetParent(Windows().hTabCntrl));
    return true;
}

bool CloseShownTablesWindow(HWND host)
{
    const TabSet* set = ActiveSet();
    if (!set || !Windows().hTabCntrl || !host || GetParent(Windows().hTabCntrl) != host)
        return false;
    CloseTabWindow(host, set->okId);
    return true;
}

bool CloseTablesWindowOfPage(HWND page)
{
    const TabSet* set = ActiveSet();
    if (!set || !Windows().hTabCntrl || !page || GetParent(page) != Windows().hTabCntrl)
        return false;
    CloseTabWindow(GetParent(Windows().hTabCntrl), set->okId);
    return true;
}

void CloseTabWindow(HWND host, int okId)
{
    if (okId == IDC_SUN_TABS_OK && Windows().hSolarEclipsePath)
        CloseSolarEclipsePath(Windows().hSolarEclipsePath);
    if (okId == IDC_MOON_TABS_OK) {
        ShowWindow(Windows().hLunarLibration, SW_HIDE);
        ShowWindow(Windows().hLunarPhases, SW_HIDE);
    }
    RequestTablesItemsBack();
    SetOpenTableSet(TableSet::None);
    ShowWindow(host, SW_HIDE);
    GiveKeysBackAfterHiding(host);
}

void OpenSunTables(HWND host)
{
    SetOpenTableSet(TableSet::Sun);
    OnCreateSunTabs(host, nullptr);
}

void OpenMoonTables(HWND)
{
    SetOpenTableSet(TableSet::Moon);
    OnCreateMoonTabs(Windows().hMoonTab, nullptr); // built in the current host, as the menu shows it
}

void OpenPlanetTables(HWND host)
{
    SetOpenTableSet(TableSet::Planet);
    OnCreatePlanetTabs(host, nullptr);
}

INT_PTR TablesWindowCommands(HWND dialog, WPARAM wParam, LPARAM)
{
    const int id = LOWORD(wParam);
    switch (id) {
    case IDC_SUN_TABS_OK:
    case IDC_MOON_TABS_OK:
    case IDC_PLANET_TABS_OK:
        CloseTabWindow(dialog, id);
        return TRUE;
    default:
        return kCommandNotHandled;
    }
}
