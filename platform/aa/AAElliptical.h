// Apparent geocentric places of the Sun and the planets from the complete VSOP87 version C
// series, and the light time.
// Source: Meeus, Astronomical Algorithms, 2nd ed., ch. 33, on VSOP87 (Bretagnon and Francou,
// Astron. Astrophys. 202, 309, 1988), version C.
// Failure: nothing is thrown; a NaN or infinite argument gives NaN results.
#pragma once

class CAAEllipticalPlanetaryDetails
{
public:
    CAAEllipticalPlanetaryDetails();

    // Geometric geocentric place (light time applied, no aberration), degrees and AU.
    double TrueGeocentricLongitude;
    double TrueGeocentricLatitude;
    double TrueGeocentricDistance;
    double TrueLightTime;          // days
    // Apparent place: aberration, FK5, nutation; right ascension in hours [0, 24), declination
    // in degrees.
    double ApparentGeocentricLongitude;
    double ApparentGeocentricLatitude;
    double ApparentGeocentricDistance;
    double ApparentLightTime;      // days
    double ApparentGeocentricRA;
    double ApparentGeocentricDeclination;
    // Heliocentric place of the planet at the time the light left it (degrees, AU).
    double HeliocentricLongitude;
    double HeliocentricLatitude;
    double HeliocentricDistance;
    // False for an object code the layer does not know; every value is then NaN.
    bool bValid;
};

class CAAElliptical
{
public:
    // Object codes: the planet index + 1; 0 is the Sun.
    enum EllipticalObject
    {
        SUN = 0,
        MERCURY = 1,
        VENUS = 2,
        MARS = 3,
        JUPITER = 4,
        SATURN = 5,
        URANUS = 6,
        NEPTUNE = 7
    };

    // Light time in days for a distance in AU.
    static double DistanceToLightTime(double Distance);

    // JD is used as dynamical time. The full series is used whatever the flag.
    static CAAEllipticalPlanetaryDetails Calculate(double JD, EllipticalObject object,
                                                   bool bHighPrecision);
    static CAAEllipticalPlanetaryDetails Calculate(double JD, int object, bool bHighPrecision);
};
