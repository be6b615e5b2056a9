#pragma once
// The computations of the Conversions menu's dialogs: calendar date and Julian day, Greenwich mean
// sidereal time, degrees and DMS, equatorial and ecliptic coordinates. Each takes the fields' texts
// (or values read from them) and gives the texts to show and the notices to give, so the dialogs
// only read and write their controls.
#include <string>
#include <vector>

#include "UtcClock.h"

// Mean obliquity of the ecliptic at J2000.0, degrees.
constexpr double kConversionObliquity = 23.4392911;

// A number typed into a field as atof reads it; text that is not a number (and "nan" or "inf",
// which atof would take) counts as 0.
double FieldNumber(const char* text);

// ---- Date and time -----------------------------------------------------------------------------

// The date and time of a conversion dialog as read from its fields.
struct DateTimeFields {
    int month;                  // 1 to 12, from the month list
    double day, year;           // atof of their edits (the integer part is used once checked)
    double hour, minute, second;
};

// Which field a failed check replaced with the current UTC value.
enum class DateTimeField { Year, Second, Minute, Hour, Day };

struct DateTimeFault {
    DateTimeField field;
    const char* message; // "Invalid Year", "Invalid Seconds", ...
    int replacement;     // the current UTC value the field now holds
};

// The checks of a date and time before a conversion, in order: year 1900 to 2100, second, minute
// and hour 0 to 60, 60 and 24, day 1 to the month's length. Each failed check replaces the value
// by now's value of the same kind and is reported; the checked values are in fields afterwards.
// A value that is not a finite number fails its check. Day and year are whole numbers afterwards.
std::vector<DateTimeFault> CheckDateTimeFields(DateTimeFields* fields, const UtcTime& now);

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
// The calendar date and time of a Julian day: year, month number, day, hour and minute as plain
// integers, the second with 1 decimal.
CalendarTexts JulianDayToCalendarTexts(double julianDay);

struct SiderealTexts {
    std::string hours, minutes, seconds; // 0, 0 and 4 decimals
};
// Greenwich mean sidereal time of a date and UT time, split into hours, minutes and seconds.
SiderealTexts GreenwichSiderealTexts(const DateTimeFields& fields);
// The split of a sidereal time in hours (0 to 24) into the three texts.
SiderealTexts SiderealSplitTexts(double hours);

// ---- Angles and coordinates ----------------------------------------------------------------------

// Degrees of the DMS fields, 5 decimals.
std::string DmsToDegreesText(double degrees, double minutes, double seconds);

struct DmsTexts {
    std::string degrees, minutes, seconds; // 0 decimals each; negative parts for a negative angle
};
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
EquatorialTexts EclipticToEquatorialTexts(const EclipticFields& fields);

// The notice about a sign field: "=" and empty text have one, other texts none (nullptr).
const char* SignFieldNotice(const std::string& sign);

// ---- Help texts -------------------------------------------------------------------------------------
extern const char* const kJulianDayHelpText;
extern const char* const kSiderealHelpText;
extern const char* const kDmsHelpText;
extern const char* const kEquatorialEclipticHelpText;
