#pragma once
// The Sun Data page's values and report for one instant at the observer location: a plain
// function of the observer and the UTC date and time, which the page writes into its
// fields and list box.
#include <string>
#include <vector>

#include "ObserverPlace.h"

struct SunDataInput {
    // The observer, and the texts the report shows for it as the location dialogs show them.
    ObserverPlace observer;
    std::string latitude, longitude, timeZone, city, northSouth, eastWest;
    // The UTC instant, and the texts the report shows for it (as written in the page's fields).
    double year, month, day, hour, minute, second;
    std::string yearText, monthText, dayText, hourText, minuteText, secondText;
};

struct SunDataResult {
    bool computed; // false: the solar position could not be computed; no value below is data
    // Location: the suffixed field texts and signed degrees (north, east positive).
    std::string latitudeField, longitudeField;
    double latitude, longitude;
    // The values the report shows, and the equatorial place in parts.
    std::string raHours, raMinutes, raSeconds, decDegrees, decMinutes, decSeconds;
    bool declinationNegative;
    std::string rightAscension, declination, hourAngle, zenith, azimuth, distance, elevation, equationOfTime;
    std::string julianDay, semiDiameter, siderealTime;
    std::vector<std::string> report;
};

SunDataResult ComputeSunData(const SunDataInput& input);

// An hour angle (degrees, measured westward, any value) in hours from -12 to +12: negative before
// the body crosses the meridian (east of it), positive after, 0 on it.
double SignedHourAngleHours(double degrees);

// Local sidereal time in hours [0, 24) from Greenwich sidereal time (hours) and the observer's
// longitude (degrees, positive east).
double LocalSiderealHours(double greenwichHours, double eastLongitude);

// The first 18 characters of a field text (UTF-8: a character may be several bytes, and none is
// cut in two), as the page reads its fields back.
std::string FieldText(const std::string& text);
