#pragma once

// Calendar date of a Julian day. Every jd from N up to, but not including, N + 1 gives the date
// whose Julian day number is N, so callers pass the Julian day of an instant plus 0.5. The three
// are independent: each works out the whole date and returns one part of it.
// A jd that is not finite, or too far away to number its day with an int, has no date:
// month 0, day 0.0 and year 0.
int Convert_Month_from_Julian(double jd);
double Convert_Day_from_Julian(double jd);
int Convert_Year_from_Julian(double jd);
