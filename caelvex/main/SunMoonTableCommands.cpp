// Commands of the Sun and Moon tables.
#include "DialogCommands.h"

INT_PTR SunMoonTableMessages(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    (void)dialog;
    (void)message;
    (void)wParam;
    (void)lParam;
    return -1;
}
