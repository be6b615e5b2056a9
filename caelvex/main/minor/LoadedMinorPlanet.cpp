#include "LoadedMinorPlanet.h"

#include <cstdio>
#include <initializer_list>

#include "Scene.h"

namespace {
LoadedMinorPlanet minorPlanet;
}

const LoadedMinorPlanet& MinorPlanetState()
{
    return minorPlanet;
}

void SetObjectName(const std::string& name)
{
    minorPlanet.ObjectName = name;
    MarkSceneChanged(SceneChange::MinorPlanet);
}

void SetHeaderName(const std::string& name)
{
    std::snprintf(minorPlanet.HeaderName, sizeof minorPlanet.HeaderName, "%s", name.c_str());
}

void SetLoadedOrbit(const MinorPlanetOrbit& orbit)
{
    minorPlanet.loaded = orbit;
}

void SetDrawnOrbit(const MinorPlanetOrbit& orbit)
{
    minorPlanet.drawn = orbit;
}

void CompleteLoadedOrbit()
{
    MinorPlanetOrbit& loaded = minorPlanet.loaded;
    loaded.p = loaded.O + loaded.w;
    if (loaded.p > 360)
        loaded.p -= 360;
    loaded.L = loaded.M + loaded.p;
    if (loaded.L > 360)
        loaded.L -= 360;
}

void DrawLoadedOrbit()
{
    MinorPlanetOrbit drawn = minorPlanet.loaded;
    drawn.p = drawn.O + drawn.w;
    drawn.L = drawn.M + drawn.p;
    minorPlanet.drawn = drawn;
}

void ForgetMinorPlanetOrbit()
{
    for (MinorPlanetOrbit* orbit : {&minorPlanet.loaded, &minorPlanet.drawn}) {
        orbit->e = orbit->a = 0.0;
        orbit->year = orbit->month = orbit->day = 0.0;
    }
}

void SetEphemerisInput(const MinorPlanetEphemerisInput& input)
{
    minorPlanet.input = input;
}

void ResetMinorPlanet()
{
    minorPlanet = LoadedMinorPlanet();
}
