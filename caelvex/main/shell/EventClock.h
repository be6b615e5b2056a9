#pragma once
// The time of day of an event, as the tables show it: rising, transit and setting; eclipse,
// phase and contact instants.
#include <optional>
#include <string>

// "hh h mm m " of the time of day of a count of days from a midnight (a Julian day less 0.5: its
// fraction is the time of day), rounded to the nearest minute (00:00 to 23:59); "-- h -- m "
// when the event does not occur, so a missing event never reads as midnight.
std::string EventClockText(double julianDay, bool occurs);

// The same text for an instant given as a Julian day of UT, shown in the zone timeZone (hours east
// of Greenwich; 0 for UT).
std::string LocalClockText(double jdUT, double timeZone, bool occurs);

// An instant rounded to the nearest minute: its calendar date, its clock 00:00-23:59 and the
// Julian day of 0 h of that date.
struct MinuteOfDay {
    long year, month, day;
    int hour, minute;
    double dayStart;
};
MinuteOfDay NearestMinute(double julianDay, bool gregorian = true);

// The whole minutes NearestMinute rounds an instant to, counted from the midnight at Julian day
// -0.5 (a count that never decreases as the instant grows).
double NearestMinuteCount(double julianDay);

// How UT runs over a span of dynamical time (JDE from..to, a few hours): UT = JDE - offset, the
// offset (Delta T, days) within least..most everywhere in the span. Nothing when UT does not run
// on evenly over the span (a leap second or a step of the Delta T model inside it).
struct UtOffset {
    double least, most;
};
std::optional<UtOffset> UtOffsetOver(double jdeFrom, double jdeTo);

// The UT (Julian days) of the two ends of the interval within which an instant of dynamical time
// lies, jde - bound to jde + bound, where offset holds. A clock rounded the same at both ends is
// the clock of every instant in the interval: the clocks round UT, which grows with the dynamical
// time.
struct UtInterval {
    double early, late;
};
UtInterval UtIntervalOf(double jde, double bound, const UtOffset& offset);

// "hh:mm" of an instant rounded to the nearest minute. When that minute lies on another date than
// the day starting at dayStart (0 h of the row's date), the day is marked: "22:31 (-1d)",
// "00:12 (+1d)". Never a negative hour or 24:xx.
std::string DayClockText(double julianDay, double dayStart);

// The whole minutes DayClockText rounds an instant to, counted from dayStart (a count that never
// decreases as the instant grows).
double MinutesFrom(double julianDay, double dayStart);

// The scale a table's clocks are shown in, for its heading: "UT" for time zone 0, otherwise
// "Local Time, UTC+10" (a zone with minutes: "UTC+5:30", "UTC-3:30").
std::string ClockScaleText(double timeZone);
