#include "OrreryView.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "Scene.h"

namespace {
OrreryView view;

// A field of the view set to value; a change is marked for the main view (Scene.h).
template <typename Value>
void Put(Value* field, Value value)
{
    if (*field == value)
        return;
    *field = value;
    MarkSceneChanged(SceneChange::OrrerySettings);
}

// A typed text kept in a buffer of the view, cut to it.
template <std::size_t Size>
void PutText(char (&buffer)[Size], const std::string& text)
{
    char kept[Size];
    std::snprintf(kept, Size, "%s", text.c_str());
    if (std::strcmp(kept, buffer) == 0)
        return;
    std::memcpy(buffer, kept, Size);
    MarkSceneChanged(SceneChange::OrrerySettings);
}
} // namespace

const OrreryView& Orrery()
{
    return view;
}

void SetOrreryViewMode(int orbitingPlanets, int earthMoonSun, int apparentSun, int altAz)
{
    Put(&view.orbitingPlanetsShown, orbitingPlanets);
    Put(&view.earthMoonSunShown, earthMoonSun);
    Put(&view.apparentSunShown, apparentSun);
    Put(&view.altAzSkyShown, altAz);
}

void KeepOnlyShownViewModes()
{
    for (int* flag : {&view.orbitingPlanetsShown, &view.earthMoonSunShown, &view.apparentSunShown,
                      &view.altAzSkyShown})
        if (*flag != 1)
            Put(flag, 0);
}

void SetOrbitScale(double scale)
{
    Put(&view.OrbScale, scale);
}

void SetScaleBarPosition(double position)
{
    Put(&view.scaleBarPosition, position);
    if (view.OrbScale != kEarthMoonSunScale)
        Put(&view.OrbScale, position);
}

void SetTiltPosition(double position)
{
    Put(&view.tiltPosition, position);
}

void SetRotationPosition(double position)
{
    Put(&view.rotationPosition, position);
}

void SetViewOffsets(double vertical, double horizontal, const std::string& verticalText,
                    const std::string& horizontalText)
{
    Put(&view.VoffsetMain, vertical);
    Put(&view.HoffsetMain, horizontal);
    PutText(view.RotXBuf, verticalText);
    PutText(view.RotZBuf, horizontalText);
}

void SetOrbitSpeed(double daysPerTick)
{
    Put(&view.OrbSpeed, daysPerTick);
}

void SetAnimationDirection(int forward, int reverse)
{
    Put(&view.Forward, forward);
    Put(&view.Reverse, reverse);
}

void SetPlanetShown(Planet planet, int shown)
{
    Put(&view.ShowOrbit[PlanetIndex(planet)], shown);
}

void SetPlanetPathShown(Planet planet, int shown)
{
    Put(&view.ShowOrbitPath[PlanetIndex(planet)], shown);
}

void SetMinorPlanetShown(int shown)
{
    view.ShowAstOrbit = shown;
    MarkSceneChanged(SceneChange::MinorPlanet);
}

void SetViewOption(int OrreryView::*option, int value)
{
    Put(&(view.*option), value);
}

void ResetOrreryView()
{
    view = OrreryView();
    MarkSceneChanged(SceneChange::OrrerySettings);
}
