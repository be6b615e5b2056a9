#include "FrameCalls.h"

namespace {

FrameCalls g_frame = {nullptr, nullptr, nullptr};

} // namespace

void InstallFrameCalls(const FrameCalls& calls)
{
    g_frame = calls;
}

void RefreshOpenViews()
{
    if (g_frame.refreshOpenViews)
        g_frame.refreshOpenViews();
}

void ShowOrbitingPlanetsView(HWND mainWindow)
{
    if (g_frame.showOrbitingPlanetsView)
        g_frame.showOrbitingPlanetsView(mainWindow);
}

void RecomputeDataPageInUse()
{
    if (g_frame.recomputeDataPageInUse)
        g_frame.recomputeDataPageInUse();
}
