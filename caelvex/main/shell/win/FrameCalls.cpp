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

void RecomputeDataPageInUse()
{
    if (g_frame.recomputeDataPageInUse)
        g_frame.recomputeDataPageInUse();
}

void RunSharedOk(HWND dialog)
{
    if (g_frame.sharedOk)
        g_frame.sharedOk(dialog);
}

void RunSetResetDate()
{
    if (g_frame.setResetDate)
        g_frame.setResetDate();
}
