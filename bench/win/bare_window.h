#pragma once
// The bench's bare Win32 window, shared by its bare programs: one top-level window of 800 x 600
// titled "Bare window" that paints that text in its client area and ends the program when closed.
// A program's own messages go first to its handler (null: none), which returns true for a message
// it handled. The outside timer measures these programs beside Caelvex.
#include <windows.h>

using BareMessageHandler = bool (*)(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

inline BareMessageHandler g_bareMessages = nullptr;

inline LRESULT CALLBACK BareWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (g_bareMessages && g_bareMessages(window, message, wParam, lParam))
        return 0;
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(window, &ps);
        TextOutW(dc, 10, 10, L"Bare window", 11);
        EndPaint(window, &ps);
        return 0;
    }
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// Registers the window's class, shows the window and runs its message loop to the end.
inline int RunBareWindow(HINSTANCE instance, int show, const wchar_t* className, BareMessageHandler messages)
{
    g_bareMessages = messages;
    WNDCLASSW wc = {};
    wc.lpfnWndProc = BareWindowProcedure;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = className;
    RegisterClassW(&wc);
    HWND window = CreateWindowW(className, L"Bare window", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 800, 600,
                                nullptr, nullptr, instance, nullptr);
    ShowWindow(window, show);
    UpdateWindow(window);
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}
