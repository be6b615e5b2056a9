#pragma once
// The lines of the "Minor Planet Ephemeris" list: title rows and one row
// per date of the perturbed orbit (apc::NumIntEphemeris).
#include <string>
#include <vector>

#include "Instant.h"
#include "NumInt.h"

// "Name :", an empty row, the column heading and the rule of "=".
std::vector<std::string> MinorPlanetEphemerisTitleRows(const char* headerName);

// One dated row: date, right ascension, declination, distances from the Sun and the Earth.
std::string MinorPlanetEphemerisRow(const apc::NumIntRow& row);

// Integrates the elements and appends numberOfDays + 1 dated rows from 0 h UT of the start date,
// each followed by an empty row; rows past 2100/12/31 are not listed, and the line that says the
// table stops there ends it (kTablesEndLine of DateRules.h). On failure nothing is appended and
// the status says why.
apc::NumIntStatus AppendMinorPlanetEphemerisRows(const apc::NumIntElements& elements, const CalendarDate& start,
                                                 int numberOfDays, std::vector<std::string>& lines);
