#include "EventClock.h"

#include <cmath>
#include <cstdio>

#include "AADate.h"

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
    const double minutes = std::floor((julianDay + 0.5) * 1440.0 + 0.5);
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

std::string DayClockText(double julianDay, double dayStart)
{
    if (!std::isfinite(julianDay) || !std::isfinite(dayStart))
        return "--:--";
    const double minutes = std::floor((julianDay - dayStart) * 1440.0 + 0.5);
    const double days = std::floor(minutes / 1440.0);
    if (std::fabs(days) > 99)
        return "--:--";
    const int minuteOfDay = static_cast<int>(minutes - days * 1440.0);
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", minuteOfDay / 60, minuteOfDay % 60);
    std::string clock = text;
    if (days != 0) {
        std::snprintf(text, sizeof text, " (%+dd)", static_cast<int>(days));
        clock += text;
    }
    return clock;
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
