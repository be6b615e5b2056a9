#include "SubtractDayfromDays.h"

#include "MonthLength.h"

int SubtractDayfromDays(HDC* /*dc*/, int* month, int* day, int* year)
{
    int m = *month;
    int d = *day;
    int y = *year;
    // d <= 1 is d - 1 <= 0 without the decrement's overflow at the int's end.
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
