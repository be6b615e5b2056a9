#pragma once
// The main program's windows: the instance, the dialogs, the illustrations window and the tables
// windows' tab control. One record, read through Windows(); the frame fills it as it creates the
// windows (start-up, the help command, the tables windows) through the functions below, and
// nothing else writes it. A handle is a plain window handle, null while its window does not exist:
// reading it never makes a window.
//
// The start-up dialogs are made after the main window's first paint, a few at a time. A command
// that needs one of them before the idle time has made it asks for it by name, MakeDialog or
// ShowDialog, which make it first (through the maker the frame sets) with its defaults.
#include <windows.h>

// The window class of the main window.
inline constexpr wchar_t kCaelvexClassName[] = L"Caelvex";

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
         hQuarterlyPhases = nullptr, hLunarEclipse = nullptr;
    HWND hEarthEquinoxSolstice = nullptr, hPlanetData = nullptr, hPlanetEphem = nullptr,
         hPlanetRiseTransitSet = nullptr, hPlanetPhenomena = nullptr;
    HWND hAsteroidEphem = nullptr, hSelectDate = nullptr, hYourLatLong = nullptr, hLatitudeLongitude = nullptr;
    HWND hSelectPlanetsView = nullptr, hOrbitalMotion = nullptr, hOrbitalIncrementalMotion = nullptr,
         hOrbitalScale = nullptr, hOffsetCenter = nullptr;

    // The illustrations window of the help menu (made at each opening).
    HWND hIllustrations = nullptr;
    // Windows the program names but never makes: they stay null.
    HWND hOrbitalData = nullptr, hObservationLog = nullptr;

    // The tab control of the tables window open last.
    HWND hTabCntrl = nullptr;
};

const ProgramWindows& Windows();

// A window field of the record: the name of a dialog, for the frame's table of dialogs and for
// MakeDialog.
using WindowField = HWND ProgramWindows::*;

// The dialog held in field, made first when it is a start-up dialog the idle time has not made
// yet; null when it cannot be made (or the program has no main window). The one way a command
// makes a dialog.
HWND MakeDialog(WindowField field);
// MakeDialog, then the dialog shown (SW_SHOW); returns it.
HWND ShowDialog(WindowField field);

// The program's instance, kept once at start.
void SetProgramInstance(HINSTANCE instance);
// The window now held in field (null once it is destroyed).
void SetWindowHandle(WindowField field, HWND window);
// The frame's maker of start-up dialogs: called by MakeDialog while the field is null; makes the
// dialog when it is one not made yet, otherwise does nothing. Null: none (the default).
void SetStartupDialogMaker(void (*make)(WindowField field));
