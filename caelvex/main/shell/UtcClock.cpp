#include "UtcClock.h"

#include "Convert_from_Julian.h"

#include <ctime>

namespace {
bool g_overridden = false;
Instant g_fixed = InstantAt({1970, 1, 1});

// Julian day number of 1970 January 1, the day time() counts its seconds from (UTC, without leap
// seconds, on both the C library and the Windows runtime).
constexpr long long kJulianDayNumberOf1970 = 2440588;
constexpr long long kSecondsPerDay = 86400;
} // namespace

void SetTodayUtcOverride(const Instant* fixed)
{
    g_overridden = fixed != nullptr;
    if (fixed)
        g_fixed = *fixed;
}

Instant TodayUtc()
{
    if (g_overridden)
        return g_fixed;
    const long long seconds = static_cast<long long>(std::time(nullptr));
    long long days = seconds / kSecondsPerDay;
    long long secondOfDay = seconds % kSecondsPerDay;
    if (secondOfDay < 0) {
        secondOfDay += kSecondsPerDay;
        days -= 1;
    }
    const double jd = static_cast<double>(kJulianDayNumberOf1970 + days);
    const int second = static_cast<int>(secondOfDay);
    return InstantAt({Convert_Year_from_Julian(jd), Convert_Month_from_Julian(jd), static_cast<int>(Convert_Day_from_Julian(jd))},
                     {second / 3600, second / 60 % 60, second % 60});
}
