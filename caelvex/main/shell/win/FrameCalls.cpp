/*
 * Keeps one process-wide table of the frame's functions and forwards each request through it,
 * doing nothing where the entry is null.
 */
#include "FrameCalls.h"

namespace {

FrameCalls g_frame = {};

} // namespace

void InstallFrameCalls(const FrameCalls& calls)
{
    // The whole table is copied, so a later install replaces every entry, nulls included.
    g_frame = calls;
}

void ShowOrbitingPlanetsView(HWND mainWindow)
{
    if (g_frame.showOrbitingPlanetsView)
        g_frame.showOrbitingPlanetsView(mainWindow);
}

void ShowLoadedObject(HWND mainWindow)
{
    if (g_frame.showLoadedObject)
        g_frame.showLoadedObject(mainWindow);
}

void ResetDialogSettings()
{
    if (g_frame.resetDialogSettings)
        g_frame.resetDialogSettings();
}
