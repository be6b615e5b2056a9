#pragma once
// The minor planet or comet of the program: one record, the built-in default (no object) or what
// File > Open copied from an orbital-elements file. Read it through MinorPlanetState(); only the
// verbs below change it, each marking the change (SceneChange::MinorPlanet, Scene.h). What the
// orrery draws and what the integration starts from are each made from the record by one function
// (DrawnOrbitOf, IntegrationInputOf), so no copy of it can fall behind.
#include <optional>
#include <string>

#include "NumInt.h"
#include "OrbitalElementsFile.h"

// Where the record came from.
enum class MinorPlanetOrigin {
    BuiltInDefault,  // the program's own: no object, nothing to draw or integrate
    File,            // an orbital-elements file, opened and checked (ElementsFile.h)
};

struct LoadedMinorPlanet {
    MinorPlanetOrigin origin = MinorPlanetOrigin::BuiltInDefault;
    std::string ObjectName;      // the file's object name ("" for the built-in default)
    char HeaderName[128] = {};   // the name the ephemeris list is titled with (ObjectName, cut)
    OrbitalElementsFile file{};  // the file as read: its elements and the texts of its values
    // The perihelion date the orrery draws the object from (PerihelionJulianDay as a calendar
    // instant); none when the file gives none of the years 1000-3000.
    std::optional<CalendarInstant> perihelion;
};

const LoadedMinorPlanet& MinorPlanetState();

// The record an opened file makes: its origin File, its name, the file and its perihelion date.
LoadedMinorPlanet MinorPlanetFromFile(const OrbitalElementsFile& file);

// The checked file becomes the object (its record made once, MinorPlanetFromFile).
void LoadMinorPlanet(const OrbitalElementsFile& file);
// The object is forgotten: back to the built-in default.
void ForgetMinorPlanet();
// Back to the program image's (the built-in default) without marking a change: the tests' reset.
void ResetMinorPlanet();

// The elements of the object as read from its file; nullptr for the built-in default.
const OrbitalElementsFile* LoadedOrbitalElements();

// An orbit as the orrery's drawers take it: eccentricity, semi-major axis (AU), inclination,
// node, argument of perihelion, longitude of perihelion, mean anomaly and mean longitude
// (degrees), and the date the mean anomaly holds for (year, month, day with its fraction).
struct MinorPlanetOrbit {
    double e = 0, a = 0, i = 0, O = 0, w = 0, p = 0, M = 0, L = 0;
    double year = 0, month = 0, day = 0;
};

// The longitude of perihelion node + argument of perihelion (degrees), less 360 once when above it.
double LongitudeOfPerihelion(double node, double argument);

// True when the orrery and the charts draw the object: one from a file with a semi-major axis, an
// eccentricity other than 0 and a perihelion date.
bool MinorPlanetDrawn(const LoadedMinorPlanet& state);

// The set the orrery's two-body drawing uses: the file's elements at the perihelion date, where
// the mean anomaly is 0, so the mean longitude is the longitude of perihelion. All 0 (a = 0:
// nothing to draw) when the object is not drawn (MinorPlanetDrawn).
MinorPlanetOrbit DrawnOrbitOf(const LoadedMinorPlanet& state);

// The set the integration starts from (IntegrationElements: at the file's epoch with its mean
// anomaly, a file without one at its perihelion date with M = 0; equinox 2000). False, with
// *elements unchanged, for the built-in default.
bool IntegrationInputOf(const LoadedMinorPlanet& state, apc::NumIntElements* elements);
