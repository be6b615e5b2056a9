#pragma once
// Commands of the main menu IDR_MAINMENU (WM_COMMAND of the main window).
#include <windows.h>

#include "OrreryView.h"
#include "ResourceIds.h"

// The Orbits menu's item of each view of the main window.
struct OrbitsMenuItem {
    OrreryMode mode;
    UINT id;
};
constexpr OrbitsMenuItem kOrbitsMenuItems[] = {
    {OrreryMode::OrbitingPlanets, IDM_ORBITS_PLANETS},
    {OrreryMode::EarthMoonSun, IDM_ORBITS_EARTH_MOON_SUN},
    {OrreryMode::ApparentSun, IDM_ORBITS_APPARENT_SUN},
    {OrreryMode::Sky, IDM_ORBITS_SKY_VIEW},
};

void OnMenuCommand(HWND window, WPARAM wParam);

// Orbits, "Orbiting Planets": the orrery view. Chosen while it is shown it keeps its Orbit Scale;
// from another view it takes 100 %, or with a minor planet loaded the scale File > Open sets to
// show it (ShowLoadedObjectInOrrery).
void SelectOrbitingPlanetsView(HWND window);

// The Sky View's time of day taken from the main window's horizontal scroll bar, where the user
// sets it (SkyViewHourFromScroll).
void TakeSkyViewTimeFromBar(HWND window);

// The command of a row of DialogTable.h, as its menu item runs it: its show command
// (ShowDialogCommands.h), or for a view without one, the view opened on the simulated date.
struct DialogRow;
void ShowDialogOfRow(HWND window, const DialogRow& row);
