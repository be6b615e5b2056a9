#pragma once
#include "UtcClock.h"

// The simulated instant: the date every view of Caelvex shows, a date entered in a dialog that is
// not yet applied, the animation clock's date and time of day, the date the main view draws, and
// the result of the last date check. Read it through Instant(); only the functions below change it.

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

// Makes day, month, year the date every view shows.
void SetSimulatedDate(double day, double month, double year);

// Keeps a date entered in a dialog until it is applied (0, 0, 0: none).
void SetPendingDate(int day, int month, int year);

// The date the main view draws.
void SetDisplayedDate(int day, int month, int year);

// The animation clock's date, and its time of day.
void SetClockDate(int day, int month, int year);
void SetClockTimeOfDay(int hour, int minute, int second);
// Moves the clock's date one day forward (forward true) or back, by the calendar.
void StepClockDate(bool forward);

// The result of the last date check, 0 or 1.
void SetDateCheckResult(int result);

// Back to the program image's values: 21 June 2015, no pending date, every other field 0.
void ResetSimulatedInstant();
