#include "SimulatedInstant.h"

#include "AddDaytoDays.h"
#include "SubtractDayfromDays.h"

namespace {
SimulatedInstant instant;
}

const SimulatedInstant& Instant()
{
    return instant;
}

UtcTime SimulatedDateNow()
{
    UtcTime now = TodayUtc();
    now.year = static_cast<int>(instant.UTC_YearX);
    now.month = static_cast<int>(instant.UTC_MonthX);
    now.day = static_cast<int>(instant.UTC_DayX);
    return now;
}

void SetSimulatedDate(double day, double month, double year)
{
    instant.UTC_DayX = day;
    instant.UTC_MonthX = month;
    instant.UTC_YearX = year;
}

void SetPendingDate(int day, int month, int year)
{
    instant.UTC_DayZ = day;
    instant.UTC_MonthZ = month;
    instant.UTC_YearZ = year;
}

void SetDisplayedDate(int day, int month, int year)
{
    instant.days_CalX = day;
    instant.months_CalX = month;
    instant.years_CalX = year;
}

void SetClockDate(int day, int month, int year)
{
    instant.Current_day = day;
    instant.Current_month = month;
    instant.Current_year = year;
}

void SetClockTimeOfDay(int hour, int minute, int second)
{
    instant.Current_hour = hour;
    instant.Current_minute = minute;
    instant.Current_second = second;
}

void StepClockDate(bool forward)
{
    if (forward)
        AddDaytoDays(&instant.Current_month, &instant.Current_day, &instant.Current_year);
    else
        SubtractDayfromDays(&instant.Current_month, &instant.Current_day, &instant.Current_year);
}

void SetDateCheckResult(int result)
{
    instant.CheckDateOK = result;
}

void ResetSimulatedInstant()
{
    instant = SimulatedInstant();
}
