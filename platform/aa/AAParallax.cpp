/*
 * Moves a geocentric place to the observer's by subtracting the observer's position, in Earth
 * radii, scaled by the sine of the body's parallax. Equatorial2Topocentric gets that position from
 * the two Rho functions, which both start from ReducedLatitude, and the hour angle from sidereal
 * time.
 */
#include "AAParallax.h"

#include "AACoordinateTransformation.h"
#include "AASidereal.h"
#include "MathConstants.h"

#include <cmath>

namespace
{

const double kPolarRatio = 0.99664719;        // b / a of the IAU 1976 ellipsoid
const double kEquatorialRadiusM = 6378140.0;
const double kSinSolarParallax = 4.263520978e-5;  // sin 8.794" (the parallax at 1 AU)
const double kDegToRad = kPi / 180.0;

// The reduced latitude u of eq. 11.1, radians.
double ReducedLatitude(double Latitude)
{
    return std::atan(kPolarRatio * std::tan(Latitude * kDegToRad));
}

}  // namespace

double CAAParallax::RhoSinPhiPrime(double Latitude, double Height)
{
    return kPolarRatio * std::sin(ReducedLatitude(Latitude)) +
           Height / kEquatorialRadiusM * std::sin(Latitude * kDegToRad);
}

double CAAParallax::RhoCosPhiPrime(double Latitude, double Height)
{
    return std::cos(ReducedLatitude(Latitude)) + Height / kEquatorialRadiusM * std::cos(Latitude * kDegToRad);
}

CAA2DCoordinate CAAParallax::Equatorial2Topocentric(double Alpha, double Delta, double Distance,
                                                   double Longitude, double Latitude, double Height,
                                                   double JD)
{
    const double rhoSin = RhoSinPhiPrime(Latitude, Height);
    const double rhoCos = RhoCosPhiPrime(Latitude, Height);
    // Distance must be in AU and not zero; at 0.0025 AU, about the Moon's, sinPi is 0.01705.
    const double sinPi = kSinSolarParallax / Distance;
    const double theta = CAASidereal::ApparentGreenwichSiderealTime(JD) * 15.0;
    // H may lie outside 0 to 360 degrees, since it is used in a sine and a cosine alone.
    const double H = (theta - Longitude - Alpha * 15.0) * kDegToRad;
    const double delta = Delta * kDegToRad;

    const double denominator = std::cos(delta) - rhoCos * sinPi * std::cos(H);
    const double deltaAlpha = std::atan2(-rhoCos * sinPi * std::sin(H), denominator);
    // Needs deltaAlpha from the step before: its cosine fits the numerator to the shared
    // denominator.
    const double topoDelta =
        std::atan2((std::sin(delta) - rhoSin * sinPi) * std::cos(deltaAlpha), denominator);

    // The shift can cross 0 h: 0.001 h less 0.002 h becomes 23.999 h.
    return CAA2DCoordinate(
        CAACoordinateTransformation::MapTo0To24Range(Alpha + deltaAlpha / kDegToRad / 15.0),
        topoDelta / kDegToRad);
}
