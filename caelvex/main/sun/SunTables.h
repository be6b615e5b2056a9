#pragma once
// Lines of the Sun's tables (ephemeris, rising-transit-setting, solar eclipses) and the fields of
// a selected eclipse row: plain functions of their inputs, filled into the list boxes by the
// dialog commands.
#include <string>
#include <vector>

#include "Instant.h"
#include "ObserverPlace.h"

// Sun Ephemeris: header and, for each of rows days from the start date, the Sun's right
// ascension and declination at 0 h UT with its ecliptic longitude and latitude, each row followed
// by an empty line. rows < 1 gives the header only, rows above 366 are cut to 366, and a date that
// is not a table date (IsTableDate of DateRules.h: years 1900-2100, months 1-12, days 0-31)
// gives no lines at all. A table of days, or of years of eclipses, asked to run past 2100/12/31
// stops there and ends with the line that says so (kTablesEndLine of DateRules.h).
std::vector<std::string> SunEphemerisLines(const CalendarDate& start, int rows);

// The equatorial columns of an ephemeris row (degrees in), rounded to the second and carried; a
// declination that shows as zero reads "+ ". (The ecliptic columns: EclipticAngleText.h.)
std::string SunEphemerisRightAscensionText(double alphaDegrees);
std::string SunEphemerisDeclinationText(double deltaDegrees);

// The Sun's apparent geocentric right ascension and declination (degrees, true equator and
// equinox of date) at 0 h UT of a day, from the solar position algorithm for the observer at
// Greenwich, evaluated at TT = UT + Delta T (the program's one model); `obliquity`, when given,
// receives the true obliquity of the ecliptic of date (degrees). False when it gives no position.
bool SunPlaceAtZeroHours(const CalendarDate& date, double* alpha, double* delta, double* obliquity = nullptr);

// Sun Rise, Transit, Set for the observer: header and the lines of each date with the times in
// local standard time (UT + the observer's time zone) or in UT. Each date lists every event of its own date in that clock (00:00 to
// 24:00; see RiseSetRows.h: a second line for a second sunrise or sunset, "-- h -- m " for an event
// that does not happen that date) and the length of the day: how long the Sun is above the
// horizon that date, from the date's own rises and sets, rounded to the minute, or "Sun up all
// day" / "Sun down all day" when it neither rises nor sets. Rows and dates as the Sun Ephemeris.
std::vector<std::string> SunRiseTransitSetLines(const CalendarDate& start, int rows, const ObserverPlace& observer,
                                                bool localTime);

// Solar Eclipse Table: every eclipse dated from the first day of the start month for the number
// of years (none before it), with date, time of greatest eclipse (from the full Sun and Moon
// positions, UT to the nearest minute) and kind. Years are cut to 201; a start year outside
// 1900-2100 or a month outside 1-12 gives no lines; years past 2100 are not listed, as below.
std::vector<std::string> SolarEclipseLines(int startYear, int startMonth, int years);

// The Solar Eclipse page's help; its example is a row the table prints (2017/08/21, 18:25).
extern const char* const kSolarEclipseHelpText;

// Fields of the eclipse row(s) selected for "Show Path of Eclipse". ok is false when the
// selection gives no row to draw (nothing, only empty lines, or more than one row).
struct EclipsePathFields {
    bool ok;
    std::string year, month, day, hour, minute, kind;
};
EclipsePathFields SelectedEclipseFields(const std::vector<std::string>& selectedLines);
