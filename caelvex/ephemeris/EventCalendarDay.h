// The calendar day the date-event queries compare: an event answers when it falls on the asked
// day, whatever its time.
// Source: Meeus, Astronomical Algorithms, 2nd ed., ch. 7 (calendar date of a Julian day).
#pragma once

struct CalendarDay
{
  long year, month, day;
};

// Year, month and day of the Julian day JD in the Gregorian (true) or Julian (false) calendar.
CalendarDay CalendarDayOf(double JD, bool bGregorian);

bool SameCalendarDay(const CalendarDay& a, const CalendarDay& b);
