#pragma once

// Julian day number of a date of the Gregorian calendar (extended backwards without a switch to
// the Julian calendar; astronomical year numbering). The number marks the day whose noon it is:
// 1 January 2000 gives 2451545. The day enters linearly, so day 0 is the last day of the month
// before and day 32 of January is 1 February. 0 h UT of the date is the result minus 0.5.
// Source: the integer algorithm of C. Toendering, "Frequently Asked Questions about Calendars",
// section "Julian Day"; it agrees with Meeus, Astronomical Algorithms, 2nd ed., ch. 7.
// Failure: none is reported; a date beyond about the year 5,800,000 either way has a day number
// an int cannot hold, and the result is then meaningless.
int Convert_to_Julian(int year, int month, int day);

// True when year, month and day name a day of the Gregorian calendar (astronomical year numbering,
// the years -4700 to 1,000,000): the month 1 to 12 and the day within its month (29 February only
// in a leap year). Failure: false for any other triple.
bool IsDateOfCalendar(int year, int month, int day);
