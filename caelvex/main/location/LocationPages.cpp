/*
 * Holds one file-local record of the dialogs' choices, read through a const reference; of the
 * functions that change it, only ResetCityChoice also marks the scene.
 */
#include "LocationPages.h"

#include "Scene.h"

namespace {
LocationPagesState pages;
}

const LocationPagesState& LocationPages()
{
    return pages;
}

void SetCityChoice(int index)
{
    pages.cityIndex = index;
}

void KeepSetLocationSides(const HemisphereFlags& sides)
{
    pages.setLocationSides = sides;
}

void ResetCityChoice()
{
    pages.cityIndex = 0;
    MarkSceneChanged(SceneChange::DialogSettings);
}

void SetConversionMonthIndex(int index)
{
    pages.conversionMonthIndex = index;
}
