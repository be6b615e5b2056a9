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
    RepaintEclipticViewIfOpen();
    if (OpenViewFlags().Sky_View_Flag == 1)
        Sky_View(Windows().hSkyView, nullptr);
    if (OpenViewFlags().Lunar_Calendar_Flag == 1) {
        ShowWindow(Windows().hLunarCalendar, SW_HIDE);
        DrawLunarCalendar();
        ShowWindow(Windows().hLunarCalendar, SW_SHOW);
        DrawLunarCalendar();
    }
    if (OpenViewFlags().Jupiters_Moons_Flag == 1) {
        ShowWindow(Windows().hJupitersMoons, SW_HIDE);
        DrawJupitersMoons();
        ShowWindow(Windows().hJupitersMoons, SW_SHOW);
        DrawJupitersMoons();
    }
}

// The data page in use after a change of the observer's location.
void RecomputeLocationDataPage()
{
    const TablePagesState& pages = TablePages();
    if (pages.planetdataflag == 1) {
        WriteDataPageLabels(Windows().hPlanetData);
        SelectPlanetOfDataPage();
    } else if (pages.moondataflag == 1) {
        WriteDataPageLabels(Windows().hMoonData);
        CalculateMoonDataTableDlg(Windows().hInst, Windows().hMoonData);
    } else if (pages.sundataflag == 1) {
        WriteDataPageLabels(Windows().hSunData);
        RecomputeSunDataForItsFields();
    }
}

} // namespace

void ConnectFrameCalls()
{
    InstallFrameCalls({RepaintOpenViews, SelectOrbitingPlanetsView, RecomputeLocationDataPage, DrawLunarCalendar,
                       DrawJupitersMoons, DrawEclipticView, SharedOkCommand, SetResetDate});
}
