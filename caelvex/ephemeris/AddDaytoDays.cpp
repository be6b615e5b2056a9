#include "AddDaytoDays.h"

#include "MonthLength.h"

int AddDaytoDays(int* month, int* day, int* year)
{
    if (!IsSteppableDate(*month, *day, *year))
        return 1;
    int m = *month;
    int d = *day;
    int y = *year;
    if (d >= MonthLength(m, y)) {
        ++m;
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
