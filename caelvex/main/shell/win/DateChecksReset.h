#pragma once
// The day-of-month check that every date-taking dialog command runs before it uses a date, and
// what a command does when it fails.
#include <windows.h>

#include "Instant.h"

// Day-of-month check. 0: the day exists (or the month is outside 1 to 12). 1: it does
// not; the user has been told, the simulation date has been reset to today's UTC date
// (ResetDateToToday) and the Select a Date dialog closed. Callers go on only on 0.
int CheckDate(const CalendarDate& date);

// What a dialog command does when CheckDate answered 1: the Select a Date dialog is hidden and the
// notice "Invalid Date" shown, owned by the page. The command then computes nothing.
void ReportInvalidDate(HWND page);
