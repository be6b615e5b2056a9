#include "SimulatedInstant.h"

namespace {
SimulatedInstant instant;
}

const SimulatedInstant& Instant()
{
    return instant;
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

void ResetSimulatedInstant()
{
    instant = SimulatedInstant();
}
