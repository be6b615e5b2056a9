#include "WindowHandles.h"

HINSTANCE hInst;
char szClassName[] = "Caelvex";
HWND g_hAbout, g_hNotes, g_hSunTab, g_hMoonTab, g_hPlanetTab, g_hTextEditor;
HWND g_hEclipticProjection, g_hJupitersMoons, g_hSaturnsMoons, g_hSaturnsRings, g_hSkyView;
HWND g_hSolarEclipsePath, g_hLunarLibration, g_hLunarPhases, g_hLunarCalendar;
HWND g_hConTransJDCalendar, g_hConTransDMSdegree, g_hConTransEquatEclip, g_hConTransSiderealDateTime;
HWND g_hSunData, g_hSunEphem, g_hSunRiseTransitSet, g_hSunEclipseTable;
HWND g_hMoonData, g_hMoonEphem, g_hMoonRiseTransitSet, g_hMoonPhase, g_hMoonPhaseX, g_hLunarEclipse;
HWND g_hEarthEquinoxSolstice, g_hPlanetData, g_hPlanetEphem, g_hPlanetRiseTransitSet, g_hPlanetPhenomena;
HWND g_hAsteroidEphem, g_hSelectDate, g_hYourLatLong, g_hLatitudeLongitude;
HWND g_hSelectPlanetsView, g_hOrbitalMotion, g_hOrbitalIncrementalMotion, g_hOrbitalScale, g_hOffsetCenter;
HWND g_hTabsQ, g_hSkyView_X, g_hAstrometryData, g_hImprovedOrbitDetermination, g_hPlanetElem;
HWND hTabCntrl;
