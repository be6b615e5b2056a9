#include "Convert_to_Julian.h"

#include "Convert_from_Julian.h"

int Convert_to_Julian(int year, int month, int day)
{
    // Counted from March, so that February, with its varying length, ends the count year.
    // The integer divisions truncate toward zero; 64-bit intermediates keep years far beyond the
    // calendar's range free of overflow without changing any result that fits.
    const long long a = (14LL - month) / 12;
    const long long y = static_cast<long long>(year) + 4800 - a;
    const long long m = month + 12 * a - 3;
    const long long jdn = day + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045;
    return static_cast<int>(jdn);
}

bool IsDateOfCalendar(int year, int month, int day)
{
    if (month < 1 || month > 12 || day < 1 || day > 31 || year < -4700 || year > 1000000)
        return false;
    // The day exists when its day number gives the date back (31 April gives 1 May).
    const double noon = Convert_to_Julian(year, month, day);
    return Convert_Month_from_Julian(noon) == month && Convert_Day_from_Julian(noon) == day;
}
