// Commands of the planet data page and tables.
#include "DialogCommands.h"

INT_PTR PlanetTableMessages(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    (void)dialog;
    (void)message;
    (void)wParam;
    (void)lParam;
    return -1;
}
