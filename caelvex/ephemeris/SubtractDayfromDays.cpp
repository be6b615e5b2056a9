/*
 * Steps on local copies and writes the date back only at the end, so a refused date stays
 * untouched.
 */
#include "SubtractDayfromDays.h"

#include "MonthLength.h"

int SubtractDayfromDays(int* year, int* month, int* day)
{
    if (!IsSteppableDate(*year, *month, *day))
        return 1;
    int m = *month;
    int d = *day;
    int y = *year;
    if (d <= 1) {
        --m;
        if (m <= 0) {
            --y;
            m = 12;
        }
        // Month and year are already stepped back here, so 1 March 2024 takes February 2024's
        // length and becomes the 29th.
        d = MonthLength(y, m);
    } else {
        --d;
    }
    *day = d;
    *month = m;
    *year = y;
    return 0;
}
