#pragma once
// An instant of the simulated time as a value: its Julian day in UT, the same instant in TT, and
// the Gregorian calendar date and UT clock time it shows. Dates travel as (year, month, day).
//
// The time values of the program, each with one role:
//   CalendarDate  a day of the calendar (a table's first date, a month's first day, a date typed
//                 into a dialog before it is checked);
//   ClockTime     a time of day, whole seconds;
//   Instant       a moment: a Julian day with the date and clock time it falls on, always agreeing.
#include <optional>

#include "CalendarDate.h"

// A time of day on a 24-hour clock, whole seconds. A dialog that offers 24 h or minute 60 keeps
// them here; the instant made of them counts on into the next day or hour (InstantAt).
struct ClockTime {
    int hour = 0, minute = 0, second = 0;
};

// A moment. Its parts are read, never written: an instant is made only by InstantAt (from a date
// and a clock time) or InstantOfJulianDay (from a Julian day), each deriving the other parts from
// the ones it is given, so the date and clock time are always those of the Julian day.
struct Instant {
    double julianDayUt() const { return julianDayUt_; }  // days, UT
    double julianDayTt() const { return julianDayTt_; }  // days, TT = UT + the program's one Delta T
    const CalendarDate& date() const { return date_; }   // the calendar date of julianDayUt
    const ClockTime& time() const { return time_; }      // and its clock time, UT, to the second

private:
    Instant() = default;
    double julianDayUt_ = 0.0;
    double julianDayTt_ = 0.0;
    CalendarDate date_;
    ClockTime time_;
    friend Instant InstantAt(const CalendarDate& date, const ClockTime& time);
    friend Instant InstantOfJulianDay(double julianDayUt);
};

// The instant at the given UT clock time of a date. A day beyond its month's length counts on into
// the next month (32 January is 1 February), a clock time past 24 h into the next day, and the
// instant's date and time say so. Years -1,000,000 to 1,000,000 (and beyond, as far as the Julian
// day number fits an int). Source: Julian day number of Convert_to_Julian (Toendering; Meeus
// ch. 7), Delta T of CAADynamicalTime (Meeus ch. 10, Espenak-Meeus).
Instant InstantAt(const CalendarDate& date, const ClockTime& time = ClockTime());

// The instant of a Julian day (UT): its date and clock time, rounded to the nearest second (a
// time that rounds to 24:00:00 is 0:00:00 of the next day). The Julian day is kept as given. A
// Julian day that is not finite or lies beyond the years +-5,000,000 gives the instant of Julian
// day 0 (noon of 24 November -4713), never a date of another day than the number's.
Instant InstantOfJulianDay(double julianDayUt);

// The instant a data page's typed fields name: the year and month, and a day, hour, minute and
// second as typed (fractions kept; a part past its range counts on into the next, 24 h being the
// next day's 0 h). None when the month lies outside 1 to 12, the year beyond +-1,000,000, or a
// part is not a number or beyond +-1,000,000. The Julian day is CAADate's of the parts (Meeus
// ch. 7), the date and clock time derived from it (InstantOfJulianDay).
std::optional<Instant> InstantOfTypedParts(int year, int month, double day, double hour, double minute, double second);
