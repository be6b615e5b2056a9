#pragma once
// What the two fixed polar charts share: the angle of a right ascension from the reference and the
// distance from the pole (0 at +90 degrees, 244 pixels at the equator).
namespace fixed_chart {
double Angle(double raRef, double ra);
double Radius(double dec);
}
