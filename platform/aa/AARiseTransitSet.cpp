// The textbook's method: approximate times from the day's sidereal time and the body's place,
// then corrections with the place interpolated between the three days, repeated until they
// settle. The places are taken at 0 h UT (the callers compute them so), hence the
// interpolation runs on UT fractions of the day.
#include "AARiseTransitSet.h"

#include "AACoordinateTransformation.h"
#include "AASidereal.h"

#include <cmath>

namespace {

using CT = CAACoordinateTransformation;

const double kSiderealRate = 360.985647;  // degrees of sidereal time per day
const int kMaximumPasses = 10;
const double kSettled = 0.00001;           // day, about one second

struct Places
{
    double alpha[3];  // degrees, continuous across the 24 h wrap
    double delta[3];  // degrees
};

struct Observer
{
    double theta0;     // apparent sidereal time at Greenwich at 0 h UT, degrees
    double longitude;  // degrees, positive west
    double latitude;   // radians
    double h0;         // degrees
};

// Three-point interpolation at the fraction n of the day from the middle place.
double Interpolate(const double (&y)[3], double n)
{
    const double a = y[1] - y[0];
    const double b = y[2] - y[1];
    const double c = b - a;
    return y[1] + n / 2 * (a + b + n * c);
}

double ReduceDay(double m)
{
    double r = m - std::floor(m);
    if (r >= 1)
        r = 0;
    return r;
}

// Local hour angle of the body at fraction m of the day, degrees [-180, 180).
double HourAngle(const Places& p, const Observer& o, double m)
{
    const double theta = o.theta0 + kSiderealRate * m;
    return CT::MapToMinus180To180Range(theta - o.longitude - Interpolate(p.alpha, m));
}

bool RefineTransit(const Places& p, const Observer& o, double& m)
{
    for (int pass = 0; pass < kMaximumPasses; ++pass) {
        const double dm = -HourAngle(p, o, m) / 360;
        m += dm;
        if (!std::isfinite(m))
            return false;
        if (std::fabs(dm) < kSettled)
            return true;
    }
    return false;
}

bool RefineRiseOrSet(const Places& p, const Observer& o, double& m)
{
    for (int pass = 0; pass < kMaximumPasses; ++pass) {
        const double H = CT::DegreesToRadians(HourAngle(p, o, m));
        const double delta = CT::DegreesToRadians(Interpolate(p.delta, m));
        const double h = CT::RadiansToDegrees(std::asin(
            std::sin(o.latitude) * std::sin(delta)
            + std::cos(o.latitude) * std::cos(delta) * std::cos(H)));
        const double dm =
            (h - o.h0) / (360 * std::cos(delta) * std::cos(o.latitude) * std::sin(H));
        m += dm;
        if (!std::isfinite(m))
            return false;
        if (std::fabs(dm) < kSettled)
            return true;
    }
    return false;
}

// Right ascensions in degrees without the jump from 360 to 0 between the days.
Places ContinuousPlaces(double Alpha1, double Delta1, double Alpha2, double Delta2,
                        double Alpha3, double Delta3)
{
    Places p;
    p.alpha[0] = CT::HoursToDegrees(Alpha1);
    p.alpha[1] = CT::HoursToDegrees(Alpha2);
    p.alpha[2] = CT::HoursToDegrees(Alpha3);
    if (p.alpha[1] - p.alpha[0] < -180) {
        p.alpha[1] += 360;
        p.alpha[2] += 360;
    } else if (p.alpha[1] - p.alpha[0] > 180) {
        p.alpha[0] += 360;
    }
    if (p.alpha[2] - p.alpha[1] < -180)
        p.alpha[2] += 360;
    else if (p.alpha[2] - p.alpha[1] > 180)
        p.alpha[2] -= 360;
    p.delta[0] = Delta1;
    p.delta[1] = Delta2;
    p.delta[2] = Delta3;
    return p;
}

} // namespace

void CAARiseTransitSet::Calculate(double JD, double Alpha1, double Delta1, double Alpha2,
                                  double Delta2, double Alpha3, double Delta3, double Longitude,
                                  double Latitude, double h0, double& Rise, double& Transit,
                                  double& Set, bool& bRiseValid, bool& bTransitValid,
                                  bool& bSetValid)
{
    Rise = Transit = Set = 0;
    bRiseValid = bTransitValid = bSetValid = false;

    const Places places = ContinuousPlaces(Alpha1, Delta1, Alpha2, Delta2, Alpha3, Delta3);
    Observer observer;
    observer.theta0 = CT::HoursToDegrees(CAASidereal::ApparentGreenwichSiderealTime(JD));
    observer.longitude = Longitude;
    observer.latitude = CT::DegreesToRadians(Latitude);
    observer.h0 = h0;

    const double m0 = ReduceDay((places.alpha[1] + Longitude - observer.theta0) / 360);
    double transit = m0;
    if (RefineTransit(places, observer, transit)) {
        Transit = 24 * ReduceDay(transit);
        bTransitValid = true;
    }

    // Hour angle of the body at altitude h0 with the day's declination; outside [-1, 1] the
    // body stays above (circumpolar) or below h0 the whole day.
    const double delta2 = CT::DegreesToRadians(Delta2);
    const double cosH0 = (std::sin(CT::DegreesToRadians(h0))
                          - std::sin(observer.latitude) * std::sin(delta2))
                         / (std::cos(observer.latitude) * std::cos(delta2));
    if (!(cosH0 >= -1 && cosH0 <= 1))
        return;
    const double H0 = CT::RadiansToDegrees(std::acos(cosH0));

    double rise = ReduceDay(m0 - H0 / 360);
    if (RefineRiseOrSet(places, observer, rise)) {
        Rise = 24 * ReduceDay(rise);
        bRiseValid = true;
    }
    double set = ReduceDay(m0 + H0 / 360);
    if (RefineRiseOrSet(places, observer, set)) {
        Set = 24 * ReduceDay(set);
        bSetValid = true;
    }
}
