#include "CalculateDays.h"

#include "Convert_to_Julian.h"

#include <cmath>
#include <limits>

namespace {

// The Gregorian calendar repeats after 400 years, which hold 146097 days.
const double kCycleYears = 400.0;
const double kCycleDays = 146097.0;
const int kReferenceYear = 2000;
const double kJ2000 = 2451545.0;
const double kLargestYear = 9007199254740992.0;  // 2^53

// Days from J2000.0 (2000 January 1, 12 h) to 0 h of the given day: the start of the year
// (0 h of January 0) plus the days of the year before the month, plus the day. The year's own
// part comes from the Julian day number of the 1st of the month in the matching year of the
// 400-year cycle that begins in 2000; the whole cycles between add exactly.
double DayNumber(double year, double month, double day)
{
    // Beyond 2^53 the cycle arithmetic below loses the year's last digits.
    if (!std::isfinite(year) || year != std::floor(year) || std::fabs(year) > kLargestYear) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    double cycles = std::floor(year / kCycleYears);
    double yearInCycle = year - cycles * kCycleYears;
    if (yearInCycle < 0.0) {
        yearInCycle += kCycleYears;
        cycles -= 1.0;
    } else if (yearInCycle >= kCycleYears) {
        yearInCycle -= kCycleYears;
        cycles += 1.0;
    }
    const bool calendarMonth = month >= 1.0 && month <= 12.0 && month == std::floor(month);
    const int monthIndex = calendarMonth ? static_cast<int>(month) : 1;
    const int firstOfMonth =
        Convert_to_Julian(kReferenceYear + static_cast<int>(yearInCycle), monthIndex, 1);
    // 0 h of the 1st is its day number minus 0.5; the day then counts from 1.
    const double monthStart = (static_cast<double>(firstOfMonth - 1) - kJ2000 - 0.5) +
                              (cycles - kReferenceYear / kCycleYears) * kCycleDays;
    return monthStart + day;
}

} // namespace

double CalculateDays(double year1, double month1, double day1,
                     double year2, double month2, double day2)
{
    return DayNumber(year2, month2, day2) - DayNumber(year1, month1, day1);
}
