// A pair of coordinates (for example right ascension and declination); the meaning and units
// of X and Y are those of the function that returns it.
#pragma once

class CAA2DCoordinate
{
public:
    CAA2DCoordinate() : X(0), Y(0) {}
    CAA2DCoordinate(double x, double y) : X(x), Y(y) {}

    double X;
    double Y;
};
