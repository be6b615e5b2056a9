#include "LocalDateEvents.h"

#include <cmath>

#include "AACoordinateTransformation.h"
#include "AADate.h"
#include "AASidereal.h"

namespace {

using CT = CAACoordinateTransformation;

const double kSiderealRate = 360.985647;  // degrees of sidereal time per day of UT
const int kStepsPerDay = 288;             // five-minute steps
const int kHalvings = 20;                 // five minutes / 2^20: below a millisecond
const double kHalfMinute = 0.5 / 1440;

// The places of consecutive days at 0 h UT, right ascensions without the jump from 360 to 0, and
// the apparent sidereal time at Greenwich at those instants.
struct Track {
    double firstDay;
    std::vector<double> ra;      // degrees
    std::vector<double> dec;     // degrees
    std::vector<double> h0;      // standard altitude, degrees
    std::vector<double> theta0;  // degrees
};

Track TrackOf(double firstDay, int days, const PlaceAtInstant& placeAt)
{
    Track track{firstDay, {}, {}, {}, {}};
    for (int i = 0; i < days; ++i) {
        const double jd = firstDay + i;
        const BodyPlace place = placeAt(jd);
        double ra = CT::HoursToDegrees(place.raHours);
        if (!track.ra.empty()) {
            const double previous = track.ra.back();
            ra = previous + CT::MapToMinus180To180Range(ra - previous);
        }
        track.ra.push_back(ra);
        track.dec.push_back(place.decDegrees);
        track.h0.push_back(place.standardAltitude);
        track.theta0.push_back(CT::HoursToDegrees(CAASidereal::ApparentGreenwichSiderealTime(jd)));
    }
    return track;
}

// Three-point interpolation at the fraction n of a day from y[centre].
double Interpolate(const std::vector<double>& y, int centre, double n)
{
    const double a = y[centre] - y[centre - 1];
    const double b = y[centre + 1] - y[centre];
    return y[centre] + n / 2 * (a + b + n * (b - a));
}

int Clamp(int value, int low, int high)
{
    return value < low ? low : (value > high ? high : value);
}

// Where the body stands for the observer at an instant.
struct Horizon {
    double height;     // altitude above the standard altitude, degrees
    double hourAngle;  // degrees, -180 to 180, positive west of the meridian
};

Horizon HorizonAt(const Track& track, const HorizonSite& site, double jd)
{
    const int last = static_cast<int>(track.ra.size()) - 1;
    const double x = jd - track.firstDay;
    const int centre = Clamp(static_cast<int>(std::floor(x + 0.5)), 1, last - 1);
    const double ra = Interpolate(track.ra, centre, x - centre);
    const double dec = CT::DegreesToRadians(Interpolate(track.dec, centre, x - centre));
    const int day = Clamp(static_cast<int>(std::floor(x)), 0, last);
    const double theta = track.theta0[day] + kSiderealRate * (x - day);
    const double H = CT::MapToMinus180To180Range(theta - site.longitudeWest - ra);
    const double phi = CT::DegreesToRadians(site.latitude);
    const double sinAltitude =
        std::sin(phi) * std::sin(dec) + std::cos(phi) * std::cos(dec) * std::cos(CT::DegreesToRadians(H));
    const double h0 = Interpolate(track.h0, centre, x - centre);
    return {CT::RadiansToDegrees(std::asin(sinAltitude)) - h0, H};
}

enum EventKind { kRise, kTransit, kSet };

// True when the event happens between the instants whose places are before and after.
bool HappensBetween(EventKind kind, const Horizon& before, const Horizon& after)
{
    switch (kind) {
    case kRise: return before.height < 0 && after.height >= 0;
    case kSet: return before.height >= 0 && after.height < 0;
    case kTransit: return before.hourAngle < 0 && after.hourAngle >= 0 && after.hourAngle - before.hourAngle < 180;
    }
    return false;
}

// The instant of the event within the step from t0 to t1, by halving.
double HalveStep(EventKind kind, const Track& track, const HorizonSite& site, double t0, double t1)
{
    const Horizon start = HorizonAt(track, site, t0);
    for (int i = 0; i < kHalvings; ++i) {
        const double middle = (t0 + t1) / 2;
        if (HappensBetween(kind, start, HorizonAt(track, site, middle)))
            t1 = middle;
        else
            t0 = middle;
    }
    return (t0 + t1) / 2;
}

// The first event of each kind from `from` (inclusive) to `to` (exclusive), Julian days of UT.
DateEvents EventsBetween(const Track& track, const HorizonSite& site, double from, double to)
{
    DateEvents events = {0, 0, 0, false, false, false};
    double* const instants[3] = {&events.rise, &events.transit, &events.set};
    bool* const occurs[3] = {&events.riseOccurs, &events.transitOccurs, &events.setOccurs};
    const double step = (to - from) / kStepsPerDay;
    Horizon before = HorizonAt(track, site, from);
    for (int i = 1; i <= kStepsPerDay; ++i) {
        const double t0 = from + (i - 1) * step, t1 = from + i * step;
        const Horizon after = HorizonAt(track, site, t1);
        for (int kind = kRise; kind <= kSet; ++kind) {
            if (*occurs[kind] || !HappensBetween(static_cast<EventKind>(kind), before, after))
                continue;
            const double instant = HalveStep(static_cast<EventKind>(kind), track, site, t0, t1);
            if (instant < to) {
                *instants[kind] = instant;
                *occurs[kind] = true;
            }
        }
        before = after;
    }
    return events;
}

} // namespace

std::vector<LocalDateRow> EventsByLocalDate(int year, int month, int day, int dates, double timeZone,
                                            const HorizonSite& site, const PlaceAtInstant& placeAt)
{
    std::vector<LocalDateRow> rows;
    if (dates < 1 || !std::isfinite(timeZone) || std::fabs(timeZone) > 24)
        return rows;
    const double firstDate = CAADate(year, month, day, true).Julian();
    // 0 h local is 0 h UT less the zone; the interpolation needs a day on each side of the span.
    const double firstStart = firstDate - timeZone / 24;
    const double firstDay = std::floor(firstStart - 0.5) + 0.5 - 1;
    const Track track = TrackOf(firstDay, dates + 4, placeAt);
    for (int i = 0; i < dates; ++i) {
        LocalDateRow row{};
        long y = 0, m = 0, d = 0, hour = 0, minute = 0;
        double second = 0;
        CAADate(firstDate + i + 0.5, true).Get(y, m, d, hour, minute, second);
        row.year = static_cast<int>(y);
        row.month = static_cast<int>(m);
        row.day = static_cast<int>(d);
        // An event belongs to the date its clock shows once rounded to the minute.
        const double start = firstStart + i - kHalfMinute;
        row.events = EventsBetween(track, site, start, start + 1);
        rows.push_back(row);
    }
    return rows;
}
