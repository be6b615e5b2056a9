#pragma once
// The time of day of an event, as the tables show it: rising, transit and setting; eclipse,
// phase and contact instants.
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

// "hh:mm" of an instant rounded to the nearest minute. When that minute lies on another date than
// the day starting at dayStart (0 h of the row's date), the day is marked: "22:31 (-1d)",
// "00:12 (+1d)". Never a negative hour or 24:xx.
std::string DayClockText(double julianDay, double dayStart);

// The scale a table's clocks are shown in, for its heading: "UT" for time zone 0, otherwise
// "Local Time, UTC+10" (a zone with minutes: "UTC+5:30", "UTC-3:30").
std::string ClockScaleText(double timeZone);
