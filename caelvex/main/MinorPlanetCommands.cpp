// Commands of the minor planet, lunar calendar and libration, eclipse path and orrery controls.
#include "DialogCommands.h"

INT_PTR MinorPlanetMessages(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    (void)dialog;
    (void)message;
    (void)wParam;
    (void)lParam;
    return -1;
}
