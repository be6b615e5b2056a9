#pragma once
// The settings of the Moon's table pages and views: the counts the pages' fields were last reset
// to, the months chosen in the Lunar Calendar's combo box and in the one the Lunar Libration
// shares with the moons of Jupiter and Saturn and Saturn's rings, and the Moon Data page's place. Read them through MoonPages();
// only the functions below change them.
#include "MoonDataPage.h"

struct MoonPagesState {
    int MoonRTSNumberofDays = 0, MoonPhaseNumberofDays = 0, MoonEphemNumberofDays = 0, MoonEclipseNumberofYears = 0;
    int lunarCalendarMonthIndex = 0;  // month of the Lunar Calendar (0: January)
    int LunarCalendarYear = 0;        // the month the Lunar Calendar shows, from its first day
    int LunarCalendarMonth = 0;       // (1: January; 0: none drawn yet)
    int giantViewsMonthIndex = 0;     // month of the Libration, moons and rings dialogs
    MoonDataTexts place{};            // the Moon's place the Moon Data page last computed
};

const MoonPagesState& MoonPages();

// The counts at their reset values: 31 days, 12 years; marked (SceneChange::DialogSettings), so the
// pages made show them once the command is done.
void ResetMoonPageCounts();
void SetLunarCalendarMonthIndex(int index);
// The month the Lunar Calendar has drawn.
void KeepLunarCalendarShown(int year, int month);
void SetGiantViewsMonthIndex(int index);
void KeepMoonDataPlace(const MoonDataTexts& place);
