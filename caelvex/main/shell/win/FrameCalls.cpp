#include "FrameCalls.h"

namespace {

FrameCalls g_frame = {};

} // namespace

void InstallFrameCalls(const FrameCalls& calls)
{
    g_frame = calls;
}

void ShowOrbitingPlanetsView(HWND mainWindow)
{
    if (g_frame.showOrbitingPlanetsView)
        g_frame.showOrbitingPlanetsView(mainWindow);
}
