#include "LocalDateEvents.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "AACoordinateTransformation.h"
#include "AADate.h"
#include "AANutation.h"
#include "AASidereal.h"

namespace {

using CT = CAACoordinateTransformation;

const int kStepsPerDay = 36;                  // 40-minute scan steps
const double kScanStep = 1.0 / kStepsPerDay;
const double kSecond = 1.0 / 86400;
const double kConverged = 0.1 * kSecond;      // an event's instant is settled to this
const int kMostTrueSteps = 40;                // true places per event at most (Newton or halving)
// The interpolated altitude stays within this of the true one (degrees; 10.8", six times the
// interpolation's largest error, see the place steps): an altitude farther from the standard
// altitude has the sign it shows, a nearer one is decided by the true place.
const double kInterpolationMargin = 0.003;
// Within a scan step of a sampled point the altitude's extremum differs from it by at most half
// its greatest second derivative ((2 pi)^2 radians a day squared) times the step squared: 0.87
// degrees; an extremum sampled farther from the standard altitude cannot reach it and is not
// located.
const double kExtremumReach = 1.0;
// Differences that give the rate and the curvature of the interpolated values.
const double kDifference = 30 * kSecond;

enum EventKind { kRise, kTransit, kSet };

// The body's places at nodes `step` days apart, right ascensions without the jump from 360 to 0;
// the equation of the equinoxes (apparent less mean sidereal time, degrees) at whole days from
// `first`: it changes by microseconds of time in a day; and the mean sidereal time at `first`.
struct Track {
    double first;
    double step;
    std::vector<double> ra, dec, h0;
    std::vector<double> equinoxes;
    double meanSiderealAtFirst;  // degrees
};

// A place in degrees and the apparent sidereal time at Greenwich at its instant (degrees, not
// reduced).
struct Place {
    double ra, dec, h0, sidereal;
};

double EquationOfEquinoxes(double jd)
{
    const double epsilon = CT::DegreesToRadians(CAANutation::TrueObliquityOfEcliptic(jd));
    return CAANutation::NutationInLongitude(jd) * std::cos(epsilon) / 3600.0;
}

Track TrackOf(double from, double to, double step, const PlaceAtInstant& placeAt)
{
    // Nodes on a grid from 0 h UT, so a date's events do not depend on where the table starts;
    // two nodes beyond each end for the cubic.
    const double firstIndex = std::floor((from - 0.5) / step) - 2;
    const double lastIndex = std::floor((to - 0.5) / step) + 3;
    Track track{0.5 + firstIndex * step, step, {}, {}, {}, {}, 0};
    for (double i = firstIndex; i <= lastIndex; ++i) {
        const BodyPlace place = placeAt(0.5 + i * step);
        double ra = CT::HoursToDegrees(place.raHours);
        if (!track.ra.empty())
            ra = track.ra.back() + CT::MapToMinus180To180Range(ra - track.ra.back());
        track.ra.push_back(ra);
        track.dec.push_back(place.decDegrees);
        track.h0.push_back(place.standardAltitude);
    }
    const double last = 0.5 + lastIndex * step;
    for (double jd = track.first; jd < last + 1; jd += 1)
        track.equinoxes.push_back(EquationOfEquinoxes(jd));
    track.meanSiderealAtFirst = CAASidereal::MeanGreenwichSiderealTime(track.first) * 15;
    return track;
}

// The apparent sidereal time at Greenwich (degrees, not reduced): the mean one runs at a rate
// whose change in a century moves it by 0.1" in 45 days.
double SiderealAt(const Track& track, double jd)
{
    const double x = jd - track.first;
    const int last = static_cast<int>(track.equinoxes.size()) - 1;
    const int i = std::clamp(static_cast<int>(std::floor(x)), 0, last - 1);
    const double equinoxes = track.equinoxes[i] + (x - i) * (track.equinoxes[i + 1] - track.equinoxes[i]);
    return track.meanSiderealAtFirst + 360.98564736629 * x + equinoxes;
}

Place InterpolatedPlace(const Track& track, double jd)
{
    // Four-point (cubic) Lagrange interpolation at the fraction p of the way from node i to i + 1.
    const int last = static_cast<int>(track.ra.size()) - 1;
    const double x = (jd - track.first) / track.step;
    const int i = std::clamp(static_cast<int>(std::floor(x)), 1, last - 2);
    const double p = x - i;
    const double a = p + 1, b = p, c = p - 1, d = p - 2;
    const double w[4] = {-b * c * d / 6, a * c * d / 2, -a * b * d / 2, a * b * c / 6};
    auto cubic = [&](const std::vector<double>& y) {
        return w[0] * y[i - 1] + w[1] * y[i] + w[2] * y[i + 1] + w[3] * y[i + 2];
    };
    return {cubic(track.ra), cubic(track.dec), cubic(track.h0), SiderealAt(track, jd)};
}

// The true place at an instant: the body's theory evaluated there.
Place TruePlace(const Track& track, const PlaceAtInstant& placeAt, double jd)
{
    const BodyPlace place = placeAt(jd);
    return {CT::HoursToDegrees(place.raHours), place.decDegrees, place.standardAltitude, SiderealAt(track, jd)};
}

// Where the body stands for the observer at an instant.
struct Horizon {
    double height;     // altitude above the standard altitude, degrees
    double hourAngle;  // degrees, -180 to 180, positive west of the meridian
};

// The observer as the hour angle and altitude formulas take it: the longitude westward
// (H = theta0 - L - alpha), the latitude by its sine and cosine.
struct Site {
    double sinLatitude, cosLatitude, longitudeWest;
};

Site SiteOf(const ObserverPlace& observer)
{
    const double phi = CT::DegreesToRadians(observer.latitude);
    return {std::sin(phi), std::cos(phi), LongitudeWest(observer)};
}

Horizon HorizonOf(const Place& place, const Site& site)
{
    double H = place.sidereal - site.longitudeWest - place.ra;
    H -= 360 * std::floor((H + 180) / 360);
    const double dec = CT::DegreesToRadians(place.dec);
    const double sinAltitude = site.sinLatitude * std::sin(dec) +
                               site.cosLatitude * std::cos(dec) * std::cos(CT::DegreesToRadians(H));
    const double altitude = CT::RadiansToDegrees(std::asin(std::clamp(sinAltitude, -1.0, 1.0)));
    return {altitude - place.h0, H};
}

// The quantity that crosses zero upwards at an event: the height at a rise, the height negated at
// a set, the hour angle at the transit.
double Value(EventKind kind, const Horizon& horizon)
{
    switch (kind) {
    case kRise: return horizon.height;
    case kSet: return -horizon.height;
    case kTransit: return horizon.hourAngle;
    }
    return 0;
}

struct Finder {
    const Track& track;
    const PlaceAtInstant& placeAt;
    Site site;

    Horizon Approximate(double jd) const { return HorizonOf(InterpolatedPlace(track, jd), site); }
    Horizon True(double jd) const { return HorizonOf(TruePlace(track, placeAt, jd), site); }
    double ApproximateValue(EventKind kind, double jd) const { return Value(kind, Approximate(jd)); }
};

// The rate (degrees a day) and curvature (degrees a day squared) of an event's value, from the
// interpolated places. The hour angle near the transit is far from its jump at 180 degrees.
struct Slope {
    double rate, curvature;
};

Slope SlopeAt(const Finder& finder, EventKind kind, double jd)
{
    const double before = finder.ApproximateValue(kind, jd - kDifference);
    const double at = finder.ApproximateValue(kind, jd);
    const double after = finder.ApproximateValue(kind, jd + kDifference);
    return {(after - before) / (2 * kDifference), (after - 2 * at + before) / (kDifference * kDifference)};
}

// A point of the scan: an instant and where the body stands (its height true where it is near
// zero).
struct Sample {
    double jd;
    Horizon horizon;
};

// The extremum of the interpolated height between two instants, by golden-section search.
Sample LocateExtremum(const Finder& finder, double low, double high, bool maximum)
{
    const double ratio = (std::sqrt(5.0) - 1) / 2;
    const double sign = maximum ? 1 : -1;
    double a = low, b = high;
    double c = b - ratio * (b - a), d = a + ratio * (b - a);
    double fc = sign * finder.Approximate(c).height, fd = sign * finder.Approximate(d).height;
    while (b - a > kSecond) {
        if (fc > fd) {
            b = d;
            d = c;
            fd = fc;
            c = b - ratio * (b - a);
            fc = sign * finder.Approximate(c).height;
        } else {
            a = c;
            c = d;
            fc = fd;
            d = a + ratio * (b - a);
            fd = sign * finder.Approximate(d).height;
        }
    }
    const double jd = (a + b) / 2;
    return {jd, finder.Approximate(jd)};
}

// The sign of the height decided: a height within the interpolation margin of zero is replaced
// by the true one.
Sample Decided(const Finder& finder, Sample sample)
{
    if (std::fabs(sample.horizon.height) < kInterpolationMargin)
        sample.horizon.height = finder.True(sample.jd).height;
    return sample;
}

bool Up(const Sample& sample)
{
    return sample.horizon.height >= 0;
}

// The body through the span at scan steps, with each extremum of the height that may reach the
// standard altitude put in its place, so the height is monotonic between consecutive samples
// wherever it can change sign.
std::vector<Sample> ScanSamples(const Finder& finder, double from, int steps)
{
    std::vector<Sample> scan(steps + 1);
    for (int i = 0; i <= steps; ++i) {
        const double jd = from + i * kScanStep;
        scan[i] = {jd, finder.Approximate(jd)};
    }
    std::vector<Sample> samples;
    samples.reserve(scan.size() + scan.size() / 8);
    for (int i = 0; i <= steps; ++i) {
        samples.push_back(Decided(finder, scan[i]));
        if (i == 0 || i == steps || std::fabs(scan[i].horizon.height) >= kExtremumReach)
            continue;
        const double before = scan[i].horizon.height - scan[i - 1].horizon.height;
        const double after = scan[i + 1].horizon.height - scan[i].horizon.height;
        if (before * after > 0)
            continue;
        // The extremum lies within a step of the sampled point, before or after it.
        const Sample extremum =
            Decided(finder, LocateExtremum(finder, scan[i - 1].jd, scan[i + 1].jd, before > 0 || after < 0));
        samples.insert(extremum.jd < scan[i].jd ? samples.end() - 1 : samples.end(), extremum);
    }
    const auto earlier = [](const Sample& a, const Sample& b) { return a.jd < b.jd; };
    if (!std::is_sorted(samples.begin(), samples.end(), earlier))
        std::sort(samples.begin(), samples.end(), earlier);
    return samples;
}

// The instant between low and high where the event's value crosses zero upwards on the
// interpolated places, by regula falsi (Illinois) to a bracket below a tenth of a second, then the
// straight line through the values at the bracket's ends, whose zero the value's curvature keeps
// within a nanosecond of the root: so the instant does not hang on the path the search took (an
// end of the bracket moved by up to its width under the least change of the places). The middle
// when the values show no crossing there.
double InterpolatedRoot(const Finder& finder, EventKind kind, double low, double high)
{
    double a = low, b = high;
    double fa = finder.ApproximateValue(kind, a), fb = finder.ApproximateValue(kind, b);
    if (!(fa < 0 && fb >= 0))
        return (a + b) / 2;
    // The values at the ends; fa and fb are scaled down where an end stays (Illinois).
    double valueAtA = fa, valueAtB = fb;
    for (int i = 0; i < 60 && b - a > kConverged; ++i) {
        double jd = (a * fb - b * fa) / (fb - fa);
        if (!(jd > a && jd < b))
            jd = (a + b) / 2;
        const double f = finder.ApproximateValue(kind, jd);
        if (f == 0)
            return jd;
        if (f < 0) {
            a = jd;
            fa = valueAtA = f;
            fb /= 2;
        } else {
            b = jd;
            fb = valueAtB = f;
            fa /= 2;
        }
    }
    return a + (b - a) * (valueAtA / (valueAtA - valueAtB));
}

// The rise or set between low and high on the true place: Newton's method from the instant the
// interpolated places give, kept inside the bracket (halved where Newton would leave it), until
// the error left after a step (half the curvature times the step squared, over the rate) is below
// a tenth of a second. A good start needs one true place.
double TrueCrossing(const Finder& finder, EventKind kind, double low, double high)
{
    double jd = InterpolatedRoot(finder, kind, low, high);
    double lowEnd = low, highEnd = high;
    for (int i = 0; i < kMostTrueSteps; ++i) {
        const double f = Value(kind, finder.True(jd));
        (f < 0 ? lowEnd : highEnd) = jd;
        const Slope slope = SlopeAt(finder, kind, jd);
        double next = jd - f / slope.rate;
        bool settled = false;
        if (slope.rate > 0 && next >= lowEnd && next <= highEnd) {
            const double step = next - jd;
            settled = std::fabs(slope.curvature) * step * step / (2 * slope.rate) < kConverged;
        } else {
            next = (lowEnd + highEnd) / 2;
        }
        jd = next;
        if (settled || highEnd - lowEnd < kConverged)
            break;
    }
    return jd;
}

struct Event {
    EventKind kind;
    double jd;
};

// Every rise, set and transit from `from` for `steps` scan steps, in time order, and whether the
// body is up at `from`.
std::vector<Event> EventsOfSpan(const Finder& finder, double from, int steps, bool* upAtFrom)
{
    std::vector<Event> events;
    const std::vector<Sample> samples = ScanSamples(finder, from, steps);
    *upAtFrom = Up(samples.front());
    for (std::size_t i = 1; i < samples.size(); ++i) {
        const Sample& before = samples[i - 1];
        const Sample& after = samples[i];
        if (Up(before) != Up(after)) {
            const EventKind kind = Up(after) ? kRise : kSet;
            events.push_back({kind, TrueCrossing(finder, kind, before.jd, after.jd)});
        }
        // The transit on the interpolated places: the hour angle moves 15" in a second of time, and
        // they are good to 2".
        const double H0 = before.horizon.hourAngle, H1 = after.horizon.hourAngle;
        if (H0 < 0 && H1 >= 0 && H1 - H0 < 180)
            events.push_back({kTransit, InterpolatedRoot(finder, kTransit, before.jd, after.jd)});
    }
    std::sort(events.begin(), events.end(), [](const Event& a, const Event& b) { return a.jd < b.jd; });
    return events;
}

LocalDateRow DateRow(double date, double start, bool upAtStart)
{
    LocalDateRow row{};
    long y = 0, m = 0, d = 0, hour = 0, minute = 0;
    double second = 0;
    CAADate(date + 0.5, true).Get(y, m, d, hour, minute, second);
    row.date = {static_cast<int>(y), static_cast<int>(m), static_cast<int>(d)};
    row.start = start;
    row.upAtStart = upAtStart;
    return row;
}

} // namespace

std::vector<LocalDateRow> EventsByLocalDate(const CalendarDate& first, int dates, double timeZone,
                                            const ObserverPlace& observer, const PlaceAtInstant& placeAt,
                                            double placeStep)
{
    std::vector<LocalDateRow> rows;
    if (dates < 1 || !std::isfinite(timeZone) || std::fabs(timeZone) > 24 || !(placeStep >= 1.0 / 24) ||
        placeStep > 2)
        return rows;
    const double firstDate = CAADate(first.year, first.month, first.day, true).Julian();
    // 0 h local is 0 h UT less the zone.
    const double from = firstDate - timeZone / 24;
    const double to = from + dates;
    const Track track = TrackOf(from - kScanStep, to + kScanStep, placeStep, placeAt);
    const Finder finder{track, placeAt, SiteOf(observer)};
    // One step beyond each end, so an extremum at a date's edge is seen like any other.
    bool up = false;
    const std::vector<Event> events = EventsOfSpan(finder, from - kScanStep, dates * kStepsPerDay + 2, &up);
    std::size_t next = 0;
    for (int i = 0; i < dates; ++i) {
        const double start = from + i, end = start + 1;
        for (; next < events.size() && events[next].jd < start; ++next)
            if (events[next].kind != kTransit)
                up = events[next].kind == kRise;
        LocalDateRow row = DateRow(firstDate + i, start, up);
        for (; next < events.size() && events[next].jd < end; ++next) {
            const Event& e = events[next];
            std::vector<double>& list =
                e.kind == kRise ? row.events.rises : (e.kind == kSet ? row.events.sets : row.events.transits);
            list.push_back(e.jd);
            if (e.kind != kTransit)
                up = e.kind == kRise;
        }
        rows.push_back(row);
    }
    return rows;
}

double DaysAboveHorizon(const LocalDateRow& row)
{
    // The crossings in time order, each turning the body up or down.
    std::vector<std::pair<double, bool>> crossings;
    for (double jd : row.events.rises)
        crossings.push_back({jd, true});
    for (double jd : row.events.sets)
        crossings.push_back({jd, false});
    std::sort(crossings.begin(), crossings.end());
    bool up = row.upAtStart;
    double since = row.start, days = 0;
    for (const auto& [jd, rising] : crossings) {
        if (up)
            days += jd - since;
        up = rising;
        since = jd;
    }
    if (up)
        days += row.start + 1 - since;
    return std::clamp(days, 0.0, 1.0);
}
