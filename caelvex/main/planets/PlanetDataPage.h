#pragma once
// The Planet Data page's computations: the planet's place and physical data for one UTC instant,
// its right ascension and declination in parts, the horizontal and ecliptic coordinates from those
// parts and the report lines. The dialog commands only show these texts in the page.
#include <string>
#include <vector>

#include "Instant.h"
#include "ObserverPlace.h"
#include "Planet.h"

// The planet's place in parts and the report strings that depend on the planet.
struct PlanetDataResult {
    bool valid = false;          // false for the Earth (or a value outside the enumeration)
    std::string name;            // "Mercury" .. "Neptune"
    std::string julianDay;       // six decimals
    std::string sunDistance;     // three decimals
    std::string earthDistance;   // three decimals
    std::string phaseAngle;      // one decimal
    std::string magnitude;       // one decimal, "+ " before a positive value
    std::string semidiameter;    // two decimals
    bool declinationNegative = false;
    std::string raFields[3];     // hours, minutes, seconds (0 decimals)
    std::string decFields[3];    // degrees, arcminutes, arcseconds, each with the sign
    double raParts[3] = {};      // the numbers those fields show
    double decParts[3] = {};
    std::string raText;          // "h h m m s s "
    std::string decText;         // "+ d ° m ' s '' "
    // The numbers behind the texts, for checks.
    double ra = 0.0, dec = 0.0, r = 0.0, delta = 0.0, earthSunDistance = 0.0, phase = 0.0, mag = 0.0;
};

// The place and physical data of the planet at the instant. The observer's time zone, longitude
// and latitude go into the Sun's distance from the solar position routine at the observer's local
// time; when that routine refuses its inputs the
// Earth's radius vector from the series is used instead.
PlanetDataResult ComputePlanetData(Planet planet, const Instant& instant, const ObserverPlace& observer);

// Visual magnitude of the planet from r, delta (AU) and the phase angle (degrees); Saturn's needs
// the ring tilt B and the difference of longitudes deltaU (degrees).
double PlanetMagnitude(Planet planet, double r, double delta, double phaseAngle, double ringB, double ringDeltaU);
// Semidiameter in arcseconds at delta AU. Both give NaN for the Earth.
double PlanetSemidiameter(Planet planet, double delta);
// "+ 0.3", "-1.5", "0.0".
std::string MagnitudeText(double magnitude);

// Right ascension fields and text from alpha in degrees; declination fields (each part with the
// declination's sign) and text, all rounded to the second; numbers: the fields as numbers (a zero
// part is +0). DeclinationTexts returns whether the shown declination is negative (one that rounds
// to zero is not).
void RightAscensionTexts(double alphaDegrees, std::string fields[3], double numbers[3], std::string& text);
bool DeclinationTexts(double deltaDegrees, std::string fields[3], double numbers[3], std::string& text);

// What "Calculate Data" derives from the place in parts.
struct PlanetHorizontalResult {
    std::string azimuth;   // three decimals + " ° "
    std::string altitude;
    std::string eclipticLongitude; // five decimals
    std::string eclipticLatitude;
    double az = 0.0, alt = 0.0, lambda = 0.0, beta = 0.0;
};

// raParts: hours, minutes, seconds; decParts: degrees, arcminutes, arcseconds (each signed); for the
// observer's latitude and longitude.
PlanetHorizontalResult ComputePlanetHorizontal(const double raParts[3], const double decParts[3],
                                               const Instant& instant, const ObserverPlace& observer);

// Everything the report shows.
struct PlanetReportTexts {
    std::string name, year, month, day, hour, minute, second, julianDay;
    std::string earthDistance, sunDistance, phaseAngle, magnitude, semidiameter, ra, dec;
    std::string eclipticLongitude, eclipticLatitude;
    std::string city, timeZone, latitude, northSouth, longitude, eastWest, azimuth, altitude;
};

std::vector<std::string> PlanetDataReportLines(const PlanetReportTexts& texts);
