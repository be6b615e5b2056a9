#include "OrreryView.h"

#include <cstdio>
#include <initializer_list>

#include "Scene.h"

namespace {
OrreryView view;
}

const OrreryView& Orrery()
{
    return view;
}

void SetOrreryViewMode(int orbitingPlanets, int earthMoonSun, int apparentSun, int altAz)
{
    view.orbitingPlanetsShown = orbitingPlanets;
    view.earthMoonSunShown = earthMoonSun;
    view.apparentSunShown = apparentSun;
    view.altAzSkyShown = altAz;
}

void KeepOnlyShownViewModes()
{
    for (int* flag : {&view.orbitingPlanetsShown, &view.earthMoonSunShown, &view.apparentSunShown,
                      &view.altAzSkyShown})
        if (*flag != 1)
            *flag = 0;
}

void SetOrbitScale(double scale)
{
    view.OrbScale = scale;
}

void SetScaleBarPosition(double position)
{
    view.scaleBarPosition = position;
    if (view.OrbScale != kEarthMoonSunScale)
        view.OrbScale = position;
}

void SetTiltPosition(double position)
{
    view.tiltPosition = position;
}

void SetRotationPosition(double position)
{
    view.rotationPosition = position;
}

void SetViewOffsets(double vertical, double horizontal, const std::string& verticalText,
                    const std::string& horizontalText)
{
    view.VoffsetMain = vertical;
    view.HoffsetMain = horizontal;
    std::snprintf(view.RotXBuf, sizeof view.RotXBuf, "%s", verticalText.c_str());
    std::snprintf(view.RotZBuf, sizeof view.RotZBuf, "%s", horizontalText.c_str());
}

void SetOrbitSpeed(double daysPerTick)
{
    view.OrbSpeed = daysPerTick;
}

void SetAnimationDirection(int forward, int reverse)
{
    view.Forward = forward;
    view.Reverse = reverse;
}

void SetPlanetShown(Planet planet, int shown)
{
    view.ShowOrbit[PlanetIndex(planet)] = shown;
}

void SetPlanetPathShown(Planet planet, int shown)
{
    view.ShowOrbitPath[PlanetIndex(planet)] = shown;
}

void SetMinorPlanetShown(int shown)
{
    view.ShowAstOrbit = shown;
    MarkSceneChanged(SceneChange::MinorPlanet);
}

void SetViewOption(int OrreryView::*option, int value)
{
    view.*option = value;
}

void ResetOrreryView()
{
    view = OrreryView();
}
