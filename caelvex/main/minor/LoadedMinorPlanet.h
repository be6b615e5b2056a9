#pragma once
#include <string>

// The minor planet or comet loaded from an orbital-elements file: its elements as loaded, the copy
// the views draw and the element set the ephemeris integrates from. Read it through
// MinorPlanetState(); only the functions below change it (the views only read it).

// An orbit: eccentricity, semi-major axis (AU), inclination, node, argument of perihelion,
// longitude of perihelion, mean anomaly and mean longitude (degrees), and the date the elements
// hold for (year, month, day with its fraction; the perihelion date, 0 without one).
struct MinorPlanetOrbit {
    double e = 0, a = 0, i = 0, O = 0, w = 0, p = 0, M = 0, L = 0;
    double year = 0, month = 0, day = 0;
};

// The set the ephemeris commands integrate from: eccentricity, semi-major axis (AU), inclination,
// node, argument of perihelion, mean anomaly (degrees), the equinox (a year) and the start date.
struct MinorPlanetEphemerisInput {
    double eccX = 0, aX = 0, incX = 0, OX = 0, wX = 0, MoX = 0, EquinoxX = 0;
    int yearQ = 0, monthQ = 0, dayQ = 0;
};

struct LoadedMinorPlanet {
    std::string ObjectName;   // the file's object name ("" when none is loaded)
    char HeaderName[128] = {};  // the name the ephemeris list is titled with
    MinorPlanetOrbit loaded;  // as read from the file
    MinorPlanetOrbit drawn;   // the copy the orrery and the views draw
    MinorPlanetEphemerisInput input;
};

const LoadedMinorPlanet& MinorPlanetState();

// The object's name: a loaded minor planet has one, none is loaded without (the views that show
// it are marked changed, Scene.h).
void SetObjectName(const std::string& name);
// The ephemeris list's title name (cut to its buffer).
void SetHeaderName(const std::string& name);
void SetLoadedOrbit(const MinorPlanetOrbit& orbit);
void SetDrawnOrbit(const MinorPlanetOrbit& orbit);
// The loaded orbit's longitude of perihelion (node + argument) and mean longitude (mean anomaly +
// longitude of perihelion), each less 360 once when above it.
void CompleteLoadedOrbit();
// The drawn orbit becomes the loaded one, its longitude of perihelion node + argument and its mean
// longitude mean anomaly + longitude of perihelion.
void DrawLoadedOrbit();
// Eccentricity, semi-major axis and date of the loaded and the drawn orbit back to 0: nothing to
// draw or integrate.
void ForgetMinorPlanetOrbit();

void SetEphemerisInput(const MinorPlanetEphemerisInput& input);

// Back to the program image's: nothing loaded.
void ResetMinorPlanet();
