// Three rectangular coordinates; units are those of the function that returns them.
#pragma once

class CAA3DCoordinate
{
public:
    CAA3DCoordinate() : X(0), Y(0), Z(0) {}
    CAA3DCoordinate(double x, double y, double z) : X(x), Y(y), Z(z) {}

    double X;
    double Y;
    double Z;
};
