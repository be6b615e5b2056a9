#pragma once

// Moves the date (year, month, day) one day back in place: from the 1st (or any day 1 or below)
// to the last day of the month before, from January to December of the year before, with the
// month lengths of MonthLength. Returns 0, or 1 with the date unchanged when it is not one
// IsSteppableDate (MonthLength.h) takes.
// Source: the Gregorian calendar's month lengths (MonthLength.h).
int SubtractDayfromDays(int* year, int* month, int* day);
