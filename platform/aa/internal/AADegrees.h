#pragma once
// Sine, cosine and the inverse functions for angles in degrees, for the layer's own sources:
// arguments and results in degrees, NaN in as NaN out (the C library's functions underneath).
#include <cmath>

#include "AACoordinateTransformation.h"

namespace aa_degrees {

inline double Sin(double degrees) { return std::sin(CAACoordinateTransformation::DegreesToRadians(degrees)); }
inline double Cos(double degrees) { return std::cos(CAACoordinateTransformation::DegreesToRadians(degrees)); }
inline double Atan2Degrees(double y, double x) { return CAACoordinateTransformation::RadiansToDegrees(std::atan2(y, x)); }
inline double AsinDegrees(double x) { return CAACoordinateTransformation::RadiansToDegrees(std::asin(x)); }

} // namespace aa_degrees
