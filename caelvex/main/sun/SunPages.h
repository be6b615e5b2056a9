#pragma once
// The settings of the Sun's table pages: the counts their fields were last reset to, the time scale
// of the rising and setting page, and the rows selected in the solar eclipse list. Read them through
// SunPages(); only the functions below change them.

struct SunPagesState {
    int SunRTSNumberofDays = 0, SunEphemNumberofDays = 0, SunEclipseNumberofYears = 0;
    int SunDialogRadioLT = 0;  // 1: the rising and setting page shows local time
    // The rows selected in the solar eclipse list, first and last (0: none chosen yet).
    int startIndex = 0, stopIndex = 0;
};

const SunPagesState& SunPages();

// The counts at their reset values: 31 days, 12 years; marked (SceneChange::DialogSettings), so the
// pages made show them once the command is done.
void ResetSunPageCounts();
void ChooseLocalTimeForSunRising();
void SetSelectedEclipseRows(int first, int last);
