#include "Leap_Year_Test.h"

int Leap_Year_Test(int year)
{
    // The program's dates lie within this span; outside it every year counts as common.
    if (year < 1904 || year > 2204) {
        return 0;
    }
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return leap ? 1 : 0;
}
