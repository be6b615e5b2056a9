/*
 * Holds the one shared set of page choices, which SkyPages() exposes read-only and the setters
 * change without checking ranges.
 */
#include "SkyPages.h"

#include "DateRules.h"

namespace {
SkyPagesState pages;
}

const SkyPagesState& SkyPages()
{
    return pages;
}

void SetEclipticViewMonthIndex(int index)
{
    pages.eclipticViewMonthIndex = index;
}

void SetSkyViewMonthIndex(int index)
{
    pages.skyViewMonthIndex = index;
}

void SetSkyViewMonthChoice(int index)
{
    pages.skyViewMonthChoice = index;
}

void SetSkyViewStarIndex(int index)
{
    pages.skyViewStarIndex = index;
}

void ChooseSkyViewDate(const CalendarDate& date)
{
    SetSkyViewStarIndex(0);
    // CalendarDate counts months from 1, the index from 0: March becomes 2.
    SetSkyViewMonthIndex(date.month - 1);
    SetSkyViewDate(date.day, date.year);
}

void SetSkyViewDate(int day, int year)
{
    pages.SkyViewDay = day;
    pages.SkyViewYear = year;
}

void KeepSkyViewDayInMonth()
{
    // Uses the stored year and month, so set those first: day 31 with index 1 in 2024 becomes 29.
    const int length = DaysInMonth(pages.SkyViewYear, pages.skyViewMonthIndex + 1);
    if (length > 0 && pages.SkyViewDay > length)
        pages.SkyViewDay = length;
}
