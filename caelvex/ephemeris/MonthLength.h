#pragma once

// Days in a month of the given year: 31 or 30 by the month, and for February 29 when
// Leap_Year_Test gives 1 for the year (1904 to 2204), 28 otherwise. A month outside 1 to 12
// has 31 days.
int MonthLength(int month, int year);
