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
    pages.ComboBox10Index = index;
}

void KeepSetLocationSides(const HemisphereFlags& sides)
{
    pages.setLocationSides = sides;
}

void ResetCityChoice()
{
    pages.ComboBox10Index = 0;
    MarkSceneChanged(SceneChange::DialogSettings);
}

void SetConversionMonthIndex(int index)
{
    pages.ComboBox2XDateIndex = index;
}
