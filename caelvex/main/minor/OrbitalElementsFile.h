#pragma once
// What Caelvex takes from an orbital-elements file (read and checked by ElementsFile.h, the file's
// one format): the dates and the element set that the program draws and integrates.
#include "ElementsFile.h"
#include "NumInt.h"

// The perihelion date (JD) the orrery draws the object from: the file's, or epoch - M / n when the
// file gives 0 and the epoch, M and n are positive; 0 (none) when that date lies outside the
// years 1000 to 3000. The integration does not use it when the file gives an epoch.
double PerihelionJulianDay(const OrbitalElementsFile& file);

// A Julian day as a Gregorian calendar date whose day carries the fraction of the day: the form
// the integration (apc::NumIntElements) and the orrery's drawers take a start date in, to the
// full precision of the Julian day (an Instant keeps its clock time to the second).
struct CalendarInstant {
    int year;
    int month;
    double day;
};
// A Julian day without a date (not finite, far beyond the calendar) gives 0, 0, 0.0.
CalendarInstant GregorianFromJulianDay(double jd);

// The set to integrate: at the file's epoch with its mean anomaly; a file without an epoch
// (epoch 0) at its perihelion date, fraction of the day kept, with M = 0. Equinox 2000.
apc::NumIntElements IntegrationElements(const OrbitalElementsFile& file);
