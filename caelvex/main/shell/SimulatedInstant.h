#pragma once
#include "UtcClock.h"

// The simulated instant: the date every view of Caelvex shows, a date entered in a dialog that is
// not yet applied, the animation clock's date and time of day, the date the main view draws, and
// the result of the last date check. Read it through Instant(); the scene keeps it and only its
// verbs change it (Scene.h).

struct SimulatedInstant {
    double UTC_DayX = 21, UTC_MonthX = 6, UTC_YearX = 2015;  // the date every view shows
    int UTC_DayZ = 0, UTC_MonthZ = 0, UTC_YearZ = 0;  // a date entered in a dialog, not yet applied (0: none)
    int days_CalX = 0, months_CalX = 0, years_CalX = 0;  // the date the main view draws the orbits for
    int Current_day = 0, Current_month = 0, Current_year = 0;  // the animation clock's date
    int Current_hour = 0, Current_minute = 0, Current_second = 0;  // and its time of day (UT)
    int CheckDateOK = 0;      // the last date check: 1 when it found no such day and reset the date
};

const SimulatedInstant& Instant();

// The simulated date (whole day, month and year) at the present UTC time of day: the date and time
// a dialog that takes a date opens on, so that it shows what the main window shows.
UtcTime SimulatedDateNow();
