/*
 * Works on directions in space, then on the triangle of Earth, Moon and Sun. The elongation from
 * GeocentricElongation goes with two distances into PhaseAngle, and that angle goes into
 * IlluminatedFraction; PositionAngle stands apart and needs just the two places. The functions
 * share no state, and the angles passed along this chain are in degrees.
 */
#include "AAMoonIlluminatedFraction.h"

#include "AACoordinateTransformation.h"

#include <cmath>

using CT = CAACoordinateTransformation;

double CAAMoonIlluminatedFraction::GeocentricElongation(double ObjectAlpha, double ObjectDelta,
                                                        double SunAlpha, double SunDelta)
{
    // cos psi = sin d0 sin d + cos d0 cos d cos(a0 - a) (eq. 48.2), taken as the angle between
    // the two unit vectors with atan2, which stays exact near conjunction and opposition.
    const double a = CT::HoursToRadians(ObjectAlpha);
    const double d = CT::DegreesToRadians(ObjectDelta);
    const double a0 = CT::HoursToRadians(SunAlpha);
    const double d0 = CT::DegreesToRadians(SunDelta);
    const double u[3] = {std::cos(d) * std::cos(a), std::cos(d) * std::sin(a), std::sin(d)};
    const double v[3] = {std::cos(d0) * std::cos(a0), std::cos(d0) * std::sin(a0), std::sin(d0)};
    // The length of this cross product is sin psi and can't be negative, so atan2 below gives 0 to
    // 180 degrees without a range reduction.
    const double cross[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2],
                             u[0] * v[1] - u[1] * v[0]};
    const double sinPsi =
        std::sqrt(cross[0] * cross[0] + cross[1] * cross[1] + cross[2] * cross[2]);
    const double cosPsi = u[0] * v[0] + u[1] * v[1] + u[2] * v[2];
    return CT::RadiansToDegrees(std::atan2(sinPsi, cosPsi));
}

double CAAMoonIlluminatedFraction::PhaseAngle(double GeocentricElongation,
                                              double EarthObjectDistance, double EarthSunDistance)
{
    const double psi = CT::DegreesToRadians(GeocentricElongation);
    // A common unit of the distances cancels. Equal distances with psi = 90 give atan2(1, 1) = 45
    // degrees; with the Sun farther than the Moon, psi = 0 gives 180, hence a fraction of 0.
    return CT::RadiansToDegrees(std::atan2(EarthSunDistance * std::sin(psi),
                                           EarthObjectDistance
                                               - EarthSunDistance * std::cos(psi)));
}

double CAAMoonIlluminatedFraction::IlluminatedFraction(double PhaseAngle)
{
    return (1 + std::cos(CT::DegreesToRadians(PhaseAngle))) / 2;
}

// The Sun comes first here but second in GeocentricElongation, and swapped doubles still compile.
double CAAMoonIlluminatedFraction::PositionAngle(double SunAlpha, double SunDelta,
                                                 double ObjectAlpha, double ObjectDelta)
{
    const double a0 = CT::HoursToRadians(SunAlpha);
    const double d0 = CT::DegreesToRadians(SunDelta);
    const double a = CT::HoursToRadians(ObjectAlpha);
    const double d = CT::DegreesToRadians(ObjectDelta);
    // With both declinations 0 and the Sun 6 h to the east this is atan2(1, 0) = 90, the east
    // limb.
    const double chi = std::atan2(std::cos(d0) * std::sin(a0 - a),
                                  std::sin(d0) * std::cos(d)
                                      - std::cos(d0) * std::sin(d) * std::cos(a0 - a));
    return CT::MapTo0To360Range(CT::RadiansToDegrees(chi));
}
