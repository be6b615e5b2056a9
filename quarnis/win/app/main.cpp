// Quarnis: the entry point.
#include "QuarnisMainWindow.h"
#include "Settings.h"

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR, int)
{
    TakePasswordFromEnvironment();
    if (!CreateQuarnisMainWindow(hInstance))
        return 0;
    MSG msg = {};
    // GetMessageA returns 0 for WM_QUIT and -1 on an error; the test for > 0 ends the loop on
    // both.
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
