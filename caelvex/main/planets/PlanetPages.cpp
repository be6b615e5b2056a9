/*
 * Holds one set of page choices for the whole program and hands it out only as a const reference,
 * so each change goes through a setter here. Planet choices are stored as raw list positions and
 * turned into planets only when read. The setters overwrite plain fields, and only the reset of
 * the counts also marks the scene as changed.
 */
#include "PlanetPages.h"

#include "Scene.h"

namespace {
PlanetPagesState pages;
}

const PlanetPagesState& PlanetPages()
{
    return pages;
}

Planet PlanetOfChoice(int position)
{
    // The setters store positions unchecked, so this range test is what keeps both planet getters
    // from indexing outside kSkyPlanets, for example at -1.
    return position >= 0 && position < kSkyPlanetCount ? kSkyPlanets[position] : Planet::Earth;
}

void SetPlanetChoice(int position)
{
    pages.planetChoice = position;
}

Planet ChosenPlanet()
{
    return PlanetOfChoice(pages.planetChoice);
}

void SetPhenomenaPlanet(int position)
{
    pages.phenomenaPlanetChoice = position;
}

Planet PhenomenaPlanet()
{
    return PlanetOfChoice(pages.phenomenaPlanetChoice);
}

void SetPhenomenaPlanetChanged(bool changed)
{
    pages.phenomenaPlanetChanged = changed ? 1 : 0;
}

void SetPhenomenaKind(PhenomenaKind kind)
{
    // All four flags are rewritten on each call, so the previous kind cannot stay set beside the
    // new one.
    pages.conjunctionsAsked = kind == PhenomenaConjunctions ? 1 : 0;
    pages.elongationsAsked = kind == PhenomenaElongations ? 1 : 0;
    pages.oppositionsAsked = kind == PhenomenaOppositions ? 1 : 0;
    pages.stationsAsked = kind == PhenomenaStations ? 1 : 0;
}

PhenomenaKind ChosenPhenomenaKind()
{
    if (pages.elongationsAsked == 1)
        return PhenomenaElongations;
    if (pages.oppositionsAsked == 1)
        return PhenomenaOppositions;
    if (pages.stationsAsked == 1)
        return PhenomenaStations;
    // Conjunctions need no test of their own: they are the answer when none of the other three
    // flags is 1.
    return PhenomenaConjunctions;
}

void ResetPlanetPageCounts()
{
    pages.PlanetRTSNumberofDays = 31;
    pages.PlanetEphemNumberDays = 31;
    pages.PlanetPhenomenaNumberofEvents = 12;
    pages.EquinSolstNumberofYears = 12;
    MarkSceneChanged(SceneChange::DialogSettings);
}

void SetPlanetEphemerisDays(int days)
{
    pages.PlanetEphemNumberDays = days;
}

void ChooseLocalTimeForEquinoxes()
{
    pages.equinoxesInLocalTime = 1;
}

void KeepPlanetReportInstant(const std::string& month, const std::string& day, const std::string& hour,
                             const std::string& minute, const std::string& second)
{
    // Only these five texts change; the planet's data stays as it was until KeepPlanetReportData
    // replaces it.
    pages.report.month = month;
    pages.report.day = day;
    pages.report.hour = hour;
    pages.report.minute = minute;
    pages.report.second = second;
}

void KeepPlanetReportData(const PlanetDataResult& data)
{
    pages.report.name = data.name;
    pages.report.julianDay = data.julianDay;
    pages.report.sunDistance = data.sunDistance;
    pages.report.earthDistance = data.earthDistance;
    pages.report.phaseAngle = data.phaseAngle;
    pages.report.magnitude = data.magnitude;
    pages.report.semidiameter = data.semidiameter;
    pages.report.ra = data.raText;
    pages.report.dec = data.decText;
    for (int k = 0; k < 3; ++k) {
        pages.raParts[k] = data.raParts[k];
        pages.decParts[k] = data.decParts[k];
    }
}

void ToggleMoonsMirror(bool eastWest)
{
    int& flag = eastWest ? pages.JupMoonsSwitchEW : pages.JupMoonsSwitchNS;
    // Turns 0 into 1 and 1 into 0, which relies on the flag never holding another value.
    flag = 1 - flag;
}
