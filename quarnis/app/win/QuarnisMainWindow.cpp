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
    default:
        OnHelpMenuCommand(window, id);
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
