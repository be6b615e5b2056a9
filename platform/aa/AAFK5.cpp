// Textbook eq. 32.3; the published corrections are in arcseconds, returned here in degrees.
#include "AAFK5.h"

#include "AACoordinateTransformation.h"

#include <cmath>

namespace {

using CT = CAACoordinateTransformation;

double LambdaPrimeRadians(double Longitude, double JD)
{
    // T is in Julian centuries from J2000 and is negative before it: JD 2415020 gives T = -1, so
    // the angle becomes Longitude + 1.39669.
    const double T = (JD - 2451545.0) / 36525;
    return CT::DegreesToRadians(Longitude - 1.397 * T - 0.00031 * T * T);
}

} // namespace

double CAAFK5::CorrectionInLongitude(double Longitude, double Latitude, double JD)
{
    const double lp = LambdaPrimeRadians(Longitude, JD);
    // At latitude 0 the tangent drops out and -0.09033 arcseconds remain; toward 90 degrees it
    // grows without bound.
    const double arcsec = -0.09033 + 0.03916 * (std::cos(lp) + std::sin(lp))
                                         * std::tan(CT::DegreesToRadians(Latitude));
    return arcsec / 3600;
}

double CAAFK5::CorrectionInLatitude(double Longitude, double JD)
{
    const double lp = LambdaPrimeRadians(Longitude, JD);
    return 0.03916 * (std::cos(lp) - std::sin(lp)) / 3600;
}
