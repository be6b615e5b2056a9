/*
 * Finds a date's weekday through its Julian day and picks the notice for a day beyond its month's
 * length.
 */
#include "DateChecks.h"

#include "AADate.h"
#include "DateRules.h"

int dayofweek(const CalendarDate& date)
{
    return static_cast<int>(CAADate(date.year, date.month, date.day, true).DayOfWeek());
}

const char* InvalidDayNotice(const CalendarDate& date)
{
    const int day = date.day <= 0 ? 1 : date.day;
    const int length = DaysInMonth(date.year, date.month);
    // Length 0 means an unknown month, which passes here.
    if (length == 0 || day <= length)
        return nullptr;
    return date.month == 2 ? "Invalid Number of Days - Check the Month and Year"
                      : "Invalid Number of Days - Check the Month";
}
