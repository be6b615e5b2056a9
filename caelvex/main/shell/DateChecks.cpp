#include "DateChecks.h"

#include "AADate.h"
#include "DateRules.h"

int dayofweek(int year, int month, int day)
{
    return static_cast<int>(CAADate(year, month, day, true).DayOfWeek());
}

const char* InvalidDayNotice(int year, int month, int day)
{
    if (day <= 0)
        day = 1;
    const int length = DaysInMonth(year, month);
    if (length == 0 || day <= length)
        return nullptr;
    return month == 2 ? "Invalid Number of Days - Check the Month and Year"
                      : "Invalid Number of Days - Check the Month";
}
