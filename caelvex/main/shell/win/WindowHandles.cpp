#include "WindowHandles.h"

namespace {

ProgramWindows g_windows;

} // namespace

const ProgramWindows& Windows()
{
    return g_windows;
}

void SetProgramInstance(HINSTANCE instance)
{
    g_windows.hInst = instance;
}

void SetWindowHandle(WindowField field, HWND window)
{
    g_windows.*field = window;
}
