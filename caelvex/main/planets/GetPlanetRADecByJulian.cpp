/*
 * Turns a Julian day in dynamical time into the right ascension and declination of a planet as
 * seen from the Earth. The Earth's heliocentric position is computed first and handed to
 * ComputePlanetApparentPlace, which does the whole reduction; the one-planet and all-planets
 * functions are thin callers that differ in how often that position is used. Angles stay in
 * radians during the reduction and leave it in degrees. The functions here keep no state of their
 * own.
 */
#include "GetPlanetRADecByJulian.h"

#include "AberrationCorrection.h"
#include "DeltaObliquityEcliptic.h"
#include "FK_5_Correction.h"
#include "MeanObliquityEcliptic.h"
#include "NutationLongitude.h"
#include "VSOP87Fitted.h"
#include "MathConstants.h"

#include <cmath>
#include <limits>

namespace {

// The time light needs for one astronomical unit: a planet 5 AU away is seen where it was about
// 0.0289 days, or 41.6 minutes, earlier.
const double kLightTimePerAU = 0.0057755183;  // days

// The catalogue's series are the series' bodies: each body's a series of its own (Planet.h checks
// that no two share one), and the series set has one for each body.
constexpr bool EveryBodyHasItsSeries()
{
    for (const PlanetRow& row : kPlanetRows)
        if (row.series < 0 || row.series >= VSOP87Bodies)
            return false;
    // Equal counts, together with the range test above and distinct numbers, make the mapping one
    // to one: no series is left without a body.
    return VSOP87Bodies == kPlanetCount;
}
static_assert(EveryBodyHasItsSeries(), "each body of the catalogue needs its own VSOP87 series (VSOP87Fitted.h)");
// The check above would also pass if two rows had swapped their numbers, so three rows are pinned
// by name.
static_assert(PlanetRowOf(Planet::Mercury).series == VSOP87Mercury && PlanetRowOf(Planet::Earth).series == VSOP87Earth &&
                  PlanetRowOf(Planet::Neptune).series == VSOP87Neptune,
              "the catalogue's series numbers are those of VSOP87Fitted.h");

// The heliocentric position from the fitted series (or the full ones when switched so).
HeliocentricXYZ Position(Planet planet, double JD)
{
    const VSOP87Position p = VSOP87Place(PlanetRowOf(planet).series, JD);
    return {p.X, p.Y, p.Z};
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

HeliocentricXYZ EarthPositionAt(double JD)
{
    return Position(Planet::Earth, JD);
}

bool PlanetPositionAt(Planet planet, double JD, HeliocentricXYZ& position)
{
    // Position looks up the catalogue row without a check of its own, so a value outside the
    // enumeration has to stop here.
    if (!IsPlanet(planet)) {
        return false;
    }
    position = Position(planet, JD);
    return true;
}

bool ComputePlanetApparentPlace(Planet planet, double JD, const HeliocentricXYZ& earth,
                                PlanetApparentPlace& place)
{
    if (!IsSkyPlanet(planet)) {
        // NaN reaches callers that ignore the return value, as both functions below do.
        const double nan = std::numeric_limits<double>::quiet_NaN();
        place = {nan, nan, nan, nan};
        return false;
    }
    // One light-time pass: the distance at JD moves the planet back; the Earth stays at JD.
    const HeliocentricXYZ first = Position(planet, JD);
    const double firstDistance = Length(first.X - earth.X, first.Y - earth.Y, first.Z - earth.Z);
    const double lightTime = kLightTimePerAU * firstDistance;
    const HeliocentricXYZ p = Position(planet, JD - lightTime);

    const double dx = p.X - earth.X;
    const double dy = p.Y - earth.Y;
    const double dz = p.Z - earth.Z;
    double lambda = std::atan2(dy, dx);
    double beta = std::atan2(dz, std::sqrt(dx * dx + dy * dy));

    // Aberration, both corrections from the geometric direction.
    const double sunLongitude = std::atan2(earth.Y, earth.X) + kPi;
    // The Sun lies opposite the Earth's heliocentric direction, hence the added pi in its
    // longitude. Both calls need the uncorrected lambda and beta, so neither is updated until both
    // results exist.
    const double aberrationLong = Aber_deltaLong(JD, sunLongitude, lambda, beta);
    const double aberrationLat = Aber_deltaLat(JD, sunLongitude, lambda, beta);
    lambda = lambda + aberrationLong;
    beta = beta + aberrationLat;

    // FK5, at the planet's heliocentric direction at the retarded time.
    const double L = std::atan2(p.Y, p.X);
    const double B = std::atan2(p.Z, std::sqrt(p.X * p.X + p.Y * p.Y));
    lambda = lambda + FK_5_deltaLong(JD, L, B);
    beta = beta + FK_5_deltaLat(JD, L, B);

    // Nutation moves the equinox along the ecliptic, so only the longitude changes. Lambda is not
    // reduced to one turn, which does no harm because only its sine and cosine are used below.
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
    // For a body without a place the series is not evaluated; the zero position is then never
    // used, because ComputePlanetApparentPlace refuses the body first.
    if (IsSkyPlanet(planet)) {
        earth = EarthPositionAt(JD);
    }
    ComputePlanetApparentPlace(planet, JD, earth, place);
    RA = place.RA;
    Dec = place.Dec;
}

void GetPlanetsRaDecByJulian(double JD, double RA[kPlanetCount], double Dec[kPlanetCount])
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The loop does not reach the Earth's row, so without this line it would keep whatever the
    // caller's arrays held.
    RA[PlanetIndex(Planet::Earth)] = Dec[PlanetIndex(Planet::Earth)] = nan;
    const HeliocentricXYZ earth = EarthPositionAt(JD);
    for (Planet planet : kSkyPlanets) {
        PlanetApparentPlace place;
        ComputePlanetApparentPlace(planet, JD, earth, place);
        RA[PlanetIndex(planet)] = place.RA;
        Dec[PlanetIndex(planet)] = place.Dec;
    }
}
