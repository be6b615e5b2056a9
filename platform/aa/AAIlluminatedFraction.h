// Phase angle, illuminated fraction and visual magnitude of a planet (textbook chapter 41).
// Source: Meeus, Astronomical Algorithms, 2nd ed., ch. 41.
// Failure: nothing is thrown; a NaN or infinite argument gives NaN results.
#pragma once

class CAAIlluminatedFraction
{
public:
    // Phase angle in degrees [0, 180] from r = planet-Sun, R = Earth-Sun and
    // Delta = planet-Earth distances (AU). Mind the order: Earth-Sun second.
    static double PhaseAngle(double r, double R, double Delta);
    // Illuminated fraction of the disc, 0 to 1, for a phase angle in degrees.
    static double IlluminatedFraction(double PhaseAngle);
    static double IlluminatedFraction(double r, double R, double Delta);

    // Visual magnitudes, the set adopted by the Astronomical Almanac in 1984 (i = phase angle
    // in degrees; for Saturn B and DeltaU of the ring, degrees).
    static double MercuryMagnitudeAA(double r, double Delta, double i);
    static double VenusMagnitudeAA(double r, double Delta, double i);
    static double MarsMagnitudeAA(double r, double Delta, double i);
    static double JupiterMagnitudeAA(double r, double Delta, double i);
    static double SaturnMagnitudeAA(double r, double Delta, double DeltaU, double B);
    static double UranusMagnitudeAA(double r, double Delta);
    static double NeptuneMagnitudeAA(double r, double Delta);

    // The older set of G. Mueller.
    static double MercuryMagnitudeMuller(double r, double Delta, double i);
    static double VenusMagnitudeMuller(double r, double Delta, double i);
    static double MarsMagnitudeMuller(double r, double Delta, double i);
    static double JupiterMagnitudeMuller(double r, double Delta);
    static double SaturnMagnitudeMuller(double r, double Delta, double DeltaU, double B);
    static double UranusMagnitudeMuller(double r, double Delta);
    static double NeptuneMagnitudeMuller(double r, double Delta);
};
