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

// How each view dialog draws its picture again from what its fields show, and what else of the
// scene it shows: the Ecliptic View marks the minor planet; the others show their fields' date
// and month alone.
struct ViewRedraw {
    View view;
    void (*redraw)();
    unsigned shows;
};
constexpr unsigned kMinorPlanet = static_cast<unsigned>(SceneChange::MinorPlanet);
const ViewRedraw kViewRedraws[] = {
    {View::Ecliptic, DrawEclipticChart, kMinorPlanet}, {View::Sky, DrawSkyViewChart, 0},
    {View::LunarCalendar, DrawLunarCalendar, 0},       {View::LunarLibration, DrawLunarLibration, 0},
    {View::JupitersMoons, DrawJupitersMoons, 0},       {View::SaturnsMoons, DrawSaturnsMoons, 0},
    {View::SaturnsRings, DrawSaturnsRings, 0},
};

} // namespace

void ConnectFrameCalls()
{
    for (const ViewRedraw& entry : kViewRedraws)
        RegisterViewRedraw(entry.view, entry.redraw, entry.shows);
    RegisterObserverPageRedraw(RecomputeLocationDataPage);
    InstallFrameCalls({SelectOrbitingPlanetsView, ResetSharedDialogPart});
}
