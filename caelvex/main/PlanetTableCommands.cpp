// Commands of the planet tables, location and conversions.
#include "DialogCommands.h"

INT_PTR PlanetTableMessages(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    (void)dialog;
    (void)message;
    (void)wParam;
    (void)lParam;
    return -1;
}
