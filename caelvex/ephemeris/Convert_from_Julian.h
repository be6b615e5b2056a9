#pragma once

// Calendar date of a Julian day. Every jd from N up to, but not including, N + 1 gives the date
// whose Julian day number is N, so callers pass the Julian day of an instant plus 0.5. The three
// are independent: each works out the whole date and returns one part of it.
// Valid range: jd from -32044 (1 March of the year -4800) up to, not including, -32044 + 2^31
// (beyond the year 5,800,000). A jd outside it, or not finite, has no date: month 0, day 0.0 and
// year 0, never fields of a wrong date.
// Source: the integer algorithm of C. Toendering, "Frequently Asked Questions about Calendars",
// section "Julian Day" (the inverse of Convert_to_Julian).
int Convert_Month_from_Julian(double jd);
double Convert_Day_from_Julian(double jd);
int Convert_Year_from_Julian(double jd);
