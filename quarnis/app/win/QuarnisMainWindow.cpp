// Quarnis's main window: its picture and its menu commands, each handed to the domain whose feature
// it is (the entry point is main.cpp's, so that the Windows-side tests link everything else).
#include "QuarnisMainWindow.h"

#include <algorithm>

#include "DialogFrame.h"
#include "ModalToProgram.h"
#include "HelpCommands.h"
#include "HelpMenu.h"
#include "QueryCommands.h"
#include "UserScript.h"
#include "QuarnisWindows.h"
#include "ScreenScale.h"
#include "ScriptRunner.h"
#include "Surroundings.h"
#include "resource.h"

namespace {

const wchar_t kWindowClass[] = L"WindowClass";
// The main picture's size in 96-DPI pixels: the window's client area is this picture.
constexpr SIZE kMainPicture96 = {846, 650};

// The work area of the monitor the window is on (the primary one's when it has none).
RECT WorkAreaOf(HWND window)
{
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    if (GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor))
        return monitor.rcWork;
    RECT work = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    return work;
}

// The frame around the client area now (borders, caption, the menu bar in as many rows as it
// takes at the window's width), in pixels.
SIZE FrameOf(HWND window)
{
    RECT outer = {}, client = {};
    GetWindowRect(window, &outer);
    GetClientRect(window, &client);
    return {(outer.right - outer.left) - client.right, (outer.bottom - outer.top) - client.bottom};
}

// The window is its picture at the screen's scale, or smaller so that the window, its frame
// included, lies on the monitor's work area with the whole picture (its bottom line of text too)
// in the client area; the picture is drawn at the scale the window is given. The menu bar may take
// another row in a narrower window, so the frame is measured again at the new width.
void FitMainWindowToScreen(HWND window)
{
    const RECT work = WorkAreaOf(window);
    PictureWindowFit fit;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const SIZE frame = FrameOf(window);
        fit = FitPictureWindow(kMainPicture96, WindowDpi(window), frame, work);
        const int workWidth = work.right - work.left, workHeight = work.bottom - work.top;
        const int left = work.left + std::max<int>(0, std::min<int>(workWidth / 4, workWidth - fit.window.cx));
        const int top = work.top + std::max<int>(0, std::min<int>(workHeight / 5, workHeight - fit.window.cy));
        SetWindowPos(window, nullptr, left, top, fit.window.cx, fit.window.cy, SWP_NOZORDER | SWP_NOACTIVATE);
        const SIZE measured = FrameOf(window);
        if (measured.cx == frame.cx && measured.cy == frame.cy)
            break;
    }
    HWND picture = GetDlgItem(window, IDC_MAIN_PICTURE);
    SetWindowPos(picture, nullptr, 0, 0, fit.picture.cx, fit.picture.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    // The picture keeps its bitmap until the window's size at the screen's scale changes.
    if (!SetPictureScaled(picture, IDB_MAIN, fit.scale))
        QuarnisMessageBox(window, "Failed to load bitmap!", "Error", MB_ICONERROR);
}

void OnCreate(HWND window)
{
    SetMainWindow(window);
    HINSTANCE instance = GetModuleHandleW(nullptr);
    CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_BITMAP, 0, 0, kMainPicture96.cx, kMainPicture96.cy,
                    window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_MAIN_PICTURE)), instance, nullptr);
    FitMainWindowToScreen(window);
    CreateQuarnisDialogs(window);
}

// File > Exit and the window's close: Quarnis closes now, or, while a query's run is in progress
// (its steps dispatch messages, so a close reaches the window in the middle of one), once the run
// has ended: its query is cancelled and the run closes the window as it ends. Destroyed at once,
// the window took every dialog with it under the frames of the run that were filling, showing or
// closing them.
void CloseQuarnis(HWND window)
{
    if (!CloseWaitsForRun())
        DestroyWindow(window);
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
        CloseQuarnis(window);
        break;
    default:
        OnHelpMenuCommand(window, id);
        break;
    }
}

} // namespace

LRESULT CALLBACK WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // A file dialog or box is modal to the program; once it is closing no command acts.
    if (CommandRefusedWhileModalUp(message, wParam) || CommandDroppedWhileClosing(message))
        return 0;
    switch (message) {
    case WM_CREATE:
        OnCreate(window);
        return 0;
    case WM_SIZE:
        return 0;
    case WM_DPICHANGED: { // moved to a screen of another scale: the window and picture made for it
        NoteWindowDpi(window, LOWORD(wParam));
        const LRESULT result = FollowDpiChange(window, lParam);
        FitMainWindowToScreen(window);
        return result;
    }
    case WM_CLOSE:
        CloseQuarnis(window);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDM_OPEN_PYTHON_FILE)
            return OpenPythonFile(window);
        OnMenuCommand(window, LOWORD(wParam));
        return DefWindowProcW(window, message, wParam, lParam);
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

HWND CreateQuarnisMainWindow(HINSTANCE instance)
{
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = WndProc;
    wc.hInstance = instance;
    wc.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(IDI_QUARNIS));
    wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // IDC_ARROW
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszMenuName = MAKEINTRESOURCEW(IDR_MAINMENU);
    wc.lpszClassName = kWindowClass;
    if (!RegisterClassExW(&wc)) {
        QuarnisMessageBox(nullptr, "Window Registration Failed!", "Error!", MB_ICONEXCLAMATION | MB_OK);
        return nullptr;
    }
    HWND window = CreateWindowExW(WS_EX_CLIENTEDGE, kWindowClass, L"Quarnis", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                  CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance,
                                  nullptr);
    if (!window)
        QuarnisMessageBox(nullptr, "Window Creation Failed!", "Error!", MB_ICONEXCLAMATION | MB_OK);
    return window;
}
