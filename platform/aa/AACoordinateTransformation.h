// Ecliptic, equatorial and horizontal coordinates and the angle helpers.
// Right ascensions and hour angles cross this interface in hours, all other angles in degrees.
// Source: Meeus, Astronomical Algorithms, 2nd ed., ch. 13.
// Failure: nothing is thrown; a NaN or infinite argument gives NaN results.
#pragma once

#include "AA2DCoordinate.h"

class CAACoordinateTransformation
{
public:
    // (longitude, latitude, obliquity) -> X = right ascension in hours [0, 24), Y = declination.
    static CAA2DCoordinate Ecliptic2Equatorial(double Lambda, double Beta, double Epsilon);
    // (right ascension in hours, declination, obliquity) -> X = longitude [0, 360), Y = latitude.
    static CAA2DCoordinate Equatorial2Ecliptic(double Alpha, double Delta, double Epsilon);
    // (local hour angle in hours, declination, latitude) -> X = azimuth measured from the south,
    // positive towards the west, [0, 360); Y = altitude.
    static CAA2DCoordinate Equatorial2Horizontal(double LocalHourAngle, double Delta,
                                                 double Latitude);
    // (azimuth from the south, altitude, latitude) -> X = local hour angle in hours [0, 24),
    // Y = declination.
    static CAA2DCoordinate Horizontal2Equatorial(double Azimuth, double Altitude, double Latitude);

    // d + m/60 + s/3600 with each part used with its own sign; false negates the sum.
    static double DMSToDegrees(double Degrees, double Minutes, double Seconds,
                               bool bPositive = true);

    static double PI();
    static double DegreesToRadians(double Degrees);
    static double RadiansToDegrees(double Radians);
    static double RadiansToHours(double Radians);
    static double HoursToRadians(double Hours);
    static double HoursToDegrees(double Hours);
    static double DegreesToHours(double Degrees);

    // Reductions into the half-open ranges named; NaN stays NaN.
    static double MapTo0To360Range(double Degrees);
    static double MapTo0To24Range(double Hours);
    static double MapToMinus180To180Range(double Degrees);
};
