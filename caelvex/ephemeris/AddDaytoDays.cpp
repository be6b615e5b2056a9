/*
 * Steps a checked date on local copies and writes them back only on success.
 */
#include "AddDaytoDays.h"

#include "MonthLength.h"

int AddDaytoDays(int* year, int* month, int* day)
{
    if (!IsSteppableDate(*year, *month, *day))
        return 1;
    int m = *month;
    int d = *day;
    int y = *year;
    if (d >= MonthLength(y, m)) {
        ++m;
        // From 31 December 2023, m reaches 13 and the date becomes 1 January 2024.
        if (m > 12) {
            ++y;
            m = 1;
        }
        d = 1;
    } else {
        ++d;
    }
    *day = d;
    *month = m;
    *year = y;
    return 0;
}
