#pragma once
// Rising, transit and setting of a body within local calendar dates: every event between 00:00
// and 24:00 of each date in a fixed time zone, on the date it happens.
//
// Method: the body's altitude above its standard altitude and its hour angle are followed through
// the whole span. A scan in 40-minute steps over a cubic interpolation of the body's places (taken
// every `placeStep` days) brackets each change of sign of that altitude and each passage of the
// hour angle through zero; each extremum of the altitude near the standard altitude (a
// culmination) is located and splits the scan, so a body that rises and sets again within one
// step (a graze) is found, and where an extremum or a step lies within a few arcseconds of the
// standard altitude the body's true place there decides. Each bracketed rise and set is then
// found by Newton's method on the body's TRUE place, evaluated at every trial instant
// (`placeAt`), to a tenth of a second: shallow crossings and short appearances are timed from
// the true altitude, and the interpolation only says where to look. The transit, where the hour
// angle moves 15" in a second, is found on the interpolated places (good to 2", a tenth of a
// second of time), as their root to well below a millisecond: the least change of the places
// moves it by as little, so a printed minute changes only where the instant lies that close to
// the rounding edge.
#include <functional>
#include <vector>

#include "Instant.h"
#include "ObserverPlace.h"

// An apparent geocentric place: right ascension in hours, declination in degrees, and the
// standard altitude of rising and setting there (degrees, the altitude of the centre when the body
// appears on the horizon: -0.8333 Sun, -0.5667 planets, 0.7275 times the horizontal parallax less
// 0.5667 for the Moon's upper limb; the textbook's chapter 15).
struct BodyPlace {
    double raHours;
    double decDegrees;
    double standardAltitude;
};

// The body's place at an instant (Julian day of UT; the function evaluates its theory at
// TT = UT + Delta T).
using PlaceAtInstant = std::function<BodyPlace(double jdUT)>;

// The events of one local date as instants (Julian days of UT), each kind in time order: none,
// one, or more (the Moon near the poles; a planet's transit twice a year; a graze gives a rise and
// a set a few minutes apart).
struct DateEvents {
    std::vector<double> rises, transits, sets;
};

// One date of a rising and setting table: the local date, the UT instant of its 00:00, whether
// the body stands above its standard altitude then, and the date's events.
struct LocalDateRow {
    CalendarDate date;
    double start;
    bool upAtStart;
    DateEvents events;
};

// Days between the places the scan interpolates, which keep the interpolated places within 2" of
// the true ones (measured over 2024-2025: the Sun 0.02" at two days, Mercury 0.8" at one day and
// 11" at two, Venus 0.4" and the other planets below 0.1" at two days, the Moon 1.7" at half a day).
constexpr double kSunPlaceStep = 2.0;
constexpr double kMercuryPlaceStep = 1.0;
constexpr double kPlanetPlaceStep = 2.0;
constexpr double kMoonPlaceStep = 0.5;

// The events for the observer's latitude and longitude of `dates` consecutive local dates from
// the first (Gregorian) in the zone timeZone (hours east of Greenwich; local standard time =
// UT + timeZone: the clock the table shows, the observer's zone or 0 for UT). An event belongs to
// the date whose 00:00 to 24:00 holds its instant. No rows for dates < 1 or a zone beyond 24
// hours; placeStep (days) at most 2, at least an hour.
std::vector<LocalDateRow> EventsByLocalDate(const CalendarDate& first, int dates, double timeZone,
                                            const ObserverPlace& observer, const PlaceAtInstant& placeAt,
                                            double placeStep = kPlanetPlaceStep);

// How long the body stands above its standard altitude during the date (days, 0 to 1), from the
// date's own rises and sets.
double DaysAboveHorizon(const LocalDateRow& row);
