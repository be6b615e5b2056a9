/*
 * Holds the single SunPagesState that the Sun pages share. SunPages() hands it out as a const
 * reference, so changes go through the setters here; only the count reset marks the scene as
 * changed.
 */
#include "SunPages.h"

#include "Scene.h"

namespace {
SunPagesState pages;
}

const SunPagesState& SunPages()
{
    return pages;
}

void ResetSunPageCounts()
{
    pages.SunRTSNumberofDays = 31;
    pages.SunEphemNumberofDays = 31;
    pages.SunEclipseNumberofYears = 12;
    MarkSceneChanged(SceneChange::DialogSettings);
}

void ChooseLocalTimeForSunRising()
{
    pages.sunRisingInLocalTime = 1;
}

void SetSelectedEclipseRows(int first, int last)
{
    pages.startIndex = first;
    pages.stopIndex = last;
}

void ChooseEclipseForPath(const EclipsePathFields& eclipse)
{
    pages.pathEclipse = eclipse;
}
