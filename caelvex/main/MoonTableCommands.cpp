// Commands of the Moon data page and tables, the lunar calendar and libration.
#include "DialogCommands.h"

INT_PTR MoonTableMessages(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    (void)dialog;
    (void)message;
    (void)wParam;
    (void)lParam;
    return -1;
}
