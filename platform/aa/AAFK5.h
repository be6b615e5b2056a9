// Reduction of VSOP87 places (dynamical ecliptic and equinox of date) to the FK5 system.
// Source: Meeus, Astronomical Algorithms, 2nd ed., ch. 32.
// Failure: nothing is thrown; a NaN or infinite argument gives NaN results.
#pragma once

class CAAFK5
{
public:
    // Correction to add to a longitude, degrees; Longitude and Latitude in degrees.
    static double CorrectionInLongitude(double Longitude, double Latitude, double JD);
    // Correction to add to a latitude, degrees.
    static double CorrectionInLatitude(double Longitude, double JD);
};
