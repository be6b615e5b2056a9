// Sidereal time at Greenwich.
// Source: Meeus, Astronomical Algorithms, 2nd ed., ch. 12.
// Failure: nothing is thrown; a NaN or infinite argument gives NaN results.
#pragma once

class CAASidereal
{
public:
    // Mean sidereal time at Greenwich for the UT Julian day JD, hours [0, 24).
    static double MeanGreenwichSiderealTime(double JD);
    // Apparent sidereal time (mean + nutation in right ascension), hours [0, 24).
    static double ApparentGreenwichSiderealTime(double JD);
};
