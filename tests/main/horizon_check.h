#pragma once
// Checks of the Sun's and Moon's table rows against independent values. Where a body stands over
// an observer at a UT instant, to check rising, transit and setting times against the body's own
// place (the Sun's and Moon's apparent places are checked against the textbook's worked examples
// elsewhere) rather than against times the program printed before; and the numbers of a row.
#include <cmath>
#include <string>
#include <vector>

#include "AADynamicalTime.h"
#include "AAMoon.h"
#include "AASidereal.h"
#include "GetLunarRaDecByJulian.h"
#include "GetSolarRaDecByJulian.h"
#include "MathConstants.h"

struct HorizonPlace {
    double altitude;   // degrees, geocentric
    double hourAngle;  // degrees, -180 to 180, positive west of the meridian
};

// The local sidereal time is Greenwich's plus the east longitude (degrees, east positive).
inline HorizonPlace HorizonPlaceOf(double raHours, double decDegrees, double jdUT, double latitude,
                                   double longitudeEast)
{
    const double degree = kPi / 180;
    const double H = std::fmod((CAASidereal::ApparentGreenwichSiderealTime(jdUT) - raHours) * 15 + longitudeEast +
                                   540,
                               360) -
                     180;
    const double phi = latitude * degree, delta = decDegrees * degree;
    const double altitude =
        std::asin(std::sin(phi) * std::sin(delta) + std::cos(phi) * std::cos(delta) * std::cos(H * degree)) / degree;
    return {altitude, H};
}

inline HorizonPlace SunOver(double jdUT, double latitude, double longitudeEast)
{
    double ra = 0, dec = 0, lambda = 0, beta = 0, epsilon = 0;
    GetSolarRaDecByJulian(jdUT, true, ra, dec, lambda, beta, epsilon);
    return HorizonPlaceOf(ra, dec, jdUT, latitude, longitudeEast);
}

inline HorizonPlace MoonOver(double jdUT, double latitude, double longitudeEast)
{
    double ra = 0, dec = 0;
    GetLunarRaDecByJulian(jdUT, ra, dec);
    return HorizonPlaceOf(ra, dec, jdUT, latitude, longitudeEast);
}

// The standard altitudes of rising and setting (the textbook's chapter 15): the Sun's centre at
// -0.8333 deg; the Moon's at 0.7275 times its horizontal parallax less 0.5667 deg.
constexpr double kSunStandardAltitude = -0.8333;

inline double MoonStandardAltitude(double jdUT)
{
    return 0.7275 * CAAMoon::RadiusVectorToHorizontalParallax(CAAMoon::RadiusVector(CAADynamicalTime::UTC2TT(jdUT))) -
           0.5667;
}

// The clocks of a rising and setting table's row in hours, in their order; -1 where none is shown.
inline std::vector<double> RowClocks(const std::string& row)
{
    std::vector<double> clocks;
    for (std::size_t at = row.find(" h "); at != std::string::npos; at = row.find(" h ", at + 1)) {
        const std::string hours = row.substr(at - 2, 2), minutes = row.substr(at + 3, 2);
        clocks.push_back(hours == "--" ? -1 : std::stoi(hours) + std::stoi(minutes) / 60.0);
    }
    return clocks;
}

// A number of a table row with the sign written before it ("+ 13", "- 07"); ' ' when none.
struct RowNumber {
    char sign;
    int value;
};

// The numbers of a row in order (a date's year, month and day are three).
inline std::vector<RowNumber> RowNumbers(const std::string& row)
{
    std::vector<RowNumber> numbers;
    char sign = ' ';
    for (std::size_t i = 0; i < row.size(); ++i) {
        const char c = row[i];
        if (c == '+' || c == '-') {
            sign = c;
        } else if (c >= '0' && c <= '9') {
            int value = 0;
            for (; i < row.size() && row[i] >= '0' && row[i] <= '9'; ++i)
                value = value * 10 + (row[i] - '0');
            --i;
            numbers.push_back({sign, value});
            sign = ' ';
        } else if (c != ' ') {
            sign = ' ';
        }
    }
    return numbers;
}

// Seconds of a degrees (or hours), minutes and seconds triple starting at numbers[first].
inline double SexagesimalSeconds(const std::vector<RowNumber>& numbers, std::size_t first)
{
    return numbers[first].value * 3600.0 + numbers[first + 1].value * 60.0 + numbers[first + 2].value;
}
