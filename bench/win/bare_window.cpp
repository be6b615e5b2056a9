// A bare Win32 program: one top-level window that paints its client area (bare_window.h). The
// start-up timer measures it beside Caelvex.
#include "bare_window.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show)
{
    return RunBareWindow(instance, show, L"BareWindow", nullptr);
}
