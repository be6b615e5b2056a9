// Stand-ins for the view painters and the Text Editor's file dialog until they are built: the
// main view is cleared to the class background, the view dialogs only record that they are open.
// This file goes away when the painters arrive.
#include "MainState.h"
#include "ViewPainters.h"

void Draw_Screens(HWND mainWindow, HDC dc)
{
    (void)dc;
    RECT client;
    GetClientRect(mainWindow, &client);
    HDC windowDc = GetDC(mainWindow);
    if (!windowDc)
        return;
    HBRUSH background = CreateSolidBrush(AltAzViewCheck == 1 ? RGB(0, 0, 80) : RGB(0, 0, 0));
    FillRect(windowDc, &client, background);
    DeleteObject(background);
    ReleaseDC(mainWindow, windowDc);
    RECT frame;
    GetWindowRect(mainWindow, &frame);
    win_width = frame.right - frame.left;
    win_height = frame.bottom - frame.top;
}

int Projection_View(HWND dialog, HDC unused)
{
    (void)dialog;
    (void)unused;
    Ecliptic_View_Flag = 1;
    return 0;
}

int Sky_View(HWND dialog, HDC unused)
{
    (void)dialog;
    (void)unused;
    Sky_View_Flag = 1;
    return 0;
}
