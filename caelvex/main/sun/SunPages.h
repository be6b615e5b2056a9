#pragma once
// The settings of the Sun's table pages: the counts their fields were last reset to, the time scale
// of the rising and setting page, the rows selected in the solar eclipse list and the eclipse whose
// path the Solar Eclipse Path dialog shows. Read them through SunPages(); only the functions below
// change them.
#include "SunTables.h"

struct SunPagesState {
    int SunRTSNumberofDays = 0, SunEphemNumberofDays = 0, SunEclipseNumberofYears = 0;
    int sunRisingInLocalTime = 0;  // 1: the rising and setting page shows local time
    // The rows selected in the solar eclipse list, first and last (0: none chosen yet).
    int startIndex = 0, stopIndex = 0;
    // The eclipse chosen for its path, as the table's row gives it (ok false: none chosen yet).
    EclipsePathFields pathEclipse{false, "", "", "", "", "", ""};
};

const SunPagesState& SunPages();

// The counts at their reset values: 31 days, 12 years; marked (SceneChange::DialogSettings), so the
// pages made show them once the command is done.
void ResetSunPageCounts();
void ChooseLocalTimeForSunRising();
void SetSelectedEclipseRows(int first, int last);
// The eclipse whose path is shown next; the path dialog fills its fields from it when shown.
void ChooseEclipseForPath(const EclipsePathFields& eclipse);
