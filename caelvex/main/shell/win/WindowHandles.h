#pragma once
// The main program's windows: the instance, the dialogs, the illustrations window and the tables
// windows' tab control. One record, read through Windows(); the frame fills it as it creates the
// windows (start-up, the help command, the tables windows) through the functions below, and
// nothing else writes it. A handle is null while its window does not exist.
#include <windows.h>

// The window class of the main window.
inline constexpr char kCaelvexClassName[] = "Caelvex";

struct ProgramWindows {
    HINSTANCE hInst = nullptr;

    // Dialogs made at start-up.
    HWND hAbout = nullptr, hNotes = nullptr, hTextEditor = nullptr;
    HWND hSunTab = nullptr, hMoonTab = nullptr, hPlanetTab = nullptr;  // the tables windows' hosts
    HWND hEclipticProjection = nullptr, hSkyView = nullptr, hJupitersMoons = nullptr, hSaturnsMoons = nullptr,
         hSaturnsRings = nullptr;
    HWND hSolarEclipsePath = nullptr, hLunarLibration = nullptr, hLunarPhases = nullptr, hLunarCalendar = nullptr;
    HWND hConTransJDCalendar = nullptr, hConTransDMSdegree = nullptr, hConTransEquatEclip = nullptr,
         hConTransSiderealDateTime = nullptr;
    HWND hSunData = nullptr, hSunEphem = nullptr, hSunRiseTransitSet = nullptr, hSunEclipseTable = nullptr;
    HWND hMoonData = nullptr, hMoonEphem = nullptr, hMoonRiseTransitSet = nullptr, hMoonPhase = nullptr,
         hMoonPhaseX = nullptr, hLunarEclipse = nullptr;
    HWND hEarthEquinoxSolstice = nullptr, hPlanetData = nullptr, hPlanetEphem = nullptr,
         hPlanetRiseTransitSet = nullptr, hPlanetPhenomena = nullptr;
    HWND hAsteroidEphem = nullptr, hSelectDate = nullptr, hYourLatLong = nullptr, hLatitudeLongitude = nullptr;
    HWND hSelectPlanetsView = nullptr, hOrbitalMotion = nullptr, hOrbitalIncrementalMotion = nullptr,
         hOrbitalScale = nullptr, hOffsetCenter = nullptr;

    // The illustrations window of the help menu (made at each opening).
    HWND hTabsQ = nullptr;
    // Windows the program names but never makes: they stay null.
    HWND hSkyView_X = nullptr, hAstrometryData = nullptr, hImprovedOrbitDetermination = nullptr,
         hPlanetElem = nullptr;

    // The tab control of the tables window open last.
    HWND hTabCntrl = nullptr;
};

const ProgramWindows& Windows();

// A window field of the record, for tables of the windows the frame creates.
using WindowField = HWND ProgramWindows::*;

// The program's instance, kept once at start.
void SetProgramInstance(HINSTANCE instance);
// The window now held in field (null once it is destroyed).
void SetWindowHandle(WindowField field, HWND window);
