#pragma once
// The Lunar Calendar: the days of a month on which the principal phases fall, the picture kind of
// every day and the drawing of the month grid with its title, the day numbers, phase names and
// pictures.
#include <string>
#include <vector>

#include "LunarDrawing.h"

enum LunarPhaseType { kNewMoon = 0, kFirstQuarter = 1, kFullMoon = 2, kLastQuarter = 3 };

// First and second day of the month of each phase type (0: none).
struct LunarPhaseDays {
    int first[4] = {0, 0, 0, 0};
    int second[4] = {0, 0, 0, 0};
};

// The phase search: phases whose UT date lies in the month (pi taken as 3.1415926); none for a
// year outside 1900-2100 or a month outside 1-12.
LunarPhaseDays FindLunarPhaseDays(int year, int month);

enum class MoonPicture {
    None, WaxingCrescent, WaningCrescent, WaxingGibbous, WaningGibbous, NewMoon, FirstQuarter, FullMoon, LastQuarter
};
const char* MoonPictureName(MoonPicture picture);

// The kind from the illumination alone: x = 180 - phase angle, waxing/waning as the Moon moves at
// 0 h UT of the day (MoonWaxingAt).
MoonPicture PictureFromIllumination(double x, bool waxing, bool waning);
// The kind after the rules near the phase days.
MoonPicture PictureOfDay(int day, MoonPicture fromIllumination, const LunarPhaseDays& phases);

// Everything one month's drawing needs.
struct LunarCalendarMonth {
    int year = 0, month = 0;
    int firstWeekday = 0; // weekday of day 1, 0 = Sunday
    int length = 0;       // days in the month
    LunarPhaseDays phases;
    std::vector<MoonPicture> pictures; // one per day
};

// Computes the month (the illumination of every day at 0 h UT and the phase table).
LunarCalendarMonth ComputeLunarCalendarMonth(int year, int month, int firstWeekday);

// The grid's left edge and the width of its seven day columns, in pixels of the client area.
constexpr int kLunarGridLeft = 42;
constexpr int kLunarColumnWidth = 75;

// The month and year a calendar draws, "July 2026"; empty for a month outside 1-12.
std::string LunarCalendarTitle(int year, int month);

// The title's place and font: centred over the grid above the weekday names (their tops at y = 20).
constexpr int kLunarTitleTop = 1;
constexpr int kLunarTitleHeight = 16, kLunarTitleWidth = 8;

// The drawing of the month in pixels of the dialog's client area: the title (LunarCalendarTitle),
// the weekday names, the grid with the day numbers, phase names and pictures.
LunarDrawing LunarCalendarDrawing(const LunarCalendarMonth& month);
