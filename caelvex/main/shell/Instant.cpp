#include "Instant.h"

#include "AADynamicalTime.h"
#include "Convert_to_Julian.h"

Instant InstantAt(const CalendarDate& date, const ClockTime& time)
{
    Instant instant;
    instant.date = date;
    instant.time = time;
    const double secondsOfDay = time.hour * 3600.0 + time.minute * 60.0 + time.second;
    instant.julianDayUt = Convert_to_Julian(date.year, date.month, date.day) - 0.5 + secondsOfDay / 86400.0;
    instant.julianDayTt = CAADynamicalTime::UTC2TT(instant.julianDayUt);
    return instant;
}
