#pragma once
// The observer: one value that every computation for a place on the Earth takes, in one sign
// convention (latitude north-positive, longitude east-positive, time zone in hours east).
//
// The textbook's formulas for the hour angle, rising, transit and setting and the parallax
// (Meeus, Astronomical Algorithms, chapters 13, 15 and 40: H = theta0 - L - alpha) count the
// longitude westward. A function that evaluates such a formula takes this value and turns it
// into that convention with LongitudeWest, the one conversion; no other code holds a westward
// longitude.
#include <string>

struct ObserverPlace {
    double latitude = 0.0;       // degrees, north positive, -90 to 90
    double longitude = 0.0;      // degrees, east positive, -180 to 180
    double timeZoneHours = 0.0;  // local standard time = UT + this, -14 to 14
    std::string name;            // empty until the main window stores the default place
    // The decimals each number was given with, which every text of the place shows again (the
    // city list's "33.7490": 4); -1: as few as show the number exactly.
    struct Decimals {
        int latitude = -1, longitude = -1, timeZone = -1;
    } decimals;
};

// The observer at the place of these numbers (degrees north, degrees east, hours east), without a
// name, each number shown with as few decimals as show it exactly.
inline ObserverPlace ObserverAt(double latitude, double longitude, double timeZoneHours)
{
    ObserverPlace place;
    place.latitude = latitude;
    place.longitude = longitude;
    place.timeZoneHours = timeZoneHours;
    return place;
}

// The observer's longitude counted westward (degrees, west positive), as the textbook's formulas
// take it. 0 - x keeps a longitude of 0 a plain 0, never -0.
inline double LongitudeWest(const ObserverPlace& place)
{
    return 0.0 - place.longitude;
}
