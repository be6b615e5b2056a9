#pragma once
// The elements the orrery draws from: the mean elements of date of the eight planets and of the
// Moon, and the painter's copies of them with the epochs they are drawn for. Read them through
// OrreryOrbits(); only the functions below change them, each marking the change
// (SceneChange::MeanOrbits, Scene.h) so the main view is drawn again once the command is done.
#include "OrbElements.h"
#include "Planet.h"

// The copy the painter draws a body from: semi-major axis (AU), eccentricity, inclination, node,
// longitude of perihelion and mean longitude (degrees), and the date (year, month, day) they are
// drawn for.
struct DrawnElements {
    double a = 0, e = 0, i = 0, O = 0, p = 0, L = 0;
    double year = 0, month = 0, day = 0;
};

// A body's mean elements of date (a AU; e; i, N, p, L, w, M degrees) and the painter's copy.
struct OrbitOfBody {
    MeanElements mean{};
    DrawnElements drawn;
};

struct OrreryElements {
    OrbitOfBody planets[kPlanetCount];  // indexed by PlanetIndex
    OrbitOfBody moon;                   // the Earth Moon Sun view's Moon
    double JD = 0;                      // the Julian day the planets' mean elements are of
};

const OrreryElements& OrreryOrbits();

// The eight planets' mean elements of date for the Julian day jd, and their copies of semi-major
// axis, eccentricity, inclination, node, longitude of perihelion and mean longitude.
void ComputeMeanElementsOfPlanets(double jd);

// The date the eight planets are drawn for.
void SetPlanetEpochs(double year, double month, double day);

// The Moon's mean elements, its copy of them and the date it is drawn for.
void SetMoonOrbit(const MeanElements& mean, double year, double month, double day);

// Back to the program image's elements: all 0.
void ResetOrreryElements();
