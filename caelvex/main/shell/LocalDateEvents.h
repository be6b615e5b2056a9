#pragma once
// Rising, transit and setting of a body within one local calendar date: the events between 00:00
// and 24:00 of that date in a fixed time zone, found where they happen rather than carried over
// from a neighbouring day.
//
// Method: the body's apparent places at 0 h UT of consecutive days are interpolated (three-point
// interpolation about the nearest day, the textbook's chapters 3 and 15); the day is stepped
// through in five-minute steps and each step in which the altitude crosses the standard altitude
// (rising, setting) or the hour angle crosses zero upwards (transit) is halved down to well below
// a second. A body that stays above or below the standard altitude all date has no rise or set
// that date; a date can have no transit (the Moon's transits are 24 h 50 m apart on average).
// When a kind of event happens twice in a date (the Moon near the poles) the first is kept.
#include <functional>
#include <vector>

// An apparent geocentric place: right ascension in hours, declination in degrees, and the
// standard altitude of rising and setting there (degrees, the altitude of the centre when the body
// appears on the horizon: -0.8333 Sun, -0.5667 planets, 0.7275 times the horizontal parallax less
// 0.5667 for the Moon; the textbook's chapter 15).
struct BodyPlace {
    double raHours;
    double decDegrees;
    double standardAltitude;
};

// The body's place at an instant (Julian day of UT).
using PlaceAtInstant = std::function<BodyPlace(double jdUT)>;

// The observer: degrees, latitude north-positive, longitude west-positive.
struct HorizonSite {
    double latitude;
    double longitudeWest;
};

// The events of one local date as instants (Julian days of UT); an event that does not happen
// that date has its flag false and the value 0.
struct DateEvents {
    double rise, transit, set;
    bool riseOccurs, transitOccurs, setOccurs;
};

// One row of a rising and setting table: the local date and its events.
struct LocalDateRow {
    int year, month, day;
    DateEvents events;
};

// The events of `dates` consecutive local dates from year/month/day (Gregorian) in the zone
// timeZone (hours east of Greenwich; local standard time = UT + timeZone). An event belongs to
// the date whose clock, rounded to the minute, it shows. No rows for dates < 1 or a zone beyond
// 24 hours.
std::vector<LocalDateRow> EventsByLocalDate(int year, int month, int day, int dates, double timeZone,
                                            const HorizonSite& site, const PlaceAtInstant& placeAt);
