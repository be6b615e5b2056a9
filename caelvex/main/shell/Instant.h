#pragma once
// An instant of the simulated time as a value: its Julian day in UT, the same instant in TT, and
// the Gregorian calendar date and UT clock time it shows. Dates travel as (year, month, day).

// A date of the Gregorian calendar (astronomical year numbering; month 1 to 12).
struct CalendarDate {
    int year = 0, month = 0, day = 0;
};

inline bool operator==(const CalendarDate& a, const CalendarDate& b)
{
    return a.year == b.year && a.month == b.month && a.day == b.day;
}
inline bool operator!=(const CalendarDate& a, const CalendarDate& b)
{
    return !(a == b);
}

// A time of day on a 24-hour clock.
struct ClockTime {
    int hour = 0, minute = 0, second = 0;
};

struct Instant {
    double julianDayUt = 0.0;  // days, UT
    double julianDayTt = 0.0;  // days, TT = UT + the program's one Delta T (CAADynamicalTime)
    CalendarDate date;         // the calendar date of julianDayUt
    ClockTime time;            // and its clock time, UT
};

// The instant at the given UT clock time of a date. The date is taken as given (check it first:
// DateRules.h); a day beyond its month's length counts on into the next month in the Julian day
// while date keeps what was given. Source: Julian day number of Convert_to_Julian (Toendering;
// Meeus ch. 7), Delta T of CAADynamicalTime (Meeus ch. 10, Espenak-Meeus).
Instant InstantAt(const CalendarDate& date, const ClockTime& time = ClockTime());
