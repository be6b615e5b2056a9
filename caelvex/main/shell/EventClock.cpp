#include "EventClock.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "AADate.h"
#include "AADynamicalTime.h"

std::string EventClockText(double julianDay, bool occurs)
{
    if (!occurs || !std::isfinite(julianDay))
        return "-- h -- m ";
    // Minutes of the day, rounded: 23:59:30 and later is 00:00.
    const double minutes = std::floor(julianDay * 1440.0 + 0.5);
    const int minuteOfDay = static_cast<int>(minutes - std::floor(minutes / 1440.0) * 1440.0);
    char text[32];  // room for any int, though the hour and minute have two digits
    std::snprintf(text, sizeof text, "%02d h %02d m ", minuteOfDay / 60, minuteOfDay % 60);
    return text;
}

MinuteOfDay NearestMinute(double julianDay, bool gregorian)
{
    MinuteOfDay t = {0, 0, 0, 0, 0, julianDay};
    if (!std::isfinite(julianDay))
        return t;
    // Minutes counted from a midnight (Julian days begin at noon).
    const double minutes = NearestMinuteCount(julianDay);
    const double days = std::floor(minutes / 1440.0);
    const int minuteOfDay = static_cast<int>(minutes - days * 1440.0);
    t.dayStart = days - 0.5;
    t.hour = minuteOfDay / 60;
    t.minute = minuteOfDay % 60;
    long hour = 0, minute = 0;
    double second = 0;
    CAADate(t.dayStart + 0.25, gregorian).Get(t.year, t.month, t.day, hour, minute, second);
    return t;
}

double NearestMinuteCount(double julianDay)
{
    return std::floor((julianDay + 0.5) * 1440.0 + 0.5);
}

std::optional<UtOffset> UtOffsetOver(double jdeFrom, double jdeTo)
{
    const double first = jdeFrom - CAADynamicalTime::TT2UTC(jdeFrom);
    const double last = jdeTo - CAADynamicalTime::TT2UTC(jdeTo);
    // Delta T changes by a few milliseconds a day; a leap second (1 s) or a step of the model
    // inside the span shows as a larger change. The margin holds the rounding of the Julian days
    // (0.00004 s) and the curvature of Delta T over a few hours many times over.
    const double margin = 1e-7;  // days, 0.0086 s
    if (!(std::fabs(last - first) <= margin))
        return std::nullopt;
    return UtOffset{std::min(first, last) - margin, std::max(first, last) + margin};
}

UtInterval UtIntervalOf(double jde, double bound, const UtOffset& offset)
{
    return {jde - bound - offset.most, jde + bound - offset.least};
}

std::string DayClockText(double julianDay, double dayStart)
{
    if (!std::isfinite(julianDay) || !std::isfinite(dayStart))
        return "--:--";
    const double minutes = MinutesFrom(julianDay, dayStart);
    const double days = std::floor(minutes / 1440.0);
    if (std::fabs(days) > 99)
        return "--:--";
    const int minuteOfDay = static_cast<int>(minutes - days * 1440.0);
    // "hh:mm" written digit by digit (a table writes thousands of them).
    const int hour = minuteOfDay / 60, minute = minuteOfDay % 60;
    std::string clock = {char('0' + hour / 10), char('0' + hour % 10), ':', char('0' + minute / 10),
                         char('0' + minute % 10)};
    if (days != 0) {
        char text[32];
        std::snprintf(text, sizeof text, " (%+dd)", static_cast<int>(days));
        clock += text;
    }
    return clock;
}

double MinutesFrom(double julianDay, double dayStart)
{
    return std::floor((julianDay - dayStart) * 1440.0 + 0.5);
}

std::string ClockScaleText(double timeZone)
{
    if (!std::isfinite(timeZone) || std::fabs(timeZone) > 24)
        return "UT";
    const int minutes = static_cast<int>(std::lround(std::fabs(timeZone) * 60.0));
    if (minutes == 0)
        return "UT";
    char text[32];
    if (minutes % 60 == 0)
        std::snprintf(text, sizeof text, "Local Time, UTC%c%d", timeZone < 0 ? '-' : '+', minutes / 60);
    else
        std::snprintf(text, sizeof text, "Local Time, UTC%c%d:%02d", timeZone < 0 ? '-' : '+', minutes / 60,
                      minutes % 60);
    return text;
}

std::string LocalClockText(double jdUT, double timeZone, bool occurs)
{
    return EventClockText(jdUT - 0.5 + timeZone / 24.0, occurs);
}
