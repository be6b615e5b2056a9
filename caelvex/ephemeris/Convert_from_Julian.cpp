#include "Convert_from_Julian.h"

#include "CalendarDate.h"

#include <climits>
#include <cmath>

namespace {

CalendarDate DateOfJulianDay(double jd)
{
    // The day count is truncated to an int; a value without one (NaN, infinite, beyond the int
    // range) is never converted, since that conversion is undefined. The integer arithmetic
    // below truncates toward zero and holds only for day counts from 0 (1 March -4800) on.
    const double shifted = jd + 32044.0;
    if (!std::isfinite(shifted) || shifted < 0.0 ||
        shifted >= static_cast<double>(INT_MAX) + 1.0) {
        return CalendarDate{0, 0, 0};
    }
    // Integer divisions truncate toward zero; 64-bit intermediates keep 4a + 3 and the like
    // from overflowing for the largest day counts an int holds.
    const long long a = static_cast<int>(shifted);
    const long long b = (4 * a + 3) / 146097;
    const long long c = a - (146097 * b) / 4;
    const long long d = (4 * c + 3) / 1461;
    const long long e = c - (1461 * d) / 4;
    const long long m = (5 * e + 2) / 153;
    CalendarDate date;
    date.day = static_cast<int>(e - (153 * m + 2) / 5 + 1);
    date.month = static_cast<int>(m + 3 - 12 * (m / 10));
    date.year = static_cast<int>(100 * b + d - 4800 + m / 10);
    return date;
}

} // namespace

int Convert_Month_from_Julian(double jd)
{
    return DateOfJulianDay(jd).month;
}

double Convert_Day_from_Julian(double jd)
{
    return static_cast<double>(DateOfJulianDay(jd).day);
}

int Convert_Year_from_Julian(double jd)
{
    return DateOfJulianDay(jd).year;
}
