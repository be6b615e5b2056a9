// The bench's bare program for Caelvex's commands: one painted top-level window (bare_window.h)
// that answers a menu command posted to it, as the menu item gives it, by asking Wine for the
// command's window and nothing else. The outside timer measures it beside Caelvex: what Wine's
// part of the command takes, in a process of its own.
// - File > Open (IDM_FILE_OPEN): GetOpenFileNameA with Caelvex's request (the orbital-elements
//   filter, the "dat" extension, an Explorer-style dialog that wants an existing file, starting in
//   Documents); no hook, no guard, no wait cursor, no other window disabled (tools/bench-wine
//   file_open).
// - A window command (a Tables menu, a view, Help > Illustrations...): a dialog made from the
//   program's own template of that window (its dialogs.rc, compiled into this program) and filled
//   with no data, made at its first command and kept hidden between commands as the program keeps
//   it, centred on the screen and shown (tools/bench-wine first_command). A tables window is the
//   host's template with a tab control of the program's tabs, and in it the data page's template
//   made as a child dialog, whose list takes the page's room, as the program lays them out.
// `bare_dialogs ID` opens the window of command ID at its start, to be looked at.
// Same manifest as Caelvex (bare_dialogs.rc): per-monitor DPI aware, so its dialogs are made at the
// screen's scale as the program's are.
#include <windows.h>

#include <commctrl.h>
#include <commdlg.h>
#include <shlobj.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "PageLayout.h"
#include "ResourceIds.h"
#include "WideText.h"
#include "bare_window.h"

namespace {

void AskForAFile(HWND window)
{
    std::vector<wchar_t> buffer(32768, L'\0');
    wchar_t folder[MAX_PATH] = L"";
    const bool documents = SHGetFolderPathW(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, folder) == S_OK;
    OPENFILENAMEW dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = window;
    dialog.lpstrFilter = L"Orbital Elements Files (*.dat)\0*.dat\0All Files (*.*)\0*.*\0";
    dialog.lpstrFile = buffer.data();
    dialog.nMaxFile = static_cast<DWORD>(buffer.size());
    dialog.lpstrDefExt = L"dat";
    dialog.Flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
    dialog.lpstrInitialDir = documents ? folder : nullptr;
    GetOpenFileNameW(&dialog);
}

// A tables window's tab control and data page: the tab control's id, the host's visible "OK"
// (the tabs end above it), the data page's template and the tabs' texts, as the program has them.
struct BareTabs {
    int tabControlId;
    int okId;
    int dataPageTemplate;
    std::vector<const char*> tabs;
};

const BareTabs kSunTabs = {IDC_SUN_TABS, IDC_SUN_TABS_OK, IDD_SUN_DATA,
                           {"Sun Data", "Sun Rise, Transit, Set", "Sun Ephemeris", "Solar Eclipse Tables"}};
const BareTabs kMoonTabs = {IDC_MOON_TABS, IDC_MOON_TABS_OK, IDD_MOON_DATA,
                            {"Moon Data", "Moon Rise, Transit, Set", "Moon Ephemeris", "Daily Moon Phase Angles",
                             "Quarterly Phases of the Moon", "Lunar Eclipse Tables"}};
const BareTabs kPlanetTabs = {IDC_PLANET_TABS, IDC_PLANET_TABS_OK, IDD_PLANET_DATA,
                              {"Planet Data", "Planet Rise, Transit, Set", "Planet Ephemerides",
                               "Planetary Phenomena", "Earth Equinox / Solstice Dates"}};

// The window each command opens: the template and, for a tables window, its tabs.
struct BareDialog {
    UINT command;
    int dialogTemplate;
    const BareTabs* tabs;
    HWND made;
};

BareDialog g_dialogs[] = {
    {IDM_TABLES_SUN, IDD_SUN_TABLES, &kSunTabs, nullptr},
    {IDM_TABLES_MOON, IDD_MOON_TABLES, &kMoonTabs, nullptr},
    {IDM_TABLES_PLANET, IDD_PLANET_TABLES, &kPlanetTabs, nullptr},
    {IDM_TOOLS_SELECT_DATE, IDD_SELECT_DATE, nullptr, nullptr},
    {IDM_TOOLS_INCREMENTAL_MOTION, IDD_INCREMENTAL_MOTION, nullptr, nullptr},
    {IDM_DIALOGS_ECLIPTIC_VIEW, IDD_ECLIPTIC_VIEW, nullptr, nullptr},
    {IDM_DIALOGS_LUNAR_CALENDAR, IDD_LUNAR_CALENDAR, nullptr, nullptr},
    {IDM_DIALOGS_LUNAR_LIBRATION, IDD_LUNAR_LIBRATION, nullptr, nullptr},
    {IDM_DIALOGS_JUPITERS_MOONS, IDD_JUPITERS_MOONS, nullptr, nullptr},
    {IDM_DIALOGS_SATURNS_MOONS, IDD_SATURNS_MOONS, nullptr, nullptr},
    {IDM_DIALOGS_SATURNS_RINGS, IDD_SATURNS_RINGS, nullptr, nullptr},
    {IDM_HELP_ILLUSTRATIONS, IDD_ILLUSTRATIONS, nullptr, nullptr},
};

// Any button or the close box hides the dialog (kept for the next command); nothing else is handled.
INT_PTR CALLBACK BareDialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    if (message == WM_INITDIALOG)
        return TRUE;
    if (message == WM_CLOSE || (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED)) {
        ShowWindow(dialog, SW_HIDE);
        return TRUE;
    }
    return FALSE;
}

INT_PTR CALLBACK BarePageProcedure(HWND, UINT message, WPARAM, LPARAM)
{
    return message == WM_INITDIALOG;
}

// The page template made as a child dialog of `parent` (its caption and pop-up style taken off, a
// nested dialog), as the program makes its pages.
HWND MakeChildPage(HINSTANCE instance, int templateId, HWND parent)
{
    HRSRC found = FindResourceW(instance, MAKEINTRESOURCEW(templateId), MAKEINTRESOURCEW(5)); // RT_DIALOG
    HGLOBAL loaded = found ? LoadResource(instance, found) : nullptr;
    if (!loaded)
        return nullptr;
    const BYTE* data = static_cast<const BYTE*>(LockResource(loaded));
    std::vector<BYTE> copy(data, data + SizeofResource(instance, found));
    DWORD exStyle, style; // an extended template: its extended style at byte 8, its style at 12
    std::memcpy(&exStyle, copy.data() + 8, 4);
    std::memcpy(&style, copy.data() + 12, 4);
    style = (style & ~(WS_POPUP | WS_CAPTION | DS_MODALFRAME)) | WS_CHILD | DS_CONTROL;
    exStyle |= WS_EX_CONTROLPARENT;
    std::memcpy(copy.data() + 8, &exStyle, 4);
    std::memcpy(copy.data() + 12, &style, 4);
    return CreateDialogIndirectParamW(instance, reinterpret_cast<LPCDLGTEMPLATEW>(copy.data()), parent,
                                      BarePageProcedure, 0);
}

// A tables window's inside: its tab control across the host down to above its "OK", within 4
// dialog units, with the tabs (the first selected), and the data page in its display area.
void MakeTabs(HINSTANCE instance, HWND host, const BareTabs& tabs)
{
    const RECT place = TabControlPlace(host, tabs.okId);
    HWND tab = CreateWindowExW(WS_EX_CONTROLPARENT, WC_TABCONTROLW, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, place.left,
                               place.top, place.right - place.left, place.bottom - place.top, host,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(tabs.tabControlId)), instance, nullptr);
    SendMessageW(tab, WM_SETFONT, SendMessageW(host, WM_GETFONT, 0, 0), FALSE);
    for (std::size_t k = 0; k < tabs.tabs.size(); ++k) {
        std::wstring text = WideOfUtf8(tabs.tabs[k]);
        TCITEMW item = {};
        item.mask = TCIF_TEXT;
        item.pszText = &text[0];
        SendMessageW(tab, TCM_INSERTITEMW, k, reinterpret_cast<LPARAM>(&item));
    }
    SendMessageW(tab, TCM_SETCURSEL, 0, 0);
    HWND page = MakeChildPage(instance, tabs.dataPageTemplate, tab);
    if (!page)
        return;
    RECT display;
    GetClientRect(tab, &display);
    SendMessageW(tab, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
    PlaceChildAt(page, display);
    FillPageWithList(page);
    ShowWindow(page, SW_SHOW);
}

void CentreOnScreen(HWND window)
{
    RECT frame;
    GetWindowRect(window, &frame);
    const int width = frame.right - frame.left, height = frame.bottom - frame.top;
    SetWindowPos(window, nullptr, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                 (GetSystemMetrics(SM_CYSCREEN) - height) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The command's dialog: made at its first command, then shown.
void ShowBareDialog(HWND owner, BareDialog* dialog)
{
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(owner, GWLP_HINSTANCE));
    if (!dialog->made) {
        dialog->made =
            CreateDialogParamW(instance, MAKEINTRESOURCEW(dialog->dialogTemplate), owner, BareDialogProcedure, 0);
        if (!dialog->made)
            return;
        if (dialog->tabs)
            MakeTabs(instance, dialog->made, *dialog->tabs);
    }
    CentreOnScreen(dialog->made);
    ShowWindow(dialog->made, SW_SHOW);
}

UINT g_commandAtStart = 0; // a command given on the command line

// The menu items' commands; every other message is the bare window's.
bool Commands(HWND window, UINT message, WPARAM wParam, LPARAM)
{
    if (message == WM_CREATE && g_commandAtStart)
        PostMessageW(window, WM_COMMAND, MAKEWPARAM(g_commandAtStart, 0), 0);
    if (message != WM_COMMAND)
        return false;
    if (LOWORD(wParam) == IDM_FILE_OPEN) {
        AskForAFile(window);
        return true;
    }
    for (BareDialog& dialog : g_dialogs)
        if (LOWORD(wParam) == dialog.command) {
            ShowBareDialog(window, &dialog);
            return true;
        }
    return false;
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int show)
{
    g_commandAtStart = static_cast<UINT>(std::atoi(commandLine));
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_TAB_CLASSES};
    InitCommonControlsEx(&controls);
    return RunBareWindow(instance, show, L"BareDialogs", Commands);
}
