#pragma once
// A day of the Gregorian calendar (astronomical year numbering; month 1 to 12), the one date value
// of both programs. Dates travel as (year, month, day). It holds what it is given: whether it names
// a day of the calendar is IsDateOfCalendar's to say (Convert_to_Julian.h).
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
