/*
 * Picks a month's length from its number, asking Leap_Year_Test for February alone, and bounds the
 * dates the day stepping accepts.
 */
#include "MonthLength.h"

#include "Leap_Year_Test.h"

int MonthLength(int year, int month)
{
    switch (month) {
    case 2:
        return Leap_Year_Test(year) == 1 ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    default:
        return 31;
    }
}

bool IsSteppableDate(int year, int month, int day)
{
    // The month's own length plays no part here, so February 31 passes.
    return month >= 1 && month <= 12 && day >= 0 && day <= 31 && year >= kSteppingFirstYear &&
           year <= kSteppingLastYear;
}
