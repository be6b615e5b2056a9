#pragma once
#include "DateSteps.h"
#include "UtcClock.h"

// The simulated time of Caelvex: the date every view shows, a date a dialog holds and has not yet
// applied, and the animation clock's date and time of day, which the main view draws. Read it
// through Instant(); only the verbs of the simulation clock change it (SimulationClock.h).

struct SimulatedInstant {
    double UTC_DayX = 21, UTC_MonthX = 6, UTC_YearX = 2015;  // the date every view shows
    int UTC_DayZ = 0, UTC_MonthZ = 0, UTC_YearZ = 0;  // a date held by a dialog, not yet applied (0: none)
    int Current_day = 0, Current_month = 0, Current_year = 0;  // the animation clock's date
    int Current_hour = 0, Current_minute = 0, Current_second = 0;  // and its time of day (UT)
    int UTC_ResetFlag = 0;     // 1: a date was set that the main view has not drawn yet
    int InvalidDateFlag = 0;   // 1: the clock left 1900..2100 and went back to today
};

const SimulatedInstant& Instant();

// The date the main view draws and captions: the clock's date (derived, never stored apart).
SimulationDate DisplayedDate();

// The simulated date (whole day, month and year) at the present UTC time of day: the date and time
// a dialog that takes a date opens on, so that it shows what the main window shows.
UtcTime SimulatedDateNow();
