/*
 * Keeps the one minor planet record and derives from it what is drawn and what is integrated.
 * Loading builds a complete new record from the file, replaces the old one in a single assignment
 * and then marks the scene. The deriving functions take a record as a parameter and compute afresh
 * on each call, so they keep no state of their own.
 */
#include "LoadedMinorPlanet.h"

#include <cstdio>

#include "Scene.h"
#include "TextDecoder.h"

namespace {
LoadedMinorPlanet minorPlanet;
}

const LoadedMinorPlanet& MinorPlanetState()
{
    return minorPlanet;
}

LoadedMinorPlanet MinorPlanetFromFile(const OrbitalElementsFile& file)
{
    LoadedMinorPlanet state;
    state.origin = MinorPlanetOrigin::File;
    state.ObjectName = file.name;
    // As much of the name as the title holds, cut between characters.
    std::snprintf(state.HeaderName, sizeof state.HeaderName, "%s",
                  StartWithin(file.name, sizeof state.HeaderName - 1).c_str());
    state.file = file;
    // 0 means no usable date: perihelion then stays empty and MinorPlanetDrawn refuses the object,
    // though IntegrationInputOf still accepts it.
    const double jd = PerihelionJulianDay(file);
    if (jd != 0.0)
        state.perihelion = GregorianFromJulianDay(jd);
    return state;
}

void LoadMinorPlanet(const OrbitalElementsFile& file)
{
    minorPlanet = MinorPlanetFromFile(file);
    MarkSceneChanged(SceneChange::MinorPlanet);
}

void ForgetMinorPlanet()
{
    minorPlanet = LoadedMinorPlanet();
    MarkSceneChanged(SceneChange::MinorPlanet);
}

void ResetMinorPlanet()
{
    minorPlanet = LoadedMinorPlanet();
}

const OrbitalElementsFile* LoadedOrbitalElements()
{
    // The pointer leads into the shared record, so a later load or reset changes what its holder
    // reads.
    return minorPlanet.origin == MinorPlanetOrigin::File ? &minorPlanet.file : nullptr;
}

double LongitudeOfPerihelion(double node, double argument)
{
    const double p = node + argument;
    // A node of 300 and an argument of 100 give 400, returned as 40; a sum of exactly 360 stays
    // 360.
    return p > 360 ? p - 360 : p;
}

bool MinorPlanetDrawn(const LoadedMinorPlanet& state)
{
    // A perihelion date's month and day are never 0 (GregorianFromJulianDay of a date of the
    // years 1000-3000).
    return state.origin == MinorPlanetOrigin::File && state.perihelion && state.file.a != 0.0 && state.file.e != 0.0;
}

MinorPlanetOrbit DrawnOrbitOf(const LoadedMinorPlanet& state)
{
    MinorPlanetOrbit drawn;
    if (!MinorPlanetDrawn(state))
        return drawn;
    const OrbitalElementsFile& file = state.file;
    drawn.e = file.e;
    drawn.a = file.a;
    drawn.i = file.i;
    drawn.O = file.node;
    drawn.w = file.peri;
    drawn.p = LongitudeOfPerihelion(file.node, file.peri);
    drawn.M = 0.0;
    drawn.L = drawn.p;
    drawn.year = state.perihelion->year;
    drawn.month = state.perihelion->month;
    drawn.day = state.perihelion->day;
    return drawn;
}

bool IntegrationInputOf(const LoadedMinorPlanet& state, apc::NumIntElements* elements)
{
    if (state.origin != MinorPlanetOrigin::File)
        return false;
    *elements = IntegrationElements(state.file);
    return true;
}
