#pragma once
// The settings of the planet table pages and of the moons pictures: the planets chosen in their
// combo boxes, the kind of phenomenon asked for, the counts their fields were last given, the
// pictures' mirror switches, and the Planet Data page's report texts of its last planet. Read them through PlanetPages(); only the functions below change them.
#include <string>

#include "PlanetDataPage.h"
#include "PlanetTables.h"

struct PlanetPagesState {
    // The planet choice lists' positions (kSkyPlanets[position]; 0: Mercury): the planet of the
    // Data, Rise/Transit/Set and Ephemeris pages, and of the Planetary Phenomena page.
    int planetChoice = 0;
    int phenomenaPlanetChoice = 0;
    // The phenomenon asked for: exactly one is 1.
    int conjunctionsAsked = 1, elongationsAsked = 0, oppositionsAsked = 0, stationsAsked = 0;
    int phenomenaPlanetChanged = 0;  // 1: its planet changed since the last "Go"
    // The counts the pages' fields were last reset to (the ephemeris's also what its "Go" read).
    int PlanetRTSNumberofDays = 0, PlanetEphemNumberDays = 0, PlanetPhenomenaNumberofEvents = 0,
        EquinSolstNumberofYears = 0;
    int equinoxesInLocalTime = 0;  // 1: the equinox page shows local time
    // The moons pictures drawn mirrored east-west or north-south (1).
    int JupMoonsSwitchEW = 0, JupMoonsSwitchNS = 0;
    // The report texts of the planet and instant the Planet Data page last computed; "Calculate
    // Data" adds the year, the horizontal and ecliptic places and the location.
    PlanetReportTexts report;
    // That planet's right ascension (hours, minutes, seconds) and declination (degrees, minutes,
    // seconds, each with the sign), as the report shows them.
    double raParts[3] = {}, decParts[3] = {};
};

const PlanetPagesState& PlanetPages();

// The planet at a position of the planet choice lists (Mercury .. Neptune without the Earth); a
// position outside the list gives the Earth, for which the planet pages compute nothing.
Planet PlanetOfChoice(int position);

// The planet chosen on the Data, Rise/Transit/Set and Ephemeris pages, by its list position.
void SetPlanetChoice(int position);
Planet ChosenPlanet();
// The planet of the phenomena page by its list position, and whether it changed since the last "Go".
void SetPhenomenaPlanet(int position);
Planet PhenomenaPlanet();
void SetPhenomenaPlanetChanged(bool changed);
// The phenomenon asked for (its flag 1, the others 0).
void SetPhenomenaKind(PhenomenaKind kind);
PhenomenaKind ChosenPhenomenaKind();

// The counts at their reset values: 31 days, 12 events, 12 years; marked
// (SceneChange::DialogSettings), so the pages made show them once the command is done.
void ResetPlanetPageCounts();
void SetPlanetEphemerisDays(int days);
void ChooseLocalTimeForEquinoxes();

// The Planet Data page's instant (month, day, hour, minute, second as shown) and its planet's data.
void KeepPlanetReportInstant(const std::string& month, const std::string& day, const std::string& hour,
                             const std::string& minute, const std::string& second);
void KeepPlanetReportData(const PlanetDataResult& data);

// Mirrors the moons pictures east-west (true) or north-south (false) once more.
void ToggleMoonsMirror(bool eastWest);
