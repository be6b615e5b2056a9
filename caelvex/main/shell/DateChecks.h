#pragma once
// Date checks of the user interface: the weekday of a date and the notice for a day that does not
// exist, which the dialogs' day-of-month check (win/DateChecksReset.h) shows.
#include "Instant.h"

// Weekday of a Gregorian date: 0 Sunday ... 6 Saturday. Counted from the Julian day, so it holds
// for every year (the C runtime's local-time normalisation fails before 1970 on some platforms).
int dayofweek(const CalendarDate& date);

// The notice for a day that does not exist in its month, or nullptr when the day passes. A day of
// 0 or less counts as 1, a month outside 1 to 12 has no limit; February follows Leap_Year_Test.
const char* InvalidDayNotice(const CalendarDate& date);

