#include "EventClock.h"

#include <cmath>
#include <cstdio>

std::string EventClockText(double julianDay, bool occurs)
{
    if (!occurs || !std::isfinite(julianDay))
        return "-- h -- m ";
    const double hours = (julianDay - std::floor(julianDay)) * 24.0;
    const int hour = static_cast<int>(hours);
    const int minute = static_cast<int>((hours - hour) * 60.0);
    char text[16];
    std::snprintf(text, sizeof text, "%02d h %02d m ", hour, minute);
    return text;
}
