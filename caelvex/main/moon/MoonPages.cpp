/*
 * Holds the one process-wide settings record, read through a const reference and changed by the
 * setters here; of these, only the count reset marks the scene as changed.
 */
#include "MoonPages.h"

#include "Scene.h"

namespace {
MoonPagesState pages;
}

const MoonPagesState& MoonPages()
{
    // The reference is to the live record, so later changes show through it.
    return pages;
}

void ResetMoonPageCounts()
{
    pages.MoonRTSNumberofDays = 31;
    pages.MoonPhaseNumberofDays = 31;
    pages.MoonEphemNumberofDays = 31;
    pages.MoonEclipseNumberofYears = 12;
    MarkSceneChanged(SceneChange::DialogSettings);
}

void SetLunarCalendarMonthIndex(int index)
{
    pages.lunarCalendarMonthIndex = index;
}

void KeepLunarCalendarShown(int year, int month)
{
    pages.LunarCalendarYear = year;
    pages.LunarCalendarMonth = month;
}

void SetGiantViewsMonthIndex(int index)
{
    pages.giantViewsMonthIndex = index;
}

void KeepMoonDataPlace(const MoonDataTexts& place)
{
    pages.place = place;
}
