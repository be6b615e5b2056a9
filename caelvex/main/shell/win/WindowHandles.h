#pragma once
// The main program's window handles: the instance, the dialogs and the tables windows' tab control.
// Defined in WindowHandles.cpp; the frame creates the windows at start-up.
#include <windows.h>

// ---- Window handles --------------------------------------------------------------------------------
extern HINSTANCE hInst;
extern char szClassName[];
extern HWND g_hAbout, g_hNotes, g_hSunTab, g_hMoonTab, g_hPlanetTab, g_hTextEditor;
extern HWND g_hEclipticProjection, g_hJupitersMoons, g_hSaturnsMoons, g_hSaturnsRings, g_hSkyView;
extern HWND g_hSolarEclipsePath, g_hLunarLibration, g_hLunarPhases, g_hLunarCalendar;
extern HWND g_hConTransJDCalendar, g_hConTransDMSdegree, g_hConTransEquatEclip, g_hConTransSiderealDateTime;
extern HWND g_hSunData, g_hSunEphem, g_hSunRiseTransitSet, g_hSunEclipseTable;
extern HWND g_hMoonData, g_hMoonEphem, g_hMoonRiseTransitSet, g_hMoonPhase, g_hMoonPhaseX, g_hLunarEclipse;
extern HWND g_hEarthEquinoxSolstice, g_hPlanetData, g_hPlanetEphem, g_hPlanetRiseTransitSet,
    g_hPlanetPhenomena;
extern HWND g_hAsteroidEphem, g_hSelectDate, g_hYourLatLong, g_hLatitudeLongitude;
extern HWND g_hSelectPlanetsView, g_hOrbitalMotion, g_hOrbitalIncrementalMotion, g_hOrbitalScale,
    g_hOffsetCenter;
extern HWND g_hTabsQ, g_hSkyView_X, g_hAstrometryData, g_hImprovedOrbitDetermination, g_hPlanetElem;
extern HWND hTabCntrl;
