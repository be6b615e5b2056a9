#include "WindowHandles.h"

namespace {

ProgramWindows g_windows;
void (*g_makeStartupDialog)(const WindowHandle*) = nullptr;

} // namespace

WindowHandle::operator HWND() const
{
    if (!window && g_makeStartupDialog)
        g_makeStartupDialog(this);
    return window;
}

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
    (g_windows.*field).window = window;
}

void SetStartupDialogMaker(void (*make)(const WindowHandle* handle))
{
    g_makeStartupDialog = make;
}
