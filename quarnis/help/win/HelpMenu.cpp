// The Help menu's commands.
#include "HelpMenu.h"
#include "WindowsText.h"
#include "HelpCommands.h"
#include "QuarnisWindows.h"
#include "Settings.h"
#include "Surroundings.h"
#include "resource.h"

#include <algorithm>

namespace {

// Shows a help dialog with its top-left corner at (client width, client height - 50), moved back
// onto the work area of the main window's screen as far as it would leave it.
void ShowBesideClient(HWND window, HWND dialog)
{
    RECT client, frame;
    GetClientRect(window, &client);
    GetWindowRect(dialog, &frame);
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;
    const int width = frame.right - frame.left, height = frame.bottom - frame.top;
    const int left = std::max<int>(work.left, std::min<int>(client.right, work.right - width));
    const int top = std::max<int>(work.top, std::min<int>(client.bottom - 50, work.bottom - height));
    SetWindowPos(dialog, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(dialog, SW_SHOW);
}

void ShowOrbitalElementsHelp(HWND window)
{
    HWND picture = GetDlgItem(QuarnisWindows().hOrbEle, IDC_ELEMENT_PICTURE);
    if (!SetPictureAtScale(picture, IDB_NAME_NUMBER))
        QuarnisMessageBox(window, "Failed to load bitmap!", "Error", MB_ICONERROR);
    ShowWindow(QuarnisWindows().hOrbEle, SW_SHOW);
}

void ShowRaDecHelp(HWND window)
{
    // The picture control is made at the first use and reused afterwards.
    HWND dialog = QuarnisWindows().hRADec;
    if (!GetDlgItem(dialog, IDC_RA_DEC_PICTURE))
        CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_BITMAP, 0, 0, 565, 500, dialog,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_RA_DEC_PICTURE)), GetModuleHandleW(nullptr),
                        nullptr);
    HWND picture = GetDlgItem(dialog, IDC_RA_DEC_PICTURE);
    if (!SetPictureAtScale(picture, IDB_RA_DEC))
        QuarnisMessageBox(window, "Failed to load bitmap!", "Error", MB_ICONERROR);
    ShowWindow(dialog, SW_SHOW);
}

} // namespace

void OnHelpMenuCommand(HWND window, int id)
{
    switch (id) {
    case IDM_ABOUT_MPC:
        QuarnisMessageBox(window,
                          "The Minor Planet Center (MPC) is the official body for observing and reporting on minor "
                          "planets under the auspices of the International Astronomical Union (IAU).\r\n\r\nOrbital "
                          "elements obtained from the MPC can be used in the Caelvex program to plot the orbit of a "
                          "minor planet.",
                          "Orbital Elements Help", MB_ICONINFORMATION);
        break;
    case IDM_ABOUT_QUARNIS:
        ShowBesideClient(window, QuarnisWindows().hAbout);
        break;
    case IDM_REQUIREMENTS:
        // The settings file that this run reads, named in full (the README lists its keys).
        SetDialogItemTextUtf8(QuarnisWindows().hRequirements, IDC_REQUIREMENTS_SETTINGS_PATH, SettingsFilePath());
        ShowBesideClient(window, QuarnisWindows().hRequirements);
        break;
    case IDM_ORBITAL_ELEMENTS:
        ShowOrbitalElementsHelp(window);
        break;
    case IDM_RA_DEC:
        ShowRaDecHelp(window);
        break;
    default:
        break;
    }
}
