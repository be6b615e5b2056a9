#pragma once

// Apparent geocentric places of the planets from the VSOP87C series (the Chebyshev fits of
// caelvex/vsop87/VSOP87Fitted.h, within 0.001" of the full series): one light-time pass,
// annual aberration, reduction to FK5, nutation in longitude and the true obliquity. Every Julian
// day here is dynamical time (TT); a caller with a UT instant converts it first
// (CAADynamicalTime::UTC2TT).
//
#include "Planet.h"

// Heliocentric rectangular coordinates in astronomical units, ecliptic and equinox of date.
struct HeliocentricXYZ {
    double X;
    double Y;
    double Z;
};

// The Earth's position at the Julian day JD (TT): VSOP87Place's.
HeliocentricXYZ EarthPositionAt(double JD);

// The planet's position at JD (the Earth's too), the same way. Returns false, and leaves
// `position` untouched, for a value outside the Planet enumeration.
bool PlanetPositionAt(Planet planet, double JD, HeliocentricXYZ& position);

// What one apparent-place computation gives.
struct PlanetApparentPlace {
    double RA;             // right ascension in degrees, -180 to +180 (two-argument arc tangent)
    double Dec;            // declination in degrees
    double sunDistance;    // r: the planet's distance from the Sun at the retarded time, AU
    double earthDistance;  // delta: distance from the Earth at JD to the retarded planet, AU
};

// The apparent place of the planet for the Julian day JD, with the Earth's position at JD given
// (so a table can compute it once per row). Returns false for the Earth or a value outside the
// enumeration, and then writes NaN into every field.
bool ComputePlanetApparentPlace(Planet planet, double JD, const HeliocentricXYZ& earth,
                                PlanetApparentPlace& place);

// Apparent right ascension (degrees, -180 to +180; callers add 360 to a negative value) and
// declination (degrees) of the planet for the Julian day JD. The Earth, or a value outside the
// enumeration, has no place: RA and Dec are set to NaN.
void GetPlanetRaDecByJulian(double JD, Planet planet, double& RA, double& Dec);

// The places of the seven planets of kSkyPlanets for one instant, as GetPlanetRaDecByJulian gives
// them one by one (the same values to the last bit), with the Earth's series evaluated once for all
// of them. RA[PlanetIndex(p)] and Dec[PlanetIndex(p)] for planet p; the Earth's row is NaN.
void GetPlanetsRaDecByJulian(double JD, double RA[kPlanetCount], double Dec[kPlanetCount]);
