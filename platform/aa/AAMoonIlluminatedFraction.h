// Elongation, phase angle and illuminated fraction of the Moon (textbook chapter 48).
// Source: Meeus, Astronomical Algorithms, 2nd ed., ch. 48.
// Failure: nothing is thrown; a NaN or infinite argument gives NaN results.
#pragma once

class CAAMoonIlluminatedFraction
{
public:
    // Angular distance Moon - Sun, degrees [0, 180]; right ascensions in hours, declinations
    // in degrees.
    static double GeocentricElongation(double ObjectAlpha, double ObjectDelta, double SunAlpha,
                                       double SunDelta);
    // Phase angle in degrees [0, 180] from the elongation (degrees) and the Earth-Moon and
    // Earth-Sun distances (same unit).
    static double PhaseAngle(double GeocentricElongation, double EarthObjectDistance,
                             double EarthSunDistance);
    // Illuminated fraction of the disc, 0 to 1, for a phase angle in degrees.
    static double IlluminatedFraction(double PhaseAngle);
    // Position angle of the midpoint of the bright limb, degrees [0, 360), measured from the
    // north towards the east; right ascensions in hours.
    static double PositionAngle(double SunAlpha, double SunDelta, double ObjectAlpha,
                                double ObjectDelta);
};
