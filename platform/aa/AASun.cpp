// The Sun's apparent place (textbook chapter 25, high-accuracy method): the Earth's series,
// FK5 reduction, nutation in longitude and annual aberration.
#include "AASun.h"

#include "AACoordinateTransformation.h"
#include "AAEarth.h"
#include "AAFK5.h"
#include "AANutation.h"
#include "AASpherical.h"
#include "AASunFromEarth.h"

#include <cmath>

namespace {

struct SunVariationTerm
{
    int tauPower;
    double amplitude;  // arcseconds per day
    double phase;      // degrees
    double frequency;  // degrees per Julian millennium
};

#include "AASunTerms.inc"

constexpr bool PowersOfTauUpToThree()
{
    for (const SunVariationTerm& t : g_SunVariationTerms)
        if (t.tauPower < 0 || t.tauPower > 3)
            return false;
    return true;
}
static_assert(PowersOfTauUpToThree(), "a power of tau beyond those worked out");

using CT = CAACoordinateTransformation;

// Geometric geocentric Sun from the Earth's heliocentric place: opposite longitude and
// latitude, same distance.
AASphericalPlace SunOpposite(AASphericalPlace earth)
{
    earth.longitude = CT::MapTo0To360Range(earth.longitude + 180);
    earth.latitude = -earth.latitude;
    return earth;
}

AASphericalPlace GeometricSunOf(const CAA3DCoordinate& earthPlace)
{
    return SunOpposite(AASphericalOf(earthPlace));
}

AASphericalPlace GeometricSun(double JD)
{
    return GeometricSunOf(CAAEarth::RectangularCoordinates(JD));
}

double FK5Longitude(const AASphericalPlace& sun, double JD)
{
    return CT::MapTo0To360Range(
        sun.longitude + CAAFK5::CorrectionInLongitude(sun.longitude, sun.latitude, JD));
}

double FK5Latitude(const AASphericalPlace& sun, double JD)
{
    // Both corrections from the same uncorrected longitude, as in the textbook.
    return sun.latitude + CAAFK5::CorrectionInLatitude(sun.longitude, JD);
}

// Aberration in longitude, degrees, from the daily variation of the Sun's geometric longitude
// (arcseconds a day, referred to a fixed ecliptic) and the radius vector R.
double AberrationOf(double R, double variation)
{
    // 0.005775518 d is the light time for one astronomical unit.
    return -0.005775518 * R * variation / 3600;
}

double Aberration(double JD, double R, bool bHighPrecision)
{
    if (bHighPrecision)
        return AberrationOf(R, CAASun::VariationGeometricEclipticLongitude(JD));
    return -20.4898 / R / 3600;
}

double ApparentLongitude(const AASphericalPlace& sun, double JD, bool bHighPrecision)
{
    return CT::MapTo0To360Range(FK5Longitude(sun, JD) + CAANutation::NutationInLongitude(JD) / 3600
                                + Aberration(JD, sun.radius, bHighPrecision));
}

double AberratedLongitude(const AASphericalPlace& sun, double JD)
{
    return CT::MapTo0To360Range(FK5Longitude(sun, JD) + Aberration(JD, sun.radius, true));
}

} // namespace

double CAASun::GeometricEclipticLongitude(double JD, bool)
{
    return GeometricSun(JD).longitude;
}

double CAASun::GeometricEclipticLatitude(double JD, bool)
{
    return GeometricSun(JD).latitude;
}

double CAASun::GeometricFK5EclipticLongitude(double JD, bool)
{
    return FK5Longitude(GeometricSun(JD), JD);
}

double CAASun::GeometricFK5EclipticLatitude(double JD, bool)
{
    return FK5Latitude(GeometricSun(JD), JD);
}

double CAASun::ApparentEclipticLongitude(double JD, bool bHighPrecision)
{
    return ApparentLongitude(GeometricSun(JD), JD, bHighPrecision);
}

double CAASun::ApparentEclipticLatitude(double JD, bool)
{
    return FK5Latitude(GeometricSun(JD), JD);
}

double CAASun::VariationGeometricEclipticLongitude(double JD)
{
    // Time derivative of the Earth's longitude series referred to a fixed ecliptic, so that the
    // aberration follows the Earth's true velocity.
    const double tau = (JD - 2451545.0) / 365250;
    // The powers of tau the terms take, each once (pow gives tau^0 and tau^1 exactly).
    const double powers[4] = {1.0, tau, std::pow(tau, 2), std::pow(tau, 3)};
    double sum = 3548.193;
    for (const SunVariationTerm& t : g_SunVariationTerms) {
        const double argument = CT::DegreesToRadians(t.phase + t.frequency * tau);
        sum += t.amplitude * powers[t.tauPower] * std::sin(argument);
    }
    return sum;
}

AASunApparentPlace AASunApparentFromEarth(double JD, const CAA3DCoordinate& earth, bool bHighPrecision)
{
    const AASphericalPlace sun = GeometricSunOf(earth);
    return {ApparentLongitude(sun, JD, bHighPrecision), FK5Latitude(sun, JD), sun.radius};
}

AASunApparentPlace AASunAberratedFromEarth(double JD, const CAA3DCoordinate& earth)
{
    const AASphericalPlace sun = GeometricSunOf(earth);
    return {AberratedLongitude(sun, JD), FK5Latitude(sun, JD), sun.radius};
}

AASunApparentPlace AASunAberratedFromEarth(double JD, const AASphericalPlace& earth, double variation)
{
    const AASphericalPlace sun = SunOpposite(earth);
    return {CT::MapTo0To360Range(FK5Longitude(sun, JD) + AberrationOf(sun.radius, variation)), FK5Latitude(sun, JD),
            sun.radius};
}
