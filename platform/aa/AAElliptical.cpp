// Apparent place of a planet (textbook chapter 33 with the complete VSOP87C series): the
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
#include "VSOP87.h"

#include <cmath>

namespace {

using CT = CAACoordinateTransformation;

typedef double (*SeriesFunction)(double);

// Orders 0 to 5 of X, Y and Z, and the short forms of X, Y and Z that only measure the light time.
struct PlanetSeries
{
    SeriesFunction x[6];
    SeriesFunction y[6];
    SeriesFunction z[6];
    SeriesFunction lightTime[3];
};

const PlanetSeries kSeries[] = {
    {{Mercury_X0, Mercury_X1, Mercury_X2, Mercury_X3, Mercury_X4, Mercury_X5},
     {Mercury_Y0, Mercury_Y1, Mercury_Y2, Mercury_Y3, Mercury_Y4, Mercury_Y5},
     {Mercury_Z0, Mercury_Z1, Mercury_Z2, Mercury_Z3, Mercury_Z4, Mercury_Z5},
     {Mercury_XLightTime, Mercury_YLightTime, Mercury_ZLightTime}},
    {{Venus_X0, Venus_X1, Venus_X2, Venus_X3, Venus_X4, Venus_X5},
     {Venus_Y0, Venus_Y1, Venus_Y2, Venus_Y3, Venus_Y4, Venus_Y5},
     {Venus_Z0, Venus_Z1, Venus_Z2, Venus_Z3, Venus_Z4, Venus_Z5},
     {Venus_XLightTime, Venus_YLightTime, Venus_ZLightTime}},
    {{Mars_X0, Mars_X1, Mars_X2, Mars_X3, Mars_X4, Mars_X5},
     {Mars_Y0, Mars_Y1, Mars_Y2, Mars_Y3, Mars_Y4, Mars_Y5},
     {Mars_Z0, Mars_Z1, Mars_Z2, Mars_Z3, Mars_Z4, Mars_Z5},
     {Mars_XLightTime, Mars_YLightTime, Mars_ZLightTime}},
    {{Jupiter_X0, Jupiter_X1, Jupiter_X2, Jupiter_X3, Jupiter_X4, Jupiter_X5},
     {Jupiter_Y0, Jupiter_Y1, Jupiter_Y2, Jupiter_Y3, Jupiter_Y4, Jupiter_Y5},
     {Jupiter_Z0, Jupiter_Z1, Jupiter_Z2, Jupiter_Z3, Jupiter_Z4, Jupiter_Z5},
     {Jupiter_XLightTime, Jupiter_YLightTime, Jupiter_ZLightTime}},
    {{Saturn_X0, Saturn_X1, Saturn_X2, Saturn_X3, Saturn_X4, Saturn_X5},
     {Saturn_Y0, Saturn_Y1, Saturn_Y2, Saturn_Y3, Saturn_Y4, Saturn_Y5},
     {Saturn_Z0, Saturn_Z1, Saturn_Z2, Saturn_Z3, Saturn_Z4, Saturn_Z5},
     {Saturn_XLightTime, Saturn_YLightTime, Saturn_ZLightTime}},
    {{Uranus_X0, Uranus_X1, Uranus_X2, Uranus_X3, Uranus_X4, Uranus_X5},
     {Uranus_Y0, Uranus_Y1, Uranus_Y2, Uranus_Y3, Uranus_Y4, Uranus_Y5},
     {Uranus_Z0, Uranus_Z1, Uranus_Z2, Uranus_Z3, Uranus_Z4, Uranus_Z5},
     {Uranus_XLightTime, Uranus_YLightTime, Uranus_ZLightTime}},
    {{Neptune_X0, Neptune_X1, Neptune_X2, Neptune_X3, Neptune_X4, Neptune_X5},
     {Neptune_Y0, Neptune_Y1, Neptune_Y2, Neptune_Y3, Neptune_Y4, Neptune_Y5},
     {Neptune_Z0, Neptune_Z1, Neptune_Z2, Neptune_Z3, Neptune_Z4, Neptune_Z5},
     {Neptune_XLightTime, Neptune_YLightTime, Neptune_ZLightTime}},
};

double SumOrders(const SeriesFunction (&orders)[6], double t)
{
    double sum = 0;
    for (SeriesFunction f : orders)
        sum += f(t);
    return sum;
}

CAA3DCoordinate PlanetAt(const PlanetSeries& series, double JD)
{
    const double t = (JD - 2451545.0) / 365250;
    return CAA3DCoordinate(SumOrders(series.x, t), SumOrders(series.y, t),
                           SumOrders(series.z, t));
}

// The planet for measuring the light time: the short forms (about a tenth of the terms), within
// 5e-5 AU of PlanetAt from 1700 to 2300.
CAA3DCoordinate PlanetForLightTime(const PlanetSeries& series, double JD)
{
    const double t = (JD - 2451545.0) / 365250;
    return CAA3DCoordinate(series.lightTime[0](t), series.lightTime[1](t), series.lightTime[2](t));
}

CAA3DCoordinate Difference(const CAA3DCoordinate& a, const CAA3DCoordinate& b)
{
    return CAA3DCoordinate(a.X - b.X, a.Y - b.Y, a.Z - b.Z);
}

double Length(const CAA3DCoordinate& a)
{
    return std::sqrt(a.X * a.X + a.Y * a.Y + a.Z * a.Z);
}

// The point a fraction f of the way from a to b (f may pass 1 a little).
CAA3DCoordinate Along(const CAA3DCoordinate& a, const CAA3DCoordinate& b, double f)
{
    return CAA3DCoordinate(a.X + (b.X - a.X) * f, a.Y + (b.Y - a.Y) * f, a.Z + (b.Z - a.Z) * f);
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

CAAEllipticalPlanetaryDetails PlanetDetails(double JD, const PlanetSeries& series)
{
    CAAEllipticalPlanetaryDetails d;
    const CAA3DCoordinate earth = CAAEarth::RectangularCoordinates(JD);

    // Light time: the planet is taken where it was when the light left it. The series' short
    // forms give the planet at JD (within 5e-5 AU) and from it tau1; the full series give it at
    // JD - tau1. The light-time equation is settled, to 1e-12 day, on the straight line between
    // those two places without evaluating the series again: the line is exact at JD - tau1, and
    // the settled time differs from tau1 by less than a ten-thousandth of it, so the short forms
    // at the line's other end move the settled place by less than 1e-8 AU (0.003" at the nearest
    // planet).
    const CAA3DCoordinate now = PlanetForLightTime(series, JD);
    const double tau1 = CAAElliptical::DistanceToLightTime(Length(Difference(now, earth)));
    const CAA3DCoordinate then = PlanetAt(series, JD - tau1);
    CAA3DCoordinate planet = then;
    CAA3DCoordinate geocentric = Difference(planet, earth);
    double distance = Length(geocentric);
    double tau = tau1;
    for (int pass = 0; pass < 10; ++pass) {
        const double newTau = CAAElliptical::DistanceToLightTime(distance);
        if (std::fabs(newTau - tau) < 1e-12)
            break;
        tau = newTau;
        planet = Along(now, then, tau / tau1);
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
    bool operator==(const PlanetInstant& other) const
    {
        return JD == other.JD && object == other.object;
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
    const PlanetInstant key = {JD, object};
    if (const CAAEllipticalPlanetaryDetails* kept = memo.Find(key))
        return *kept;
    return memo.Keep(key, PlanetDetails(JD, kSeries[object - MERCURY]));
}
