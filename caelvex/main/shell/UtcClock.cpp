#include "UtcClock.h"

#include <ctime>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {
bool g_overridden = false;
UtcTime g_fixed = {};
} // namespace

void SetTodayUtcOverride(const UtcTime* fixed)
{
    g_overridden = fixed != nullptr;
    if (fixed)
        g_fixed = *fixed;
}

UtcTime TodayUtc()
{
    if (g_overridden)
        return g_fixed;
#ifdef _WIN32
    SYSTEMTIME st;
    GetSystemTime(&st);
    return {st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond};
#else
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
#endif
}
