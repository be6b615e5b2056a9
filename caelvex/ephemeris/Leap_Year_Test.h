#pragma once

// 1 for the Gregorian leap years from 1904 to 2204 (2000 is one, 2100 and 2200 are not), 0 for
// every other year, including leap years before 1904 and after 2204.
// Source: the Gregorian calendar's leap-year rule (Meeus, Astronomical Algorithms, 2nd ed., ch. 7),
// applied within the years the date steppers were made for.
int Leap_Year_Test(int year);
