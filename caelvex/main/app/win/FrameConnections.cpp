#include "FrameConnections.h"

#include "DialogProcedure.h"
#include "DialogReset.h"
#include "DialogTable.h"
#include "FrameCalls.h"
#include "LocationDialogs.h"
#include "MenuCommands.h"
#include "MinorPlanetFileMenu.h"
#include "MoonTableCommands.h"
#include "OrreryControlsCommands.h"
#include "PlanetTableCommands.h"
#include "Scene.h"
#include "SunDataPageWin.h"
#include "TablePages.h"
#include "WindowHandles.h"

namespace {

// After a change of the observer's location (the dialogs made that show it have filled themselves,
// FillMadeDialogsShowing): every data page made shows the place (one not made yet shows it when it
// first computes), and the data page in use computes itself again.
void FollowObserverChange()
{
    for (HWND page : {Windows().hSunData, Windows().hMoonData, Windows().hPlanetData})
        if (page)
            WriteLocationIntoDataPage(page);
    const TablePagesState& pages = TablePages();
    if (pages.planetDataInUse == 1)
        SelectPlanetOfDataPage();
    else if (pages.moonDataInUse == 1)
        CalculateMoonDataTableDlg(Windows().hInst, Windows().hMoonData);
    else if (pages.sunDataInUse == 1)
        RecomputeSunDataForItsFields();
}

} // namespace

void ConnectFrameCalls()
{
    // Each view's redraw and what it shows, from its row.
    for (std::size_t k = 0; k < DialogRowCount(); ++k)
        if (const ViewColumns& view = DialogRows()[k].view; view.isView)
            RegisterViewRedraw(view.view, view.redraw, view.shows);
    RegisterObserverPageRedraw(FollowObserverChange);
    RegisterDialogSettingsShow(ShowSharedSettingsInMadeDialogs);
    RegisterEditorFileShow(ShowEditorFileInTextEditor);
    RegisterMadeDialogsFill(FillMadeDialogsShowing);
    InstallFrameCalls({SelectOrbitingPlanetsView, ShowLoadedObjectInOrrery, ResetSharedDialogSettings});
}
