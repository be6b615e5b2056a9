#pragma once

// Apparent geocentric places of the planets from the VSOP87C series: one light-time pass,
// annual aberration, reduction to FK5, nutation in longitude and the true obliquity. Every Julian
// day here is dynamical time (TT); a caller with a UT instant converts it first
// (CAADynamicalTime::UTC2TT).
//
// Planet indices: 0 Mercury, 1 Venus, 2 Mars, 3 Jupiter, 4 Saturn, 5 Uranus, 6 Neptune.

// Heliocentric rectangular coordinates in astronomical units, ecliptic and equinox of date.
struct HeliocentricXYZ {
    double X;
    double Y;
    double Z;
};

// The Earth's position at t (Julian millennia from J2000.0): each coordinate the sum of its
// series of orders 0 to 4, added from order 0 upward.
HeliocentricXYZ EarthPositionVSOP87(double t);

// The planet's position at t, formed the same way. Returns false, and leaves `position`
// untouched, for an index outside 0 to 6.
bool PlanetPositionVSOP87(int planet, double t, HeliocentricXYZ& position);

// What one apparent-place computation gives.
struct PlanetApparentPlace {
    double RA;             // right ascension in degrees, -180 to +180 (two-argument arc tangent)
    double Dec;            // declination in degrees
    double sunDistance;    // r: the planet's distance from the Sun at the retarded time, AU
    double earthDistance;  // delta: distance from the Earth at JD to the retarded planet, AU
};

// The apparent place of the planet for the Julian day JD, with the Earth's position at JD given
// (so a table can compute it once per row). Returns false for an index outside 0 to 6, and then
// writes NaN into every field.
bool ComputePlanetApparentPlace(int planet, double JD, const HeliocentricXYZ& earth,
                                PlanetApparentPlace& place);

// Apparent right ascension (degrees, -180 to +180; callers add 360 to a negative value) and
// declination (degrees) of the planet for the Julian day JD. An index outside 0 to 6 has no
// place: RA and Dec are set to NaN.
void GetPlanetRaDecByJulian(double JD, int planet, double& RA, double& Dec);

// The seven planets' places for one instant, as GetPlanetRaDecByJulian gives them one by one (the
// same values to the last bit), with the Earth's series evaluated once for all of them. RA[p] and
// Dec[p] for planet index p.
void GetPlanetsRaDecByJulian(double JD, double RA[7], double Dec[7]);
