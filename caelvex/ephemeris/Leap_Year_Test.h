#pragma once

// 1 for the Gregorian leap years from 1904 to 2204 (2000 is one, 2100 and 2200 are not), 0 for
// every other year, including leap years before 1904 and after 2204.
int Leap_Year_Test(int year);
