// The main window of Caelvex and its message loop.
#include "MainWindow.h"

namespace {

const char kMainClassName[] = "CaelvexMainWindow";

LRESULT CALLBACK WindowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    // Destroying the window does not end the message loop by itself; the quit message posted here
    // does.
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

} // namespace

// Returns 1 when the class or the window cannot be created, otherwise the exit code of the quit
// message.
int RunCaelvex(HINSTANCE hInstance, int nCmdShow)
{
    WNDCLASSEXA wc = {};
    // Windows checks the structure's size, so registration fails without it.
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = WindowProcedure;
    wc.hInstance = hInstance;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    wc.lpszClassName = kMainClassName;
    if (!RegisterClassExA(&wc))
        return 1;

    HWND hwnd = CreateWindowExA(0, kMainClassName, "Caelvex", WS_OVERLAPPEDWINDOW | WS_HSCROLL | WS_VSCROLL,
                                CW_USEDEFAULT, CW_USEDEFAULT, 800, 600, nullptr, nullptr, hInstance, nullptr);
    if (!hwnd)
        return 1;
    ShowWindow(hwnd, nCmdShow);
    UpdateWindow(hwnd);

    MSG msg;
    // GetMessageA gives 0 for WM_QUIT and -1 on an error; testing for above zero ends the loop on
    // both.
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
