#pragma once

// Moves the date (year, month, day) one day forward in place, with the month lengths of
// MonthLength: a day at or past its month's length becomes the 1st of the next month, December
// runs into January of the next year. Returns 0, or 1 with the date unchanged when it is not one
// IsSteppableDate (MonthLength.h) takes.
// Source: the Gregorian calendar's month lengths (MonthLength.h).
int AddDaytoDays(int* year, int* month, int* day);
