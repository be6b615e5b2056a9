/*
 * Computes both corrections from the same shifted longitude L', with the arcsecond coefficients
 * turned into radians first.
 */
#include "FK_5_Correction.h"
#include "MathConstants.h"

#include <cmath>

namespace {


double ArcsecondsToRadians(double arcseconds)
{
    return arcseconds / 3600.0 * kPi / 180.0;
}

// L' = L - (1.397 T + 0.00031 T^2) degrees, T in Julian centuries from J2000.0.
double ShiftedLongitude(double JD, double L)
{
    // 365250 days are ten centuries, so the factor 10 brings T back to centuries: JD 2488070 gives
    // 0.1 * 10 = 1.
    const double T = (JD - 2451545.0) / 365250.0 * 10.0;
    return L - (1.397 * T + 0.00031 * (T * T)) * kPi / 180.0;
}

}  // namespace

double FK_5_deltaLong(double JD, double L, double B)
{
    const double Lprime = ShiftedLongitude(JD, L);
    return ArcsecondsToRadians(-0.09033) +
           ArcsecondsToRadians(0.03916) * (std::cos(Lprime) + std::sin(Lprime)) * std::tan(B);
}

double FK_5_deltaLat(double JD, double L, double /*B*/)
{
    const double Lprime = ShiftedLongitude(JD, L);
    return ArcsecondsToRadians(0.03916) * (std::cos(Lprime) - std::sin(Lprime));
}
