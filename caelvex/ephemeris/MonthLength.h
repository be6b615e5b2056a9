#pragma once

// Days in a month of the given year: 31 or 30 by the month, and for February 29 when
// Leap_Year_Test gives 1 for the year (1904 to 2204), 28 otherwise. A month outside 1 to 12
// has 31 days.
// Source: the Gregorian calendar (Meeus, Astronomical Algorithms, 2nd ed., ch. 7).
int MonthLength(int year, int month);

// The dates the day stepping takes: months 1 to 12, days 0 to 31 (a day past its month's length
// steps as its last), years kSteppingFirstYear to kSteppingLastYear.
constexpr int kSteppingFirstYear = 1000;
constexpr int kSteppingLastYear = 3000;
bool IsSteppableDate(int year, int month, int day);
