// The program's one solar-position request (spa_data of the SPA layer, spa.h) before a date is
// filled in: the default observer and the default weather, which every computation of the Sun's
// place starts from.
// Source: the inputs of Reda and Andreas, Solar Position Algorithm for Solar Radiation
// Applications (NREL technical report TP-560-34302, revised January 2008).
#pragma once

#include "spa.h"

// The default observer: Greenwich (latitude in degrees north, longitude in degrees east, elevation
// in metres). A page with an observer of its own replaces them.
constexpr double kDefaultObserverLatitude = 51.4772;
constexpr double kDefaultObserverLongitude = 0.0;
constexpr double kDefaultObserverElevation = 0.0;

// The default weather and surface: 820 mbar, 11 degrees C, a surface of slope 30 degrees turned
// -10 degrees from south (only the incidence angle uses it), 0.5667 degrees of refraction at
// sunrise and sunset.
constexpr double kDefaultPressure = 820.0;
constexpr double kDefaultTemperature = 11.0;
constexpr double kDefaultSlope = 30.0;
constexpr double kDefaultAzimuthRotation = -10.0;
constexpr double kDefaultRefraction = 0.5667;

// A request with the default observer and weather, every output asked for (SPA_ALL), and 0 in every
// other field (date, time, time zone, delta T, delta UT1): the caller fills in the instant.
spa_data DefaultSolarPositionRequest();
