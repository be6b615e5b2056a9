/*
 * Puts the simulated year, month and day into the present UTC time.
 */
#include "SimulatedInstant.h"

UtcTime SimulatedDateNow()
{
    UtcTime now = TodayUtc();
    now.year = static_cast<int>(Instant().UTC_YearX);
    now.month = static_cast<int>(Instant().UTC_MonthX);
    now.day = static_cast<int>(Instant().UTC_DayX);
    return now;
}
