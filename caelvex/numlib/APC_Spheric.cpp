// Spherical astronomy: horizon system, site vectors, plate projection.
#include "APC_Spheric.h"

#include <cmath>

namespace apc {

// Tilts the frame about y by 90 degrees minus the latitude, which moves the z axis from the pole
// to the zenith, and reads the angles off the turned vector.
void Equ2Hor(double Dec, double tau, double Lat, double& h, double& Az)
{
    const Vec3D e_equ(Polar(tau, Dec, 1.0));
    // Not const, because reading an angle may fill the vector's polar cache.
    Vec3D e_hor = R_y(1.5707963267948966 - Lat) * e_equ;
    Az = e_hor[phi];
    h = e_hor[theta];
}

void Hor2Equ(double h, double Az, double Lat, double& Dec, double& tau)
{
    const Vec3D e_hor(Polar(Az, h, 1.0));
    // The opposite angle undoes the rotation of Equ2Hor.
    Vec3D e_equ = R_y(-(1.5707963267948966 - Lat)) * e_hor;
    tau = e_equ[phi];
    Dec = e_equ[theta];
}

Vec3D Site(double lambda, double phi_)
{
    const double e2 = 0.00669438499958795;  // f (2 - f), f = 1/298.257
    const double CosLat = std::cos(phi_), SinLat = std::sin(phi_);
    // Radius of curvature across the meridian, equal to R_Earth at the equator and growing towards
    // the poles.
    const double N = R_Earth / std::sqrt(1.0 - e2 * SinLat * SinLat);
    return Vec3D(N * CosLat * std::cos(lambda), N * CosLat * std::sin(lambda),
                 0.993305615000412 * N * SinLat);
}

void StdEqu(double RA0, double Dec0, double X, double Y, double& RA, double& Dec)
{
    // The arctangent stays within 90 degrees of RA0, and the sum is not reduced to one revolution.
    RA = RA0 + std::atan(-X / (std::cos(Dec0) - Y * std::sin(Dec0)));
    Dec = std::asin((std::sin(Dec0) + Y * std::cos(Dec0)) / std::sqrt(1.0 + X * X + Y * Y));
}

void EquStd(double RA0, double Dec0, double RA, double Dec, double& X, double& Y)
{
    // Cosine of the distance from the plate centre; X and Y grow without bound as it nears 0 at 90
    // degrees.
    const double c = std::cos(Dec0) * std::cos(Dec) * std::cos(RA - RA0) +
                     std::sin(Dec0) * std::sin(Dec);
    X = -(std::cos(Dec) * std::sin(RA - RA0)) / c;
    Y = -(std::sin(Dec0) * std::cos(Dec) * std::cos(RA - RA0) - std::cos(Dec0) * std::sin(Dec)) / c;
}

}  // namespace apc
