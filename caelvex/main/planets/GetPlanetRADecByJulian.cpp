#include "GetPlanetRADecByJulian.h"

#include "AberrationCorrection.h"
#include "DeltaObliquityEcliptic.h"
#include "FK_5_Correction.h"
#include "MeanObliquityEcliptic.h"
#include "NutationLongitude.h"
#include "VSOP87.h"
#include "MathConstants.h"

#include <cmath>
#include <limits>

namespace {

const double kJ2000 = 2451545.0;
const double kDaysPerMillennium = 365250.0;
const double kLightTimePerAU = 0.0057755183;  // days

using Series = double (*)(double);

// Orders 0 to 4 of X, Y and Z of each body (order 5 is never added), and the short forms of X, Y
// and Z that only measure the light time.
struct BodySeries {
    Series coordinate[3][5];
    Series lightTime[3];
};

// Indexed by PlanetIndex. The Earth's row is empty: its position is EarthPositionVSOP87's, which
// sums X and Y of every order at once.
const BodySeries kSeries[kPlanetCount] = {
    {{{Mercury_X0, Mercury_X1, Mercury_X2, Mercury_X3, Mercury_X4},
      {Mercury_Y0, Mercury_Y1, Mercury_Y2, Mercury_Y3, Mercury_Y4},
      {Mercury_Z0, Mercury_Z1, Mercury_Z2, Mercury_Z3, Mercury_Z4}},
     {Mercury_XLightTime, Mercury_YLightTime, Mercury_ZLightTime}},
    {{{Venus_X0, Venus_X1, Venus_X2, Venus_X3, Venus_X4},
      {Venus_Y0, Venus_Y1, Venus_Y2, Venus_Y3, Venus_Y4},
      {Venus_Z0, Venus_Z1, Venus_Z2, Venus_Z3, Venus_Z4}},
     {Venus_XLightTime, Venus_YLightTime, Venus_ZLightTime}},
    {},
    {{{Mars_X0, Mars_X1, Mars_X2, Mars_X3, Mars_X4},
      {Mars_Y0, Mars_Y1, Mars_Y2, Mars_Y3, Mars_Y4},
      {Mars_Z0, Mars_Z1, Mars_Z2, Mars_Z3, Mars_Z4}},
     {Mars_XLightTime, Mars_YLightTime, Mars_ZLightTime}},
    {{{Jupiter_X0, Jupiter_X1, Jupiter_X2, Jupiter_X3, Jupiter_X4},
      {Jupiter_Y0, Jupiter_Y1, Jupiter_Y2, Jupiter_Y3, Jupiter_Y4},
      {Jupiter_Z0, Jupiter_Z1, Jupiter_Z2, Jupiter_Z3, Jupiter_Z4}},
     {Jupiter_XLightTime, Jupiter_YLightTime, Jupiter_ZLightTime}},
    {{{Saturn_X0, Saturn_X1, Saturn_X2, Saturn_X3, Saturn_X4},
      {Saturn_Y0, Saturn_Y1, Saturn_Y2, Saturn_Y3, Saturn_Y4},
      {Saturn_Z0, Saturn_Z1, Saturn_Z2, Saturn_Z3, Saturn_Z4}},
     {Saturn_XLightTime, Saturn_YLightTime, Saturn_ZLightTime}},
    {{{Uranus_X0, Uranus_X1, Uranus_X2, Uranus_X3, Uranus_X4},
      {Uranus_Y0, Uranus_Y1, Uranus_Y2, Uranus_Y3, Uranus_Y4},
      {Uranus_Z0, Uranus_Z1, Uranus_Z2, Uranus_Z3, Uranus_Z4}},
     {Uranus_XLightTime, Uranus_YLightTime, Uranus_ZLightTime}},
    {{{Neptune_X0, Neptune_X1, Neptune_X2, Neptune_X3, Neptune_X4},
      {Neptune_Y0, Neptune_Y1, Neptune_Y2, Neptune_Y3, Neptune_Y4},
      {Neptune_Z0, Neptune_Z1, Neptune_Z2, Neptune_Z3, Neptune_Z4}},
     {Neptune_XLightTime, Neptune_YLightTime, Neptune_ZLightTime}},
};

double SumOfOrders(const Series (&orders)[5], double t)
{
    return (((orders[0](t) + orders[1](t)) + orders[2](t)) + orders[3](t)) + orders[4](t);
}

HeliocentricXYZ Position(const BodySeries& body, double t)
{
    HeliocentricXYZ p;
    p.X = SumOfOrders(body.coordinate[0], t);
    p.Y = SumOfOrders(body.coordinate[1], t);
    p.Z = SumOfOrders(body.coordinate[2], t);
    return p;
}

// The position that only measures the light time: the series' short forms (about a tenth of the
// terms), within 5e-5 AU of the full sum from 1700 to 2300. The light time then changes by less
// than 3e-7 day, and the retarded place by less than 1e-8 AU (0.003" at the nearest planet).
HeliocentricXYZ LightTimePosition(const BodySeries& body, double t)
{
    return {body.lightTime[0](t), body.lightTime[1](t), body.lightTime[2](t)};
}

double SeriesTime(double JD)
{
    return (JD - kJ2000) / kDaysPerMillennium;
}

double Length(double x, double y, double z)
{
    return std::sqrt(x * x + y * y + z * z);
}

double DegreesToRadians(double degrees)
{
    return degrees * kPi / 180.0;
}

double RadiansToDegrees(double radians)
{
    return 180.0 * radians / kPi;
}

}  // namespace

HeliocentricXYZ EarthPositionVSOP87(double t)
{
    // X and Y of every order at once (they share their frequencies); order 5 is left out.
    double x[6], y[6];
    Earth_XY(t, x, y);
    const Series z[5] = {Earth_Z0, Earth_Z1, Earth_Z2, Earth_Z3, Earth_Z4};
    HeliocentricXYZ p;
    p.X = (((x[0] + x[1]) + x[2]) + x[3]) + x[4];
    p.Y = (((y[0] + y[1]) + y[2]) + y[3]) + y[4];
    p.Z = SumOfOrders(z, t);
    return p;
}

bool PlanetPositionVSOP87(Planet planet, double t, HeliocentricXYZ& position)
{
    if (!IsPlanet(planet)) {
        return false;
    }
    position = planet == Planet::Earth ? EarthPositionVSOP87(t) : Position(kSeries[PlanetIndex(planet)], t);
    return true;
}

bool ComputePlanetApparentPlace(Planet planet, double JD, const HeliocentricXYZ& earth,
                                PlanetApparentPlace& place)
{
    if (!IsSkyPlanet(planet)) {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        place = {nan, nan, nan, nan};
        return false;
    }
    const BodySeries& body = kSeries[PlanetIndex(planet)];

    // One light-time pass: the distance at JD moves the planet back; the Earth stays at JD.
    const HeliocentricXYZ first = LightTimePosition(body, SeriesTime(JD));
    const double firstDistance = Length(first.X - earth.X, first.Y - earth.Y, first.Z - earth.Z);
    const double lightTime = kLightTimePerAU * firstDistance;
    const HeliocentricXYZ p = Position(body, SeriesTime(JD - lightTime));

    const double dx = p.X - earth.X;
    const double dy = p.Y - earth.Y;
    const double dz = p.Z - earth.Z;
    double lambda = std::atan2(dy, dx);
    double beta = std::atan2(dz, std::sqrt(dx * dx + dy * dy));

    // Aberration, both corrections from the geometric direction.
    const double sunLongitude = std::atan2(earth.Y, earth.X) + kPi;
    const double aberrationLong = Aber_deltaLong(JD, sunLongitude, lambda, beta);
    const double aberrationLat = Aber_deltaLat(JD, sunLongitude, lambda, beta);
    lambda = lambda + aberrationLong;
    beta = beta + aberrationLat;

    // FK5, at the planet's heliocentric direction at the retarded time.
    const double L = std::atan2(p.Y, p.X);
    const double B = std::atan2(p.Z, std::sqrt(p.X * p.X + p.Y * p.Y));
    lambda = lambda + FK_5_deltaLong(JD, L, B);
    beta = beta + FK_5_deltaLat(JD, L, B);

    lambda = lambda + DegreesToRadians(delta_psi(JD));
    const double epsilon = DegreesToRadians(epsilon_mean(JD) + delta_epsilon(JD));

    place.RA = RadiansToDegrees(std::atan2(
        std::sin(lambda) * std::cos(epsilon) - std::tan(beta) * std::sin(epsilon), std::cos(lambda)));
    place.Dec = RadiansToDegrees(std::asin(std::sin(beta) * std::cos(epsilon) +
                                           std::cos(beta) * std::sin(epsilon) * std::sin(lambda)));
    place.sunDistance = Length(p.X, p.Y, p.Z);
    place.earthDistance = Length(dx, dy, dz);
    return true;
}

void GetPlanetRaDecByJulian(double JD, Planet planet, double& RA, double& Dec)
{
    PlanetApparentPlace place;
    HeliocentricXYZ earth = {0.0, 0.0, 0.0};
    if (IsSkyPlanet(planet)) {
        earth = EarthPositionVSOP87(SeriesTime(JD));
    }
    ComputePlanetApparentPlace(planet, JD, earth, place);
    RA = place.RA;
    Dec = place.Dec;
}

void GetPlanetsRaDecByJulian(double JD, double RA[kPlanetCount], double Dec[kPlanetCount])
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    RA[PlanetIndex(Planet::Earth)] = Dec[PlanetIndex(Planet::Earth)] = nan;
    const HeliocentricXYZ earth = EarthPositionVSOP87(SeriesTime(JD));
    for (Planet planet : kSkyPlanets) {
        PlanetApparentPlace place;
        ComputePlanetApparentPlace(planet, JD, earth, place);
        RA[PlanetIndex(planet)] = place.RA;
        Dec[PlanetIndex(planet)] = place.Dec;
    }
}
