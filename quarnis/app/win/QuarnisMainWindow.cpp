// Quarnis's main window: its picture, its menu commands and the help dialogs they show (the entry
// point is main.cpp's, so that the Windows-side tests link everything else).
#include "QuarnisMainWindow.h"

#include <algorithm>

#include "DialogFrame.h"
#include "ModalToProgram.h"
#include "HelpCommands.h"
#include "QueryCommands.h"
#include "UserScript.h"
#include "QuarnisWindows.h"
#include "ScreenScale.h"
#include "Settings.h"
#include "Surroundings.h"
#include "resource.h"

namespace {

const char kWindowClass[] = "WindowClass";

void OnCreate(HWND window)
{
    SetMainWindow(window);
    HINSTANCE instance = GetModuleHandleA(nullptr);
    CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE | SS_BITMAP, 0, 0, 846, 650, window,
                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_MAIN_PICTURE)), instance, nullptr);
    // The picture keeps its bitmap until the screen's scale changes.
    if (!SetPictureAtScale(GetDlgItem(window, IDC_MAIN_PICTURE), IDB_MAIN))
        QuarnisMessageBox(window, "Failed to load bitmap!", "Error", MB_ICONERROR);
    CreateQuarnisDialogs(window);
}

void OnPaint(HWND window)
{
    PAINTSTRUCT paint;
    BeginPaint(window, &paint);
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    // The picture's size at the screen's scale, no larger than the work area and wholly on it.
    const UINT dpi = WindowDpi(window);
    RECT work = {0, 0, width, height};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    const int outerWidth = std::min<int>(ScaledPixels(846, dpi), work.right - work.left);
    const int outerHeight = std::min<int>(ScaledPixels(650, dpi), work.bottom - work.top);
    const int left = std::max<int>(work.left, std::min<int>(width / 4, work.right - outerWidth));
    const int top = std::max<int>(work.top, std::min<int>(height / 5, work.bottom - outerHeight));
    SetWindowPos(window, nullptr, left, top, outerWidth, outerHeight, SWP_NOZORDER);
    EndPaint(window, &paint);
}

// Shows a help dialog with its top-left corner at (client width, client height - 50), moved back
// onto the work area of the main window's screen as far as it would leave it.
void ShowBesideClient(HWND window, HWND dialog)
{
    RECT client, frame;
    GetClientRect(window, &client);
    GetWindowRect(dialog, &frame);
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoA(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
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
        CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE | SS_BITMAP, 0, 0, 565, 500, dialog,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_RA_DEC_PICTURE)), GetModuleHandleA(nullptr),
                        nullptr);
    HWND picture = GetDlgItem(dialog, IDC_RA_DEC_PICTURE);
    if (!SetPictureAtScale(picture, IDB_RA_DEC))
        QuarnisMessageBox(window, "Failed to load bitmap!", "Error", MB_ICONERROR);
    ShowWindow(dialog, SW_SHOW);
}

void OnMenuCommand(HWND window, int id)
{
    switch (id) {
    case IDM_SELECT_MINOR_PLANET:
        ShowMinorPlanetSelection();
        break;
    case IDM_SELECT_COMET:
        ShowCometSelection();
        break;
    case IDM_EXIT:
        DestroyWindow(window);
        break;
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
        SetDlgItemTextA(QuarnisWindows().hRequirements, IDC_REQUIREMENTS_SETTINGS_PATH, SettingsFilePath().c_str());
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

} // namespace

LRESULT CALLBACK WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        OnCreate(window);
        return 0;
    case WM_PAINT:
        OnPaint(window);
        return 0;
    case WM_SIZE:
        return 0;
    case WM_DPICHANGED: // moved to a screen of another scale: the picture made for it
        SetPictureAtScale(GetDlgItem(window, IDC_MAIN_PICTURE), IDB_MAIN);
        return FollowDpiChange(window, lParam);
    case WM_CLOSE:
        DestroyWindow(window);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    case WM_COMMAND:
        if (FileDialogIsUp()) // no command acts behind a file dialog (it is modal to the program)
            return 0;
        if (LOWORD(wParam) == IDM_OPEN_PYTHON_FILE)
            return OpenPythonFile(window);
        OnMenuCommand(window, LOWORD(wParam));
        return DefWindowProcA(window, message, wParam, lParam);
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

HWND CreateQuarnisMainWindow(HINSTANCE instance)
{
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = WndProc;
    wc.hInstance = instance;
    wc.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(IDI_QUARNIS));
    wc.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512)); // IDC_ARROW
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszMenuName = MAKEINTRESOURCEA(IDR_MAINMENU);
    wc.lpszClassName = kWindowClass;
    if (!RegisterClassExA(&wc)) {
        QuarnisMessageBox(nullptr, "Window Registration Failed!", "Error!", MB_ICONEXCLAMATION | MB_OK);
        return nullptr;
    }
    HWND window = CreateWindowExA(WS_EX_CLIENTEDGE, kWindowClass, "Quarnis", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                  CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance,
                                  nullptr);
    if (!window)
        QuarnisMessageBox(nullptr, "Window Creation Failed!", "Error!", MB_ICONEXCLAMATION | MB_OK);
    return window;
}
