// Commands of the minor planet: text editor, files and ephemeris.
#include "DialogCommands.h"

INT_PTR MinorPlanetMessages(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    (void)dialog;
    (void)message;
    (void)wParam;
    (void)lParam;
    return -1;
}
