#pragma once
// Date rules shared by the dialogs' date checks.
#include "Instant.h"

constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2100;

// The Julian day of 1582 October 15, 0 h UT, the first day of the Gregorian calendar: an instant
// before it is dated in the Julian calendar, then in use (Meeus, Astronomical Algorithms, ch. 7).
constexpr double kGregorianCalendarStart = 2299160.5;

// The years the user interface accepts: 1900 to 2100, both included.
bool IsYearInRange(int year);

// The month-length rule: 31 days for months 1, 3, 5, 7, 8, 10, 12, 30 for 4, 6, 9, 11, and for
// February 29 when Leap_Year_Test of the year gives 1, else 28. Other month numbers give 0.
int DaysInMonth(int year, int month);

// A day from 1 to the month's length.
bool IsDayInMonth(const CalendarDate& date);

// An hour of a date (hours 0 to 24, 24 being the next day's 0 h, as the moons dialogs show it)
// moved delta hours later (or earlier), in place: a step past 24 h goes into the next day (24 h
// + 1 is 1 h of the next day), one below 0 h into the day before (0 h - 1 is 23 h), across month
// and year ends by the month-length rule above.
void StepHours(CalendarDate* date, int* hour, int delta);

// The table functions' limits (README, "Ranges the program accepts"): the Sun's and the Moon's
// tables of days compute at most kTableMaxDays rows (a year; the dialogs ask for at most 40),
// tables of years at most kTableMaxYears years, from a start the dialogs accept; so no table,
// whatever it is asked, takes more than a moment.
constexpr int kTableMaxDays = 366;
constexpr int kTableMaxYears = kLastYear - kFirstYear + 1;
// A table's start date: a year from kFirstYear to kLastYear, a month 1 to 12 and a day 0 to 31
// (the tables run a day past the month's end on into the next month, as the day stepping does;
// the dialogs themselves take only days within the month).
bool IsTableDate(const CalendarDate& date);
// A count cut to at most `most` (smaller counts, 0 and negative ones too, are kept).
int CutTableCount(int count, int most);

// The tables list no date past the last day of kLastYear (2100/12/31), as no date before
// kFirstYear is typed: a table asked to run past it stops there and ends with kTablesEndLine.
// The number of days from `start` (a table date) on that fall on or before that day: `days`,
// or fewer; counts of 0 and less are kept.
int DaysWithinTableYears(const CalendarDate& start, int days);
// True when the date lies after the tables' last day (it may run on past its month, as a table
// date may: day 0 to 31).
bool IsPastTableYears(int year, int month, int day);
// The line a table ends with when it stopped at the tables' last day, below an empty line.
extern const char kTablesEndLine[];

// Reads a typed year as the dialogs do (atoi of at most 18 characters), refusing text whose number
// does not fit an int: such text counts as out of range. True when the text held a year.
bool ParseYearText(const char* text, int* year);
