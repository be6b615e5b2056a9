// Apparent place of a planet (textbook chapter 33 with the VSOP87C series, VSOP87Place): the
// planet retarded by the light time, the Earth not; annual aberration (eq. 23.2), FK5
// reduction of the geocentric place, nutation in longitude, true obliquity.
#include "AAElliptical.h"

#include "AA3DCoordinate.h"
#include "AACoordinateTransformation.h"
#include "AAEarth.h"
#include "AAFK5.h"
#include "AAInstantMemo.h"
#include "AANutation.h"
#include "AASpherical.h"
#include "AASun.h"
#include "VSOP87Fitted.h"

#include <cmath>

namespace {

using CT = CAACoordinateTransformation;

// The series' body of each object code MERCURY to NEPTUNE.
const int kBodyOf[] = {VSOP87Mercury, VSOP87Venus,  VSOP87Mars,  VSOP87Jupiter,
                       VSOP87Saturn,  VSOP87Uranus, VSOP87Neptune};

CAA3DCoordinate PlanetAt(int body, double JD)
{
    const VSOP87Position p = VSOP87Place(body, JD);
    return CAA3DCoordinate(p.X, p.Y, p.Z);
}

CAA3DCoordinate Difference(const CAA3DCoordinate& a, const CAA3DCoordinate& b)
{
    return CAA3DCoordinate(a.X - b.X, a.Y - b.Y, a.Z - b.Z);
}

double Length(const CAA3DCoordinate& a)
{
    return std::sqrt(a.X * a.X + a.Y * a.Y + a.Z * a.Z);
}

CAAEllipticalPlanetaryDetails Invalid()
{
    CAAEllipticalPlanetaryDetails d;
    const double nan = std::nan("");
    d.TrueGeocentricLongitude = d.TrueGeocentricLatitude = d.TrueGeocentricDistance = nan;
    d.TrueLightTime = d.ApparentGeocentricLongitude = d.ApparentGeocentricLatitude = nan;
    d.ApparentGeocentricDistance = d.ApparentLightTime = nan;
    d.ApparentGeocentricRA = d.ApparentGeocentricDeclination = nan;
    d.HeliocentricLongitude = d.HeliocentricLatitude = d.HeliocentricDistance = nan;
    d.bValid = false;
    return d;
}

// Nutation, true obliquity and the equatorial place of an apparent ecliptic place whose
// longitude still lacks the nutation.
void FinishApparentPlace(CAAEllipticalPlanetaryDetails& d, double lambda, double beta, double JD)
{
    d.ApparentGeocentricLongitude =
        CT::MapTo0To360Range(lambda + CAANutation::NutationInLongitude(JD) / 3600);
    d.ApparentGeocentricLatitude = beta;
    const CAA2DCoordinate equatorial = CT::Ecliptic2Equatorial(
        d.ApparentGeocentricLongitude, beta, CAANutation::TrueObliquityOfEcliptic(JD));
    d.ApparentGeocentricRA = equatorial.X;
    d.ApparentGeocentricDeclination = equatorial.Y;
}

CAAEllipticalPlanetaryDetails SunDetails(double JD)
{
    CAAEllipticalPlanetaryDetails d;
    const CAA3DCoordinate earth = CAAEarth::RectangularCoordinates(JD);
    const AASphericalPlace e = AASphericalOf(earth);
    d.HeliocentricLongitude = d.HeliocentricLatitude = d.HeliocentricDistance = 0;
    d.TrueGeocentricLongitude = CT::MapTo0To360Range(e.longitude + 180);
    d.TrueGeocentricLatitude = -e.latitude;
    d.TrueGeocentricDistance = d.ApparentGeocentricDistance = e.radius;
    d.TrueLightTime = d.ApparentLightTime = CAAElliptical::DistanceToLightTime(e.radius);
    d.ApparentGeocentricLongitude = CAASun::ApparentEclipticLongitude(JD, true);
    d.ApparentGeocentricLatitude = CAASun::ApparentEclipticLatitude(JD, true);
    const CAA2DCoordinate equatorial =
        CT::Ecliptic2Equatorial(d.ApparentGeocentricLongitude, d.ApparentGeocentricLatitude,
                                CAANutation::TrueObliquityOfEcliptic(JD));
    d.ApparentGeocentricRA = equatorial.X;
    d.ApparentGeocentricDeclination = equatorial.Y;
    d.bValid = true;
    return d;
}

CAAEllipticalPlanetaryDetails PlanetDetails(double JD, int body)
{
    CAAEllipticalPlanetaryDetails d;
    const CAA3DCoordinate earth = CAAEarth::RectangularCoordinates(JD);

    // Light time: the planet is taken where it was when the light left it, the light-time
    // equation settled to 1e-12 day (each pass shrinks the error by the planet's speed over the
    // speed of light, so three or four passes do).
    CAA3DCoordinate planet = PlanetAt(body, JD);
    CAA3DCoordinate geocentric = Difference(planet, earth);
    double distance = Length(geocentric);
    double tau = 0;
    for (int pass = 0; pass < 10; ++pass) {
        const double newTau = CAAElliptical::DistanceToLightTime(distance);
        if (std::fabs(newTau - tau) < 1e-12)
            break;
        tau = newTau;
        planet = PlanetAt(body, JD - tau);
        geocentric = Difference(planet, earth);
        distance = Length(geocentric);
    }

    const AASphericalPlace helio = AASphericalOf(planet);
    d.HeliocentricLongitude = helio.longitude;
    d.HeliocentricLatitude = helio.latitude;
    d.HeliocentricDistance = helio.radius;

    const AASphericalPlace geo = AASphericalOf(geocentric);
    d.TrueGeocentricLongitude = geo.longitude;
    d.TrueGeocentricLatitude = geo.latitude;
    d.TrueGeocentricDistance = d.ApparentGeocentricDistance = distance;
    d.TrueLightTime = d.ApparentLightTime = tau;

    // Annual aberration (eq. 23.2) with the Sun's geometric longitude.
    const double kappa = 20.49552;
    const double e = CAAEarth::OrbitalEccentricity(JD);
    const double pi = CT::DegreesToRadians(CAAEarth::LongitudeOfPerihelion(JD));
    const double sun = CT::DegreesToRadians(AASphericalOf(earth).longitude + 180);
    const double lambda = CT::DegreesToRadians(geo.longitude);
    const double beta = CT::DegreesToRadians(geo.latitude);
    const double dLambda =
        (-kappa * std::cos(sun - lambda) + e * kappa * std::cos(pi - lambda)) / std::cos(beta);
    const double dBeta = -kappa * std::sin(beta)
                         * (std::sin(sun - lambda) - e * std::sin(pi - lambda));
    double apparentLambda = geo.longitude + dLambda / 3600;
    double apparentBeta = geo.latitude + dBeta / 3600;

    // FK5 reduction of the geocentric place, both corrections from the same longitude.
    const double fk5Lambda = CAAFK5::CorrectionInLongitude(apparentLambda, apparentBeta, JD);
    const double fk5Beta = CAAFK5::CorrectionInLatitude(apparentLambda, JD);
    apparentLambda += fk5Lambda;
    apparentBeta += fk5Beta;

    FinishApparentPlace(d, apparentLambda, apparentBeta, JD);
    d.bValid = true;
    return d;
}

struct PlanetInstant
{
    double JD;
    int object;
    bool fullSeries;  // the switch of VSOP87Place when the place was computed
    bool operator==(const PlanetInstant& other) const
    {
        return JD == other.JD && object == other.object && fullSeries == other.fullSeries;
    }
};

} // namespace

CAAEllipticalPlanetaryDetails::CAAEllipticalPlanetaryDetails()
    : TrueGeocentricLongitude(0), TrueGeocentricLatitude(0), TrueGeocentricDistance(0),
      TrueLightTime(0), ApparentGeocentricLongitude(0), ApparentGeocentricLatitude(0),
      ApparentGeocentricDistance(0), ApparentLightTime(0), ApparentGeocentricRA(0),
      ApparentGeocentricDeclination(0), HeliocentricLongitude(0), HeliocentricLatitude(0),
      HeliocentricDistance(0), bValid(false)
{
}

double CAAElliptical::DistanceToLightTime(double Distance)
{
    return Distance * 0.0057755183;
}

CAAEllipticalPlanetaryDetails CAAElliptical::Calculate(double JD, EllipticalObject object,
                                                       bool bHighPrecision)
{
    return Calculate(JD, static_cast<int>(object), bHighPrecision);
}

CAAEllipticalPlanetaryDetails CAAElliptical::Calculate(double JD, int object, bool)
{
    if (object == SUN)
        return SunDetails(JD);
    if (object < MERCURY || object > NEPTUNE)
        return Invalid();
    // A rising and setting table asks for each day's place on three rows.
    thread_local AAInstantMemo<PlanetInstant, CAAEllipticalPlanetaryDetails, 4> memo;
    const PlanetInstant key = {JD, object, VSOP87FullSeriesInUse()};
    if (const CAAEllipticalPlanetaryDetails* kept = memo.Find(key))
        return *kept;
    return memo.Keep(key, PlanetDetails(JD, kBodyOf[object - MERCURY]));
}
