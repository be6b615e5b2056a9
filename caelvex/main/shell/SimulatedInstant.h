#pragma once
// The simulated instant: the date every view of Caelvex shows, and a date entered in a dialog
// that is not yet applied. Read it through Instant(); only the functions below change it.

struct SimulatedInstant {
    double UTC_DayX = 21, UTC_MonthX = 6, UTC_YearX = 2015;  // the date every view shows
    int UTC_DayZ = 0, UTC_MonthZ = 0, UTC_YearZ = 0;  // a date entered in a dialog, not yet applied (0: none)
};

const SimulatedInstant& Instant();

// Makes day, month, year the date every view shows.
void SetSimulatedDate(double day, double month, double year);

// Keeps a date entered in a dialog until it is applied (0, 0, 0: none).
void SetPendingDate(int day, int month, int year);

// Back to the program image's values: 21 June 2015, no pending date.
void ResetSimulatedInstant();
