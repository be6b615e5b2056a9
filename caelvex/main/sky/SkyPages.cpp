#include "SkyPages.h"

namespace {
SkyPagesState pages;
}

const SkyPagesState& SkyPages()
{
    return pages;
}

void SetEclipticViewMonthIndex(int index)
{
    pages.ComboBox9XIndex = index;
}

void SetSkyViewMonthIndex(int index)
{
    pages.ComboBox9ZXIndex = index;
}

void SetSkyViewMonthChoice(int index)
{
    pages.ComboBox9ZXIndexChange = index;
}

void SetSkyViewStarIndex(int index)
{
    pages.ComboBox9ZX1Index = index;
}
