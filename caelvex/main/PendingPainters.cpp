// Stand-ins for the view painters and the Text Editor's file dialog until they are built: the
// main view is cleared to the class background, the view dialogs only record that they are open.
// This file goes away when the painters arrive.
#include "MainState.h"
#include "ViewPainters.h"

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
