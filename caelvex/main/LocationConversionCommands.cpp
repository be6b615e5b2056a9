// Commands of the observer location, the conversions and the orrery controls.
#include "DialogCommands.h"

INT_PTR LocationConversionMessages(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    (void)dialog;
    (void)message;
    (void)wParam;
    (void)lParam;
    return -1;
}
