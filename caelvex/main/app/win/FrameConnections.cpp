#include "FrameConnections.h"

#include "OpenViews.h"
#include "DialogProcedure.h"
#include "FrameCalls.h"
#include "LocationDialogs.h"
#include "TablePages.h"
#include "WindowHandles.h"
#include "MenuCommands.h"
#include "MoonTableCommands.h"
#include "OrreryControlsCommands.h"
#include "PlanetTableCommands.h"
#include "SkyViewCommands.h"
#include "SkyViewDialogs.h"
#include "SunDataPageWin.h"

namespace {

// The view dialogs that show the date: the Ecliptic View, the Sky View, the Lunar Calendar and
// Jupiter's Moons.
void RepaintOpenViews()
{
    if (OpenViewFlags().Ecliptic_View_Flag == 1) {
        ShowWindow(g_hEclipticProjection, SW_HIDE);
        Projection_View(g_hEclipticProjection, nullptr);
        ShowWindow(g_hEclipticProjection, SW_SHOW);
    }
    if (OpenViewFlags().Sky_View_Flag == 1)
        Sky_View(g_hSkyView, nullptr);
    if (OpenViewFlags().Lunar_Calendar_Flag == 1) {
        ShowWindow(g_hLunarCalendar, SW_HIDE);
        DrawLunarCalendar();
        ShowWindow(g_hLunarCalendar, SW_SHOW);
        DrawLunarCalendar();
    }
    if (OpenViewFlags().Jupiters_Moons_Flag == 1) {
        ShowWindow(g_hJupitersMoons, SW_HIDE);
        DrawJupitersMoons();
        ShowWindow(g_hJupitersMoons, SW_SHOW);
        DrawJupitersMoons();
    }
}

// The data page in use after a change of the observer's location.
void RecomputeLocationDataPage()
{
    const TablePagesState& pages = TablePages();
    if (pages.planetdataflag == 1) {
        WriteDataPageLabels(g_hPlanetData);
        SelectPlanetOfDataPage();
    } else if (pages.moondataflag == 1) {
        WriteDataPageLabels(g_hMoonData);
        CalculateMoonDataTableDlg(hInst, g_hMoonData);
    } else if (pages.sundataflag == 1) {
        WriteDataPageLabels(g_hSunData);
        RecomputeSunDataForItsFields();
    }
}

} // namespace

void ConnectFrameCalls()
{
    InstallFrameCalls({RepaintOpenViews, SelectOrbitingPlanetsView, RecomputeLocationDataPage, DrawLunarCalendar,
                       DrawJupitersMoons, DrawEclipticView, SharedOkCommand, SetResetDate});
}
