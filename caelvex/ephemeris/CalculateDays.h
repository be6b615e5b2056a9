#pragma once

// Days, with any fraction, from the first Gregorian date to the second (negative when the second
// is earlier). Each date is year, month, day; the day may carry a fraction (1.5 is noon on the
// 1st) and is not compared with its month's length, so day 0 is the last day of the month
// before. A month that is not a whole number from 1 to 12 counts as January. Any whole year
// works, in the Gregorian calendar extended without limit, up to 2^53 either way; a year that is
// not a whole number (or not finite, or beyond that) has no day count, and the result is NaN.
// Source: the Julian day count of Meeus, Astronomical Algorithms, 2nd ed., ch. 7 (days between
// dates as the difference of their Julian days).
double CalculateDays(double year1, double month1, double day1,
                     double year2, double month2, double day2);
