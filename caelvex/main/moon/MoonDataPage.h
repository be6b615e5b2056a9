#pragma once
// The Moon Data page: the Moon's place for a UT date and time, the texts of its fields, the
// azimuth and elevation for an observer and the lines of its report.
#include <string>
#include <vector>

#include "Instant.h"
#include "ObserverPlace.h"

struct MoonDataPlace {
    double jd;           // UT Julian day
    double lambda, beta; // geocentric ecliptic longitude and latitude at the dynamical time, degrees
    double ra, dec;      // apparent right ascension (hours) and declination (degrees)
    double distance;     // km
    double semidiameter; // degrees
};

MoonDataPlace ComputeMoonDataPlace(const Instant& instant);
// The semi-diameter in degrees for a horizontal parallax in degrees.
double MoonSemidiameter(double parallax);

// The page's texts of a place: report numbers and the hidden right-ascension and declination
// fields (parts truncated toward zero; the declination parts keep the sign).
struct MoonDataTexts {
    std::string jd, lambda, beta, radVector, semidiameter;
    std::string raText, decText;
    int raHours, raMinutes, raSeconds;
    int decDegrees, decMinutes, decSeconds;
    bool negative;
};
MoonDataTexts MoonDataPlaceTexts(const MoonDataPlace& place);

// Topocentric azimuth (from north through east) and elevation in degrees of the Moon at geocentric
// (ra hours, dec degrees) for the observer's latitude and longitude: the place is corrected for the
// parallax of the Moon's distance at that time for an observer at height 0.
struct MoonHorizontal {
    double azimuth, elevation;
};
MoonHorizontal ComputeMoonHorizontal(const Instant& instant, const ObserverPlace& observer, double ra, double dec);
// "<value> ° " with 3 decimals.
std::string MoonAngleText(double degrees);

// The texts the report is built from (the process-wide report texts of the page).
struct MoonDataReport {
    std::string year, month, day, hour, minute, second;
    std::string jd, radVector, semidiameter, ra, dec, lambda, beta;
    std::string city, timeZone, latitude, longitude, northSouth, eastWest;
    std::string azimuth, altitude;
};
std::vector<std::string> MoonDataReportLines(const MoonDataReport& report);
