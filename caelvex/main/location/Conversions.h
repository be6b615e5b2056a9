#pragma once
// The computations of the Conversions menu's dialogs: calendar date and Julian day, Greenwich mean
// sidereal time, degrees and DMS, equatorial and ecliptic coordinates. Each takes the fields' texts
// (or values read from them) and gives the texts to show and the notices to give, so the dialogs
// only read and write their controls.
#include <string>
#include <vector>

#include "FieldChecks.h"
#include "UtcClock.h"

// Mean obliquity of the ecliptic at J2000.0, degrees.
constexpr double kConversionObliquity = 23.4392911;

// ---- Date and time -----------------------------------------------------------------------------

// The date and time of a conversion dialog as read from its fields.
struct DateTimeFields {
    double year;                // atof of its edit (the integer part is used once checked)
    int month;                  // 1 to 12, from the month list
    double day;                 // atof of its edit, as the year
    double hour, minute, second;
};

// The typed texts of a date and time, and their control ids.
struct DateTimeTexts {
    std::string year, day, hour, minute, second;
};
struct DateTimeIds {
    int year, day, hour, minute, second;
};

// The checks of a date and time before a conversion: year a whole number 1900 to 2100, day a whole
// number from 1 to the month's length, hour 0 to 24, minute and second 0 to 60, each typed as a
// whole number text. Bad fields each add a line; with none, *fields holds the date and time.
FieldChecks CheckDateTimeTexts(int month, const DateTimeTexts& texts, const DateTimeIds& ids,
                               DateTimeFields* fields);

// Julian day of a Gregorian date and UT time.
double CalendarToJulianDay(const DateTimeFields& fields);
// The Julian day as the dialog shows it: fixed, 6 decimals.
std::string JulianDayText(double julianDay);

struct CalendarTexts {
    bool valid;              // false: the Julian day has no calendar date (not a finite number
                             // or beyond the calendar's range); nothing below is set
    int monthIndex;          // 0 to 11
    std::string year, month, day, hour, minute, second;
};
// The calendar date and time of a Julian day: year (counted astronomically: the year before 1 is
// 0), month number, day, hour and minute as plain integers, the second with 1 decimal. A day
// before 1582 October 15 is dated in the Julian calendar, then in use, as Julian days are counted
// (day 0 begins at noon of -4712 January 1); from that day on in the Gregorian calendar. The time is rounded to that tenth of a second first and
// carried (Sexagesimal.h): never 60.0 s or 60 min, and 23:59:59.96 is 0:00:00.0 of the next day.
CalendarTexts JulianDayToCalendarTexts(double julianDay);

struct SiderealTexts {
    std::string hours, minutes, seconds; // 0, 0 and 4 decimals
};
// Greenwich mean sidereal time of a date and UT time, split into hours, minutes and seconds.
SiderealTexts GreenwichSiderealTexts(const DateTimeFields& fields);
// The split of a sidereal time in hours (0 to 24) into the three texts.
SiderealTexts SiderealSplitTexts(double hours);

// ---- Angles and coordinates ----------------------------------------------------------------------

// Degrees of the DMS fields, 5 decimals. The degrees' sign is the angle's, also for a degrees
// field typed "-0"; minutes and seconds are the angle's magnitude parts (0 to 60). The angle is
// taken within one turn, its sign kept: 360 0 0 and 359 59 59.99999 read 0.00000, 360 30 0 reads
// 0.50000.
std::string DmsToDegreesText(double degrees, double minutes, double seconds);

struct DmsTexts {
    std::string degrees, minutes, seconds; // 0 decimals each; a negative angle's sign on the degrees
};
// The angle rounded to the whole second, carried into minutes and degrees (59.6" is 1', never
// 60"), then taken within one turn (359.9999999 and 360 degrees read 0 0 0, never 360 0 0); a
// negative angle shows its sign on the degrees ("-0" for -0.5 degrees), never on the minutes or
// seconds, and an angle that reads 0 0 0 has none.
DmsTexts DegreesToDmsTexts(double degrees);

struct EquatorialFields {
    double raHours, raMinutes, raSeconds;
    std::string declinationSign; // "+", "-", "", "=" or anything typed
    double decDegrees, decMinutes, decSeconds;
};

struct EclipticTexts {
    std::vector<const char*> notices; // about the sign field, in order
    std::string longitude, latitude, latitudeSign;
};
// Longitude and latitude in degrees with 7 decimals, rounded; a longitude that rounds to 360
// reads 0. The latitude without its sign, which goes to latitudeSign ("+" for one shown as zero).
EclipticTexts EquatorialToEclipticTexts(const EquatorialFields& fields);

struct EclipticFields {
    double longitude, latitude;
    std::string latitudeSign;
};

struct EquatorialTexts {
    std::vector<const char*> notices;
    std::string latitudeSign; // the latitude sign field afterwards ("-" stays, anything else "+")
    std::string raHours, raMinutes, raSeconds;
    std::string declinationSign;
    std::string decDegrees, decMinutes, decSeconds;
};
// Right ascension and declination rounded to the whole second (Sexagesimal.h): a carry reaches
// the minutes and the hours or degrees, and a right ascension that rounds to 24 h reads 0 h.
// A declination that rounds to zero has the sign "+".
EquatorialTexts EclipticToEquatorialTexts(const EclipticFields& fields);

// The typed texts of the equatorial fields and their control ids, in the dialog's order: RA
// hours, minutes, seconds, declination sign, degrees, minutes, seconds.
struct EquatorialEntry {
    std::string text[7];
    int id[7];
};
// RA 0 to 23 h, 0 to 59 min, 0 to below 60 s (a fraction taken: 59.9999); sign + or -;
// declination 0 to 90 degrees, 0 to 59 minutes, 0 to below 60 seconds, 90 degrees at most in all.
// With no bad field *fields is set.
FieldChecks CheckEquatorialEntry(const EquatorialEntry& entry, EquatorialFields* fields);

// Ecliptic longitude (0 to 360 degrees), latitude sign and latitude (0 to 90 degrees).
struct EclipticEntry {
    std::string text[3];
    int id[3];
};
FieldChecks CheckEclipticEntry(const EclipticEntry& entry, EclipticFields* fields);

// The notice about a sign field: "=" and empty text have one, other texts none (nullptr).
const char* SignFieldNotice(const std::string& sign);

// ---- Help texts -------------------------------------------------------------------------------------
extern const char* const kJulianDayHelpText;
extern const char* const kSiderealHelpText;
extern const char* const kDmsHelpText;
extern const char* const kEquatorialEclipticHelpText;
