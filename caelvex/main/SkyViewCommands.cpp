// Commands of the Ecliptic View dialogs.
#include "DialogCommands.h"

INT_PTR SkyViewMessages(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    (void)dialog;
    (void)message;
    (void)wParam;
    (void)lParam;
    return -1;
}
