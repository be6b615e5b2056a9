// The textbook's method: approximate times from the day's sidereal time and the body's place,
// then corrections with the place interpolated between the three days, repeated until they
// settle. The places are taken at 0 h UT (the callers compute them so), hence the
// interpolation runs on UT fractions of the day.
#include "AARiseTransitSet.h"

#include "AACoordinateTransformation.h"
#include "AASidereal.h"

#include <cmath>
#include <utility>

namespace {

using CT = CAACoordinateTransformation;

const double kSiderealRate = 360.985647;  // degrees of sidereal time per day
const int kMaximumPasses = 10;
const double kSettled = 0.00001;           // day, about one second
// The places span the day before to the day after; a solution beyond would be extrapolated.
const double kEarliest = -1;
const double kLatest = 2;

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
            return m >= kEarliest && m < kLatest;
    }
    return false;
}

// Altitude of the body at fraction m of the day, degrees.
double Altitude(const Places& p, const Observer& o, double m)
{
    const double H = CT::DegreesToRadians(HourAngle(p, o, m));
    const double delta = CT::DegreesToRadians(Interpolate(p.delta, m));
    return CT::RadiansToDegrees(std::asin(std::sin(o.latitude) * std::sin(delta)
                                          + std::cos(o.latitude) * std::cos(delta) * std::cos(H)));
}

// First crossing of h0 within the day in the given direction, found by stepping through the
// day and halving the step that contains it. For the days where the estimates from the day's
// declination fail: at high latitudes the declination of the Moon (or of the Sun near the
// polar circles) changes enough within a day to start or end a spell of polar day or night.
bool ScanForCrossing(const Places& p, const Observer& o, bool rising, double& m)
{
    const int steps = 288;  // five minutes
    double before = Altitude(p, o, 0) - o.h0;
    for (int i = 1; i <= steps; ++i) {
        const double after = Altitude(p, o, static_cast<double>(i) / steps) - o.h0;
        const bool crossing = rising ? (before < 0 && after >= 0) : (before >= 0 && after < 0);
        if (crossing) {
            double low = static_cast<double>(i - 1) / steps;
            double high = static_cast<double>(i) / steps;
            for (int halving = 0; halving < 30; ++halving) {
                const double middle = (low + high) / 2;
                const bool below = Altitude(p, o, middle) - o.h0 < 0;
                (below == rising ? low : high) = middle;
            }
            m = (low + high) / 2;
            return true;
        }
        before = after;
    }
    return false;
}

bool RefineRiseOrSet(const Places& p, const Observer& o, double& m)
{
    for (int pass = 0; pass < kMaximumPasses; ++pass) {
        const double H = CT::DegreesToRadians(HourAngle(p, o, m));
        const double delta = CT::DegreesToRadians(Interpolate(p.delta, m));
        const double h = Altitude(p, o, m);
        const double dm =
            (h - o.h0) / (360 * std::cos(delta) * std::cos(o.latitude) * std::sin(H));
        m += dm;
        if (!std::isfinite(m))
            return false;
        if (std::fabs(dm) < kSettled)
            return m >= kEarliest && m < kLatest;
    }
    // No crossing of h0 near the estimate: the body does not reach that altitude there.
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
    // body stays above (circumpolar) or below h0 at that declination.
    const double delta2 = CT::DegreesToRadians(Delta2);
    const double cosH0 = (std::sin(CT::DegreesToRadians(h0))
                          - std::sin(observer.latitude) * std::sin(delta2))
                         / (std::cos(observer.latitude) * std::cos(delta2));
    double rise = 0, set = 0;
    bool riseFound = false, setFound = false;
    if (cosH0 >= -1 && cosH0 <= 1) {
        const double H0 = CT::RadiansToDegrees(std::acos(cosH0));
        rise = ReduceDay(m0 - H0 / 360);
        set = ReduceDay(m0 + H0 / 360);
        riseFound = RefineRiseOrSet(places, observer, rise);
        setFound = RefineRiseOrSet(places, observer, set);
        // The correction finds a crossing of h0 without telling rising from setting. Near the
        // circumpolar limit both estimates can land on the crossings around the lower
        // culmination, each on the other's side: the body rises east of the meridian (negative
        // hour angle) and sets west of it.
        const bool riseIsRising = riseFound && HourAngle(places, observer, rise) < 0;
        const bool setIsSetting = setFound && HourAngle(places, observer, set) > 0;
        if (riseFound && setFound && !riseIsRising && !setIsSetting) {
            std::swap(rise, set);
        } else {
            riseFound = riseIsRising;
            setFound = setIsSetting;
        }
    }
    if (!riseFound)
        riseFound = ScanForCrossing(places, observer, true, rise);
    if (!setFound)
        setFound = ScanForCrossing(places, observer, false, set);

    if (riseFound) {
        Rise = 24 * ReduceDay(rise);
        bRiseValid = true;
    }
    if (setFound) {
        Set = 24 * ReduceDay(set);
        bSetValid = true;
    }
}
