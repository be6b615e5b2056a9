#include "FrameConnections.h"

#include "DialogProcedure.h"
#include "FrameCalls.h"
#include "LocationDialogs.h"
#include "MenuCommands.h"
#include "MinorPlanetFileMenu.h"
#include "MoonTableCommands.h"
#include "OrreryControlsCommands.h"
#include "PlanetTableCommands.h"
#include "Scene.h"
#include "SkyViewDialogs.h"
#include "SunDataPageWin.h"
#include "TablePages.h"
#include "WindowHandles.h"

namespace {

// After a change of the observer's location: every data page made shows the place (one not made
// yet shows it when it first computes), and the data page in use computes itself again.
void RecomputeLocationDataPage()
{
    for (HWND page : {Windows().hSunData, Windows().hMoonData, Windows().hPlanetData})
        if (page)
            WriteLocationIntoDataPage(page);
    const TablePagesState& pages = TablePages();
    if (pages.planetdataflag == 1)
        SelectPlanetOfDataPage();
    else if (pages.moondataflag == 1)
        CalculateMoonDataTableDlg(Windows().hInst, Windows().hMoonData);
    else if (pages.sundataflag == 1)
        RecomputeSunDataForItsFields();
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
    RegisterDialogSettingsShow(ShowSharedSettingsInMadeDialogs);
    RegisterEditorFileShow(ShowEditorFileInTextEditor);
    InstallFrameCalls({SelectOrbitingPlanetsView, ResetSharedDialogSettings});
}
