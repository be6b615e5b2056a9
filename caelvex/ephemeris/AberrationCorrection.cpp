#include "AberrationCorrection.h"
#include "MathConstants.h"

#include <cmath>

namespace {


// The constant of aberration, the eccentricity of the Earth's orbit and the longitude of its
// perihelion (radians) for a Julian day.
struct AberrationElements {
    double kappa;
    double e;
    double perihelion;
};

AberrationElements ElementsFor(double JD)
{
    const double T = (JD - 2451545.0) / 36525.0;
    AberrationElements a;
    a.kappa = 20.49552 / 3600.0 * kPi / 180.0;
    a.e = 0.016708617 - 0.000042037 * T - 0.0000001236 * (T * T);
    a.perihelion = 102.93735 * kPi / 180.0 + (1.71953 * kPi / 180.0) * T +
                   (0.00046 * kPi / 180.0) * (T * T);
    return a;
}

}  // namespace

double Aber_deltaLong(double JD, double sunLong, double lambda, double beta)
{
    const AberrationElements a = ElementsFor(JD);
    return (-a.kappa * std::cos(sunLong - lambda) + a.e * a.kappa * std::cos(a.perihelion - lambda)) /
           std::cos(beta);
}

double Aber_deltaLat(double JD, double sunLong, double lambda, double beta)
{
    const AberrationElements a = ElementsFor(JD);
    return -a.kappa * std::sin(beta) *
           (std::sin(sunLong - lambda) - a.e * std::sin(a.perihelion - lambda));
}
