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

bool ViewOfWindow(HWND window, View* view)
{
    if (!window)
        return false;
    const struct {
        const WindowHandle& dialog;
        View view;
    } views[] = {
        {g_windows.hEclipticProjection, View::Ecliptic},    {g_windows.hSkyView, View::Sky},
        {g_windows.hLunarCalendar, View::LunarCalendar},    {g_windows.hLunarLibration, View::LunarLibration},
        {g_windows.hJupitersMoons, View::JupitersMoons},    {g_windows.hSaturnsMoons, View::SaturnsMoons},
        {g_windows.hSaturnsRings, View::SaturnsRings},
    };
    for (const auto& entry : views)
        if (entry.dialog.IfMade() == window) {
            *view = entry.view;
            return true;
        }
    return false;
}
