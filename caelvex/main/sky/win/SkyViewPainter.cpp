// The Sky View block of the main view painter.
#include "SkyViewPainter.h"

#include "MainState.h"

void Sky_View_Chart(HWND mainWindow, HDC memDc)
{
    RECT client;
    GetClientRect(mainWindow, &client);
    HBRUSH background = CreateSolidBrush(RGB(0, 0, 80));
    FillRect(memDc, &client, background);
    DeleteObject(background);
}

void Sky_View_Bodies(HDC memDc)
{
    (void)memDc;
}

void Sky_View_Overlay(HWND mainWindow, HDC memDc)
{
    (void)mainWindow;
    (void)memDc;
}

void Draw_Sky_View(HWND mainWindow, HDC memDc)
{
    Sky_View_Chart(mainWindow, memDc);
    Sky_View_Bodies(memDc);
    Sky_View_Overlay(mainWindow, memDc);
}
