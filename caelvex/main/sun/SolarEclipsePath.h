#pragma once
// Central line of a total or annular solar eclipse for the eclipse-path map: sampled once a
// minute for six hours on either side of the given UT time, and mapped onto the 650 x 352 world map.
#include <vector>

#include "Instant.h"

struct EclipsePathSample {
    double latitude;  // geodetic, degrees, rounded to 0.1
    double longitude; // east-positive, degrees, rounded to 0.1
};

struct EclipsePath {
    std::vector<EclipsePathSample> store; // 501 entries (index 0 to 500)
    int first; // the run [first, last) of central samples to draw; empty when first == last
    int last;
};

EclipsePath ComputeEclipsePath(const CalendarDate& date, const ClockTime& time);

struct MapDot {
    int x, y;
};
// The dots of the run that fall inside the map's frame.
std::vector<MapDot> EclipsePathDots(const EclipsePath& path);
