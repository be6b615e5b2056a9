#pragma once
// The main program's windows: the instance, the dialogs, the illustrations window and the tables
// windows' tab control. One record, read through Windows(); the frame fills it as it creates the
// windows (start-up, the help command, the tables windows) through the functions below, and
// nothing else writes it. A handle is null while its window does not exist.
//
// The start-up dialogs are made after the main window's first paint, a few at a time. Reading the
// handle of one not made yet makes it first (through the maker the frame sets), so whatever a
// command reads exists, made with its defaults, in whatever order commands come. Code that only
// asks whether a window is this one, or hides or ends it, reads IfMade() and makes nothing.
#include <windows.h>

#include "Scene.h"

// The window class of the main window.
inline constexpr char kCaelvexClassName[] = "Caelvex";

struct WindowHandle {
    HWND window = nullptr;
    operator HWND() const; // made first when it is a start-up dialog not made yet
    HWND IfMade() const { return window; }
    WindowHandle() = default;
    WindowHandle(const WindowHandle&) = delete; // a copy is not the record's: it would make nothing
    WindowHandle& operator=(const WindowHandle&) = delete;
};
// Comparing a handle would make its dialog only to tell it is not this window: use IfMade().
bool operator==(HWND, const WindowHandle&) = delete;
bool operator==(const WindowHandle&, HWND) = delete;
bool operator!=(HWND, const WindowHandle&) = delete;
bool operator!=(const WindowHandle&, HWND) = delete;

struct ProgramWindows {
    HINSTANCE hInst = nullptr;

    // Dialogs made at start-up.
    WindowHandle hAbout, hNotes, hTextEditor;
    WindowHandle hSunTab, hMoonTab, hPlanetTab; // the tables windows' hosts
    WindowHandle hEclipticProjection, hSkyView, hJupitersMoons, hSaturnsMoons, hSaturnsRings;
    WindowHandle hSolarEclipsePath, hLunarLibration, hLunarPhases, hLunarCalendar;
    WindowHandle hConTransJDCalendar, hConTransDMSdegree, hConTransEquatEclip, hConTransSiderealDateTime;
    WindowHandle hSunData, hSunEphem, hSunRiseTransitSet, hSunEclipseTable;
    WindowHandle hMoonData, hMoonEphem, hMoonRiseTransitSet, hMoonPhase, hMoonPhaseX, hLunarEclipse;
    WindowHandle hEarthEquinoxSolstice, hPlanetData, hPlanetEphem, hPlanetRiseTransitSet, hPlanetPhenomena;
    WindowHandle hAsteroidEphem, hSelectDate, hYourLatLong, hLatitudeLongitude;
    WindowHandle hSelectPlanetsView, hOrbitalMotion, hOrbitalIncrementalMotion, hOrbitalScale, hOffsetCenter;

    // The illustrations window of the help menu (made at each opening).
    WindowHandle hTabsQ;
    // Windows the program names but never makes: they stay null.
    WindowHandle hSkyView_X, hAstrometryData, hImprovedOrbitDetermination, hPlanetElem;

    // The tab control of the tables window open last.
    WindowHandle hTabCntrl;
};

const ProgramWindows& Windows();

// A window field of the record, for tables of the windows the frame creates.
using WindowField = WindowHandle ProgramWindows::*;

// The program's instance, kept once at start.
void SetProgramInstance(HINSTANCE instance);
// The window now held in field (null once it is destroyed).
void SetWindowHandle(WindowField field, HWND window);
// The frame's maker of start-up dialogs: called with the record's handle read while it is null;
// makes the dialog when it is one not made yet, otherwise does nothing. Null: none (the default).
void SetStartupDialogMaker(void (*make)(const WindowHandle* handle));

// The view a window shows (one of the view dialogs of the record); false for any other window.
bool ViewOfWindow(HWND window, View* view);
