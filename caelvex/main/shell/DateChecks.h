#pragma once
// Date checks of the user interface: the weekday of a date and the day-of-month check that every
// date-taking command runs before it uses a date.

// Weekday of a Gregorian date: 0 Sunday ... 6 Saturday. Counted from the Julian day, so it holds
// for every year (the C runtime's local-time normalisation fails before 1970 on some platforms).
int dayofweek(int day, int month, int year);

// The notice for a day that does not exist in its month, or nullptr when the day passes. A day of
// 0 or less counts as 1, a month outside 1 to 12 has no limit; February follows Leap_Year_Test.
const char* InvalidDayNotice(int day, int month, int year);

#ifdef _WIN32
#include <windows.h>

// Day-of-month check (day first). 0: the day exists (or the month is outside 1 to 12). 1: it does
// not; the user has been told, and the simulation date, the Select a Date dialog and its
// selection have been reset to today's UTC date. Callers keep the result in CheckDateOK and go on
// only on 0.
int CheckDate(int day, int month, int year);

// What a dialog command does when CheckDate answered 1: the Select a Date dialog is hidden and the
// notice "Invalid Date" shown, owned by the page. The command then computes nothing.
void ReportInvalidDate(HWND page);
#endif
