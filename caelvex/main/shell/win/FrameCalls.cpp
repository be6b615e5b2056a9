#include "FrameCalls.h"

namespace {

FrameCalls g_frame = {};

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

void RedrawLunarCalendar()
{
    if (g_frame.redrawLunarCalendar)
        g_frame.redrawLunarCalendar();
}

void RedrawJupitersMoons()
{
    if (g_frame.redrawJupitersMoons)
        g_frame.redrawJupitersMoons();
}

void RedrawEclipticView()
{
    if (g_frame.redrawEclipticView)
        g_frame.redrawEclipticView();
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
