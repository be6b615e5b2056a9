#pragma once
// The lines of the Moon's tables: rising, transit and setting; the ephemeris; the daily phase
// angles; the quarterly phases; the lunar eclipses. Each function gives the whole list, heading
// lines first, every row followed by an empty line. Counts are cut to 366 days (201 years for the
// eclipses); a start that is not a table date (IsTableDate of DateRules.h: years 1900-2100,
// months 1-12, days 0-31) gives no lines at all. A table asked to run past 2100/12/31 stops there
// and ends with the line that says so (kTablesEndLine of DateRules.h).
#include <string>
#include <vector>

#include "Instant.h"
#include "ObserverPlace.h"

// ---- Rising, transit and setting ----------------------------------------------------------------
// For the observer; the times are its local standard time (UT + its time zone), which the heading
// names. Each date lists every event
// of its own local date as RiseSetRows.h writes them (a second line for a second moonrise or
// moonset, "-- h -- m " for one that does not happen that date) and, on a date with neither a
// moonrise nor a moonset, "Moon up all day" or "Moon down all day" after the set. The Moon rises
// and sets with its upper limb on the horizon: its centre at 0.7275 times its horizontal parallax
// less 34'.
std::vector<std::string> MoonRiseTransitSetLines(const CalendarDate& start, int days, const ObserverPlace& observer);
// ---- Ephemeris -------------------------------------------------------------------------------------
std::vector<std::string> MoonEphemerisLines(const CalendarDate& start, int days);
// Its equatorial columns: right ascension (hours) and declination (degrees) in whole seconds
// elapsed, carried; a declination that shows as zero reads "+ ". (The ecliptic columns:
// EclipticAngleText.h.)
std::string MoonEphemerisRaText(double hours);
std::string MoonEphemerisDecText(double degrees);

// ---- Daily phase angles -----------------------------------------------------------------------------
std::vector<std::string> MoonDailyPhaseLines(const CalendarDate& start, int days);
// The name of the phase for D = 180 - phase angle and whether the Moon waxes or wanes at the row's
// instant (MoonWaxingAt).
const char* MoonDailyPhaseName(double D, bool waxing, bool waning);
// 100 k with 1 decimal, a leading "0" when the text has 3 characters or fewer.
std::string MoonIlluminationText(double fraction);

// ---- Quarterly phases ----------------------------------------------------------------------------------
// The instant (JDE) of the principal phase of lunation k, degrees converted with the given pi.
double MoonPhaseInstant(double k, double pi);
// The first lunation number of a month's search (k0 of the phase search); 0 for a year outside
// 1900-2100 or a month outside 1-12 (whose phases nothing lists).
int FirstLunationOfMonth(int year, int month);
// The phases of the month in UT (the program's Delta T), to the nearest minute.
std::vector<std::string> MoonQuarterlyPhaseLines(int year, int month);

// ---- Lunar eclipses -----------------------------------------------------------------------------------
// Every eclipse dated from the first day of the month for the number of years (none before it),
// dated by its middle in UT; the middle and the umbral contacts from the full Sun and Moon
// positions, in UT to the nearest minute, a contact on the day before or after marked "(-1d)" or
// "(+1d)".
std::vector<std::string> LunarEclipseLines(int year, int month, int years);
