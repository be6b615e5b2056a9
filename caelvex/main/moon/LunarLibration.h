#pragma once
// The Lunar Libration view: the Moon's librations and the position angle of its axis for a date, and
// where the red dot goes on the limb of the near-side picture.
#include "Instant.h"

struct LunarLibration {
    double lambda, beta; // the Moon's ecliptic longitude and latitude, degrees
    double l, b;         // total librations in longitude and latitude, degrees
    double P;            // position angle of the axis, rounded to 2 decimals, 0 to 360
};

// At 0 h UT of the date (the same Julian day serves as dynamical time).
LunarLibration ComputeLunarLibration(const CalendarDate& date);

// The angle of the dot on the limb (degrees, counter-clockwise from the east/right side), after the
// tilt by the axis.
double LibrationDotAngle(double l, double b, double P);

struct LibrationDot {
    int x, y; // pixels of the dialog's client area
};
LibrationDot LibrationDotPosition(double l, double b, double P);

// Where the near-side picture goes and its size.
constexpr int kLibrationPictureX = 18;
constexpr int kLibrationPictureY = 41;
constexpr int kLibrationPictureWidth = 251;
constexpr int kLibrationPictureHeight = 274;
