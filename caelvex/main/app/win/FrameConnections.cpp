#include "FrameConnections.h"

#include "DialogProcedure.h"
#include "FrameCalls.h"
#include "LocationDialogs.h"
#include "MenuCommands.h"
#include "MoonTableCommands.h"
#include "OrreryControlsCommands.h"
#include "PlanetTableCommands.h"
#include "Scene.h"
#include "SkyViewDialogs.h"
#include "SunDataPageWin.h"
#include "TablePages.h"
#include "WindowHandles.h"

namespace {

// The data page in use after a change of the observer's location.
void RecomputeLocationDataPage()
{
    const TablePagesState& pages = TablePages();
    if (pages.planetdataflag == 1) {
        WriteLocationIntoDataPage(Windows().hPlanetData);
        SelectPlanetOfDataPage();
    } else if (pages.moondataflag == 1) {
        WriteLocationIntoDataPage(Windows().hMoonData);
        CalculateMoonDataTableDlg(Windows().hInst, Windows().hMoonData);
    } else if (pages.sundataflag == 1) {
        WriteLocationIntoDataPage(Windows().hSunData);
        RecomputeSunDataForItsFields();
    }
}

// How each view dialog draws its picture again from what its fields show.
struct ViewRedraw {
    View view;
    void (*redraw)();
};
const ViewRedraw kViewRedraws[] = {
    {View::Ecliptic, DrawEclipticChart},        {View::Sky, DrawSkyViewChart},
    {View::LunarCalendar, DrawLunarCalendar},   {View::LunarLibration, DrawLunarLibration},
    {View::JupitersMoons, DrawJupitersMoons},   {View::SaturnsMoons, DrawSaturnsMoons},
    {View::SaturnsRings, DrawSaturnsRings},
};

} // namespace

void ConnectFrameCalls()
{
    for (const ViewRedraw& entry : kViewRedraws)
        RegisterViewRedraw(entry.view, entry.redraw);
    RegisterObserverPageRedraw(RecomputeLocationDataPage);
    InstallFrameCalls({SelectOrbitingPlanetsView});
}
