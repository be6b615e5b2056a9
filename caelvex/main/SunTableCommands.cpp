// Commands of the table windows' tab paging, the Sun data page and the Sun's tables.
#include "DialogCommands.h"

INT_PTR SunTableMessages(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    (void)dialog;
    (void)message;
    (void)wParam;
    (void)lParam;
    return -1;
}
