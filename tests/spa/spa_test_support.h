// Records shared by the solar position tests.
#pragma once

#include <cstring>

#include "spa.h"

// A record cleared byte for byte (padding included), so memcmp can prove nothing was written.
inline spa_data cleared_record()
{
    spa_data s;
    std::memset(&s, 0, sizeof s);
    return s;
}

// The atmosphere, the tilted surface and the outputs of the published test case, which the
// other records share.
inline void with_example_surface(spa_data& s)
{
    s.pressure = 820.0;
    s.temperature = 11.0;
    s.slope = 30.0;
    s.azm_rotation = -10.0;
    s.atmos_refract = 0.5667;
    s.function = SPA_ALL;
}

// The published test case: 17 October 2003, 12:30:30 local standard time at zone -7
// (19:30:30 UT), delta_t 67 s, Golden, Colorado.
inline spa_data worked_example_record()
{
    spa_data s = cleared_record();
    s.year = 2003;
    s.month = 10;
    s.day = 17;
    s.hour = 12;
    s.minute = 30;
    s.second = 30.0;
    s.timezone = -7.0;
    s.delta_ut1 = 0.0;
    s.delta_t = 67.0;
    s.longitude = -105.1786;
    s.latitude = 39.742476;
    s.elevation = 1830.14;
    with_example_surface(s);
    return s;
}

// The record the program's Sun tables and charts fill: 0 h UT at the Greenwich site, delta_t 0.
inline spa_data greenwich_record(int year, int month, int day, int hour)
{
    spa_data s = cleared_record();
    s.year = year;
    s.month = month;
    s.day = day;
    s.hour = hour;
    s.latitude = 51.4772;
    with_example_surface(s);
    return s;
}
