#pragma once
// What the Ecliptic View shows, computed apart from the painting: the chart position of a right
// ascension and declination, the places of the Sun, the Moon, the planets and the minor planet for
// 0 h UT of a date, and the Moon's phase with the shading that marks it.
#include "Instant.h"
#include "NumInt.h"
#include "Planet.h"

// The chart bitmap (750 x 250): right ascension 360 degrees at x = 70, 0 at x = 716; declination 0
// at y = 106, +-23.45 degrees at 49 and 162. Truncated toward zero; nothing is clipped.
int EclipticChartX(double raDegrees);
int EclipticChartY(double decDegrees);

// The chart's equinox: bitmap 140's stars are drawn for the mean equinox of 2025.0 (its caption says
// so), and every place the view marks is brought to it, so that a body falls among the stars it is
// seen among whatever the date.
constexpr double kEclipticChartEquinoxYear = 2025.0;

// A right ascension and declination (degrees) referred to the equinox of the Julian year fromYear
// (2000.0 for J2000, the date's own for places of date) brought to the chart's equinox by the IAU
// 1976 precession (numlib's PrecMatrix_Equ). The right ascension comes back in 0 to 360; a place that
// is not finite is left as it is.
void ToEclipticChartEquinox(double fromYear, double* raDegrees, double* decDegrees);

// The Julian year of a Julian day: 2000.0 + (jd - 2451545.0) / 365.25.
double JulianYear(double julianDay);

// The shading of the Moon's disc for a phase name, at the Moon's chart position (x, y) (the disc
// spans x - 2 to x + 12): black lines, then a black flood fill from the seed bounded by black, then
// a grey line.
struct ChartLine {
    int x1, y1, x2, y2;
};
struct MoonShading {
    int blackLines;
    ChartLine black[2];
    bool fill;
    int seedX, seedY;
    bool greyLine;
    ChartLine grey;
};
MoonShading EclipticMoonShading(const char* phaseName, int x, int y);

// Every place the view draws, for 0 h UT of the date. Right ascensions and declinations in
// degrees, right ascension in 0 to 360.
struct EclipticViewPlaces {
    double julianDay;
    bool sunValid;  // false when the solar position algorithm refuses the date
    double sunRA, sunDec;
    double moonRA, moonDec;
    double planetRA[kPlanetCount], planetDec[kPlanetCount];  // by PlanetIndex; the Earth's row NaN
    const char* moonPhase;  // at 0 h UT of the day (ChartMoonPhaseName)
};
void ComputeEclipticViewPlaces(const CalendarDate& date, EclipticViewPlaces* places);

// Every place of ComputeEclipticViewPlaces (of date) brought to the chart's equinox.
void PlacesToEclipticChartEquinox(EclipticViewPlaces* places);

// The minor planet's geocentric place (light time applied) at 0 h UT of the date, by
// integrating its perturbed orbit from the elements' epoch. Right ascension in 0 to 360 degrees.
// On a failure the place is left unchanged and the status returned.
apc::NumIntStatus MinorPlanetPlace(const apc::NumIntElements& elements, const CalendarDate& date, double* raDegrees,
                                   double* decDegrees);

// The minor planet where the Ecliptic View marks it for 0 h UT of the date: its
// MinorPlanetPlace brought from the elements' equinox to the chart's (degrees) and the chart pixel
// of that place (EclipticChartX, EclipticChartY). False, the place left unchanged, when the
// integration fails.
struct EclipticChartPlace {
    double raDegrees, decDegrees;
    int x, y;
};
bool MinorPlanetOnEclipticChart(const apc::NumIntElements& elements, const CalendarDate& date, EclipticChartPlace* place);
