#include "SubtractDayfromDays.h"

#include "MonthLength.h"

int SubtractDayfromDays(int* month, int* day, int* year)
{
    if (!IsSteppableDate(*month, *day, *year))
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
        d = MonthLength(m, y);
    } else {
        --d;
    }
    *day = d;
    *month = m;
    *year = y;
    return 0;
}
