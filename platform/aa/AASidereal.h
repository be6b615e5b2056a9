// Sidereal time at Greenwich.
#pragma once

class CAASidereal
{
public:
    // Mean sidereal time at Greenwich for the UT Julian day JD, hours [0, 24).
    static double MeanGreenwichSiderealTime(double JD);
    // Apparent sidereal time (mean + nutation in right ascension), hours [0, 24).
    static double ApparentGreenwichSiderealTime(double JD);
};
