// Coordinate transformations after the standard textbook (chapter 13), with atan2 for the
// quadrants.
#include "AACoordinateTransformation.h"
#include "AARemainder.h"
#include "MathConstants.h"

#include <cmath>

namespace {

// x reduced into [0, kRange): a tiny negative x must not round up to kRange itself.
template <int kRange>
double ReduceInto(double x)
{
    const double range = kRange;
    double r = AARemainder<kRange>(x);
    if (r < 0)
        r += range;
    // A remainder of -1e-20 plus 360 rounds to exactly 360, which this test turns into 0. NaN
    // fails both tests and comes out unchanged.
    if (r >= range)
        r -= range;
    return r;
}

} // namespace

double CAACoordinateTransformation::PI()
{
    return kPi;
}

double CAACoordinateTransformation::DegreesToRadians(double Degrees)
{
    return Degrees * (kPi / 180);
}

double CAACoordinateTransformation::RadiansToDegrees(double Radians)
{
    return Radians * (180 / kPi);
}

double CAACoordinateTransformation::RadiansToHours(double Radians)
{
    // The factor is 12 / pi; HoursToRadians uses its inverse, pi / 12.
    return Radians * 3.8197186342054880584532103209403;
}

double CAACoordinateTransformation::HoursToRadians(double Hours)
{
    return Hours * 0.26179938779914943653855361527329;
}

double CAACoordinateTransformation::HoursToDegrees(double Hours)
{
    return Hours * 15;
}

double CAACoordinateTransformation::DegreesToHours(double Degrees)
{
    return Degrees / 15;
}

double CAACoordinateTransformation::MapTo0To360Range(double Degrees)
{
    return ReduceInto<360>(Degrees);
}

double CAACoordinateTransformation::MapTo0To24Range(double Hours)
{
    return ReduceInto<24>(Hours);
}

double CAACoordinateTransformation::MapToMinus180To180Range(double Degrees)
{
    double r = ReduceInto<360>(Degrees);
    // The upper half moves down one turn: 190 becomes -10 and 180 itself becomes -180, so the
    // range is [-180, 180).
    if (r >= 180)
        r -= 360;
    return r;
}

double CAACoordinateTransformation::DMSToDegrees(double Degrees, double Minutes, double Seconds,
                                                 bool bPositive)
{
    // For minus 5 degrees 30 minutes pass 5, 30, 0 and false, which gives -5.5; -5, 30, 0 and true
    // give -4.5.
    const double sum = Degrees + Minutes / 60 + Seconds / 3600;
    return bPositive ? sum : -sum;
}

CAA2DCoordinate CAACoordinateTransformation::Ecliptic2Equatorial(double Lambda, double Beta,
                                                                 double Epsilon)
{
    const double lambda = DegreesToRadians(Lambda);
    const double beta = DegreesToRadians(Beta);
    const double epsilon = DegreesToRadians(Epsilon);
    // Both arguments are the rectangular components divided by cos(beta). That is positive for
    // latitudes between -90 and 90, so atan2 still finds the right quadrant.
    const double alpha = std::atan2(std::sin(lambda) * std::cos(epsilon)
                                        - std::tan(beta) * std::sin(epsilon),
                                    std::cos(lambda));
    // The arcsine needs no quadrant, as a declination lies in [-90, 90]. Lambda 90, Beta 0 and
    // Epsilon 23.44 give 6 h and 23.44 degrees.
    const double delta = std::asin(std::sin(beta) * std::cos(epsilon)
                                   + std::cos(beta) * std::sin(epsilon) * std::sin(lambda));
    // atan2 returns angles from -pi to pi, so a right ascension of -6 h has to be mapped to 18 h.
    return CAA2DCoordinate(MapTo0To24Range(RadiansToHours(alpha)), RadiansToDegrees(delta));
}

CAA2DCoordinate CAACoordinateTransformation::Equatorial2Ecliptic(double Alpha, double Delta,
                                                                 double Epsilon)
{
    const double alpha = HoursToRadians(Alpha);
    const double delta = DegreesToRadians(Delta);
    const double epsilon = DegreesToRadians(Epsilon);
    // The inverse rotation has the formulas of Ecliptic2Equatorial with the sign of epsilon
    // reversed, so the two must change together: 6 h and 23.44 lead back to longitude 90 and
    // latitude 0.
    const double lambda = std::atan2(std::sin(alpha) * std::cos(epsilon)
                                         + std::tan(delta) * std::sin(epsilon),
                                     std::cos(alpha));
    const double beta = std::asin(std::sin(delta) * std::cos(epsilon)
                                  - std::cos(delta) * std::sin(epsilon) * std::sin(alpha));
    return CAA2DCoordinate(MapTo0To360Range(RadiansToDegrees(lambda)), RadiansToDegrees(beta));
}

CAA2DCoordinate CAACoordinateTransformation::Equatorial2Horizontal(double LocalHourAngle,
                                                                   double Delta, double Latitude)
{
    const double H = HoursToRadians(LocalHourAngle);
    const double delta = DegreesToRadians(Delta);
    const double phi = DegreesToRadians(Latitude);
    // At latitude 50 and hour angle 0, declination 0 gives azimuth 0 (south), but declination 80
    // gives 180, because the tangent term makes the second argument negative. Hour angle 6 h at
    // declination 0 gives 90, west.
    const double azimuth = std::atan2(std::sin(H), std::cos(H) * std::sin(phi)
                                                       - std::tan(delta) * std::cos(phi));
    const double altitude = std::asin(std::sin(phi) * std::sin(delta)
                                      + std::cos(phi) * std::cos(delta) * std::cos(H));
    return CAA2DCoordinate(MapTo0To360Range(RadiansToDegrees(azimuth)),
                           RadiansToDegrees(altitude));
}

CAA2DCoordinate CAACoordinateTransformation::Horizontal2Equatorial(double Azimuth,
                                                                   double Altitude,
                                                                   double Latitude)
{
    const double A = DegreesToRadians(Azimuth);
    const double h = DegreesToRadians(Altitude);
    const double phi = DegreesToRadians(Latitude);
    // An azimuth counted from the north must be turned by 180 degrees before it comes here.
    // Azimuth 0 and altitude 40 at latitude 50 give hour angle 0 and declination 0.
    const double H = std::atan2(std::sin(A), std::cos(A) * std::sin(phi)
                                                 + std::tan(h) * std::cos(phi));
    const double delta = std::asin(std::sin(phi) * std::sin(h)
                                   - std::cos(phi) * std::cos(h) * std::cos(A));
    return CAA2DCoordinate(MapTo0To24Range(RadiansToHours(H)), RadiansToDegrees(delta));
}
