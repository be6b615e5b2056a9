#pragma once
// The Sky View's state between frames and commands: its time of day, the star chosen in the
// Ecliptic - Equatorial View, and which bodies the Ecliptic View draws. Read it through Sky(); only
// the functions below change it. What a frame's chart is drawn for is computed, never kept here
// (SkyViewChartFor, SkyViewChart.h).
#include <string>

struct SkyViewState {
    int HOUR = 0, MINUTE = 0;  // the chart's time of day (UT), read from the main window's scroll bar
    std::string StarName;             // the star chosen in the list ("Cancel": none)
    double RAStar = 0, DecStar = 0;   // its right ascension (hours) and declination (degrees)
    // What the Ecliptic View draws (1) or leaves out (0).
    int Ecliptic_View_Sun_Flag = 1, Ecliptic_View_Moon_Flag = 1, Ecliptic_View_Planets_Flag = 1;
};

const SkyViewState& Sky();

// The chart's time of day, marked when it changes (SceneChange::SkyViewTime): the main view shows it.
void SetSkyViewTime(int hour, int minute);
void SetChosenStar(const std::string& name, double raHours, double decDegrees);
// One of the Ecliptic View's options, e.g. SetEclipticViewOption(&SkyViewState::Ecliptic_View_Sun_Flag, 0).
void SetEclipticViewOption(int SkyViewState::*option, int value);

// Back to the program image's values.
void ResetSkyViewState();
