/*
 * Converts between the texts of the conversion dialogs and the numbers the astronomy library works
 * with. Typed entries go through the Check functions, which list every problem and fill the
 * caller's fields only when there is none; the filled fields then go to the conversion functions.
 * Results come back as texts already rounded to the precision shown, with carries and whole turns
 * settled before the text is split into fields. Signs are kept apart from the figures where a
 * dialog has a sign field, so that an angle between -1 and 0 degrees does not lose its minus.
 */
#include "Conversions.h"

#include <cmath>
#include <cstdlib>

#include "AACoordinateTransformation.h"
#include "AADate.h"
#include "AASidereal.h"
#include "DateRules.h"
#include "FormatNumber.h"
#include "Sexagesimal.h"

namespace {

std::string Plain(long value)
{
    return FormatNumber(static_cast<int>(value), KeepNotation, 0);
}

// The clock of a calendar date: hours, minutes and seconds to the tenth, not wrapped at 24 h so
// that a carry into the next day can be seen.
const SexagesimalPrecision kCalendarClockPrecision = {3, 1, SexagesimalRounding::Nearest, false};

// Right ascension and declination of the coordinate conversion, to the whole second.
const SexagesimalPrecision kRightAscensionPrecision = {3, 0, SexagesimalRounding::Nearest, true};
// No wrapping here, unlike the right ascension: a declination does not run round a full circle and
// must keep its sign.
const SexagesimalPrecision kDeclinationPrecision = {3, 0, SexagesimalRounding::Nearest, false};

// Decimal degrees of the ecliptic conversion, 7 decimals; a longitude that rounds to 360 reads 0.
constexpr int kEclipticDecimals = 7;
std::string EclipticLongitudeDegreesText(double longitude)
{
    // The comparison is made on the rounded text, since the number itself is still below 360:
    // 359.99999996 prints as 360.0000000 and so becomes 0.0000000.
    const std::string text = FixedText(longitude, kEclipticDecimals);
    return text == FixedText(360.0, kEclipticDecimals) ? FixedText(0.0, kEclipticDecimals) : text;
}

// Decimal degrees of the DMS conversion.
constexpr int kDmsDegreesDecimals = 5;

} // namespace

// ---- Date and time -----------------------------------------------------------------------------

FieldChecks CheckDateTimeTexts(int month, const DateTimeTexts& texts, const DateTimeIds& ids,
                               DateTimeFields* fields)
{
    // The ranges belong to the checks below; month has none, as it arrives as a number and not as
    // typed text.
    static const FieldRange kHours = {"Hours", 0, 24, false};
    static const FieldRange kMinutes = {"Minutes", 0, 60, false};
    static const FieldRange kSeconds = {"Seconds", 0, 60, false};
    FieldChecks checks;
    int year = 0, day = 0;
    double hour = 0, minute = 0, second = 0;
    const bool yearOk = CheckWholeField(&checks, ids.year, texts.year, kYearField, &year);
    // The length of February needs a year: without one, the day is checked against 29.
    CheckDayField(&checks, ids.day, texts.day, yearOk ? year : 2000, month, &day);
    CheckNumberField(&checks, ids.hour, texts.hour, kHours, &hour);
    CheckNumberField(&checks, ids.minute, texts.minute, kMinutes, &minute);
    CheckNumberField(&checks, ids.second, texts.second, kSeconds, &second);
    // One failed field leaves the caller's structure untouched, so it must not be used before the
    // returned problems are found empty.
    if (checks.problems.empty())
        *fields = {static_cast<double>(year), month, static_cast<double>(day), hour, minute, second};
    return checks;
}

double CalendarToJulianDay(const DateTimeFields& fields)
{
    // The last argument selects the Gregorian calendar for every date. JulianDayToCalendarTexts
    // switches to the Julian calendar for early days, so a date before 1582 October 15 would not
    // come back as it was typed.
    return CAADate(static_cast<long>(fields.year), fields.month, fields.day, fields.hour, fields.minute,
                   fields.second, true);
}

std::string JulianDayText(double julianDay)
{
    // Six decimals of a day are steps of 0.0864 seconds, fine enough for the tenth of a second
    // that the reverse conversion shows.
    return FixedText(julianDay, 6);
}

CalendarTexts JulianDayToCalendarTexts(double julianDay)
{
    CalendarTexts texts{};
    // The time of day is rounded to the tenth of a second it shows before the date is taken, so a
    // carry reaches the minutes, the hours and the date: 23:59:59.96 is 0:00:00.0 of the next day.
    const double midnight = std::floor(julianDay - 0.5) + 0.5;
    // Julian days begin at noon, so midnight lies at a fraction of .5. For 2436116.31 midnight is
    // 2436115.5, and the remaining 0.81 day is 19.44 hours, or 19:26:24.0.
    SexagesimalParts clock = SplitSexagesimal((julianDay - midnight) * 24.0, kCalendarClockPrecision);
    // The time since midnight is below 24 hours, so a whole part of 24 can only come from rounding
    // up. The clock then restarts at zero and the date below moves on by one day.
    const bool nextDay = clock.finite && clock.whole == 24;
    if (nextDay)
        clock = SplitSexagesimal(0.0, kCalendarClockPrecision);
    long year = 0, month = 0, day = 0, hour = 0, minute = 0;
    double second = 0;
    // The date of the day's noon, clear of any rounding at its ends, in the calendar then in use.
    const double noon = midnight + (nextDay ? 1.5 : 0.5);
    // Only the date is taken from this call. The hour and minute it returns are noon's and are
    // dropped, and second serves just to detect a result that is not finite.
    CAADate(noon, noon >= kGregorianCalendarStart).Get(year, month, day, hour, minute, second);
    // The month test also protects monthIndex, which must stay within 0 to 11. On failure the
    // caller gets valid as false and no texts filled in.
    texts.valid = clock.finite && std::isfinite(second) && month >= 1 && month <= 12;
    if (!texts.valid)
        return texts;
    const SexagesimalFieldTexts fields = SexagesimalFields(clock, false);
    // The index counts from zero while the month text counts from one: October gives 9 and "10".
    texts.monthIndex = static_cast<int>(month - 1);
    texts.year = Plain(year);
    texts.month = Plain(month);
    texts.day = Plain(day);
    texts.hour = fields.whole;
    texts.minute = fields.minutes;
    texts.second = fields.seconds;
    return texts;
}

SiderealTexts SiderealSplitTexts(double hours)
{
    // Seconds carry four decimals, and the wrap makes a time that rounds up to 24 hours read 0
    // hours.
    const SexagesimalFieldTexts parts =
        SexagesimalFields(SplitSexagesimal(hours, {3, 4, SexagesimalRounding::Nearest, true}), false);
    return {parts.whole, parts.minutes, parts.seconds};
}

SiderealTexts GreenwichSiderealTexts(const DateTimeFields& fields)
{
    CAADate date;
    // The entry is taken as a Gregorian date in universal time. The library wants a Julian day and
    // returns hours, which is what the split expects.
    date.Set(static_cast<long>(fields.year), fields.month, fields.day, fields.hour, fields.minute, fields.second,
             true);
    return SiderealSplitTexts(CAASidereal::MeanGreenwichSiderealTime(date.Julian()));
}

// ---- Angles and coordinates ----------------------------------------------------------------------

std::string DmsToDegreesText(double degrees, double minutes, double seconds)
{
    // The sign bit is read instead of comparing with zero, because -0 degrees is not less than 0.
    // Thus -0, 30, 0 gives -0.5, not 0.5.
    const bool positive = !std::signbit(degrees);
    const double angle = CAACoordinateTransformation::DMSToDegrees(std::fabs(degrees), minutes, seconds, positive);
    // Within one turn, the sign kept; a figure that rounds to a whole turn reads 0.
    const std::string text = FixedText(std::fmod(angle, 360.0), kDmsDegreesDecimals);
    // fmod keeps the sign of the angle, so -370 becomes -10, and a value just short of a turn can
    // round to 360 on either side of zero. Both texts are therefore compared.
    const std::string turn = FixedText(360.0, kDmsDegreesDecimals);
    return text == turn || text == "-" + turn ? FixedText(0.0, kDmsDegreesDecimals) : text;
}

DmsTexts DegreesToDmsTexts(double degrees)
{
    SexagesimalParts parts = SplitSexagesimal(degrees, {3, 0, SexagesimalRounding::Nearest, false});
    // Rounded first, then within one turn: 359.9999999 degrees is 360 0 0 rounded, and reads 0 0 0.
    parts.whole %= 360;
    // The minus goes only when all three parts are zero: -0.0001 degrees is 0.36 seconds, which
    // rounds to 0 0 0. For -0.5 the minutes are 30, so the sign stays and the degrees read -0.
    if (parts.whole == 0 && parts.minutes == 0 && parts.seconds == 0)
        parts.negative = false;
    const SexagesimalFieldTexts fields = SexagesimalFields(parts, false);
    return {(parts.negative ? "-" : "") + fields.whole, fields.minutes, fields.seconds};
}

// Returns null when there is nothing to report. The converters add the notice to their result and
// still convert, treating every sign other than "-" as plus.
const char* SignFieldNotice(const std::string& sign)
{
    if (sign == "=")
        return "Error: Do not use = sign";
    if (sign.empty())
        return "Include a + or - sign";
    return nullptr;
}

FieldChecks CheckEquatorialEntry(const EquatorialEntry& entry, EquatorialFields* fields)
{
    static const FieldRange kDecDegrees = {"Declination Degrees", 0, 90, true};
    static const FieldRange kDecMinutes = {"Declination Minutes", 0, 59, true};
    // The texts come in a fixed order: hours, minutes and seconds of right ascension, then sign,
    // degrees, minutes and seconds of declination. The ids run in parallel, so each problem is
    // tied to its own field.
    FieldChecks checks;
    EquatorialFields f{};
    int hours = 0, minutes = 0, degrees = 0, arcMinutes = 0;
    bool negative = false;
    CheckWholeField(&checks, entry.id[0], entry.text[0], kRaHoursField, &hours);
    CheckWholeField(&checks, entry.id[1], entry.text[1], kRaMinutesField, &minutes);
    CheckSecondsField(&checks, entry.id[2], entry.text[2], "RA Seconds", &f.raSeconds);
    CheckSignField(&checks, entry.id[3], entry.text[3], "Declination Sign", &negative);
    // Each field is checked (and its problem listed) whether or not the one before it passed.
    const bool degreesRead = CheckWholeField(&checks, entry.id[4], entry.text[4], kDecDegrees, &degrees);
    const bool minutesRead = CheckWholeField(&checks, entry.id[5], entry.text[5], kDecMinutes, &arcMinutes);
    const bool secondsRead =
        CheckSecondsField(&checks, entry.id[6], entry.text[6], "Declination Seconds", &f.decSeconds);
    // Each part can be in range while the sum is not: 90 degrees 0 minutes 1 second is about
    // 90.0003. The sum is tested only when all three parts were read, and the problem is put on
    // the degrees field.
    if (degreesRead && minutesRead && secondsRead && degrees + arcMinutes / 60.0 + f.decSeconds / 3600.0 > 90.0)
        AddFieldProblem(&checks, entry.id[4], "Invalid Declination: 90 degrees at most");
    // The two seconds values were read straight into f; the rest are copied here, and the caller's
    // fields are replaced in one step.
    if (checks.problems.empty()) {
        f.raHours = hours;
        f.raMinutes = minutes;
        f.declinationSign = negative ? "-" : "+";
        f.decDegrees = degrees;
        f.decMinutes = arcMinutes;
        *fields = f;
    }
    return checks;
}

FieldChecks CheckEclipticEntry(const EclipticEntry& entry, EclipticFields* fields)
{
    static const FieldRange kLongitude = {"Ecliptic Longitude", 0, 360, false};
    static const FieldRange kLatitude = {"Ecliptic Latitude", 0, 90, false};
    FieldChecks checks;
    EclipticFields f{};
    bool negative = false;
    CheckNumberField(&checks, entry.id[0], entry.text[0], kLongitude, &f.longitude);
    CheckSignField(&checks, entry.id[1], entry.text[1], "Latitude Sign", &negative);
    CheckNumberField(&checks, entry.id[2], entry.text[2], kLatitude, &f.latitude);
    if (checks.problems.empty()) {
        // The latitude itself stays unsigned; EclipticToEquatorialTexts applies this sign later.
        f.latitudeSign = negative ? "-" : "+";
        *fields = f;
    }
    return checks;
}

EclipticTexts EquatorialToEclipticTexts(const EquatorialFields& fields)
{
    EclipticTexts texts;
    if (const char* notice = SignFieldNotice(fields.declinationSign))
        texts.notices.push_back(notice);
    const double sign = fields.declinationSign == "-" ? -1.0 : 1.0;
    // Used here to join hours, minutes and seconds, so 6 h 30 m gives 6.5. The result stays in
    // hours, the unit the library takes for right ascension, while the declination is in degrees.
    const double alpha =
        CAACoordinateTransformation::DMSToDegrees(fields.raHours, fields.raMinutes, fields.raSeconds, true);
    // The sign is applied to every part and the library is told the angle is positive, so it
    // simply adds them: "-" with 0, 30, 0 gives -0.5. A sign on the degrees alone would be lost at
    // zero.
    const double delta = CAACoordinateTransformation::DMSToDegrees(
        sign * fields.decDegrees, sign * fields.decMinutes, sign * fields.decSeconds, true);
    const CAA2DCoordinate ecliptic =
        CAACoordinateTransformation::Equatorial2Ecliptic(alpha, delta, kConversionObliquity);
    texts.longitude = EclipticLongitudeDegreesText(ecliptic.X);
    // The magnitude alone is shown, since the sign has its own field.
    texts.latitude = FixedText(std::fabs(ecliptic.Y), kEclipticDecimals);
    // The sign of the latitude as shown: one that rounds to zero has none to show.
    texts.latitudeSign = ecliptic.Y < 0 && texts.latitude != FixedText(0.0, kEclipticDecimals) ? "-" : "+";
    return texts;
}

EquatorialTexts EclipticToEquatorialTexts(const EclipticFields& fields)
{
    EquatorialTexts texts;
    if (const char* notice = SignFieldNotice(fields.latitudeSign))
        texts.notices.push_back(notice);
    // The typed latitude has no sign, so it is negated here; "-" with 5.5 becomes -5.5 before the
    // conversion.
    double beta = fields.latitude;
    if (fields.latitudeSign == "-") {
        beta = -beta;
        texts.latitudeSign = "-";
    } else {
        texts.latitudeSign = "+";
    }
    const CAA2DCoordinate equatorial =
        CAACoordinateTransformation::Ecliptic2Equatorial(fields.longitude, beta, kConversionObliquity);
    // Rounded to the whole second shown, carried into the minutes and hours; 24 h reads 0 h.
    const SexagesimalFieldTexts ra = SexagesimalFields(SplitSexagesimal(equatorial.X, kRightAscensionPrecision), false);
    texts.raHours = ra.whole;
    texts.raMinutes = ra.minutes;
    texts.raSeconds = ra.seconds;
    // The sign is taken from the split parts and not from the degrees text, which reads 0 for a
    // declination such as -0.5.
    const SexagesimalParts dec = SplitSexagesimal(equatorial.Y, kDeclinationPrecision);
    const SexagesimalFieldTexts decFields = SexagesimalFields(dec, false);
    texts.declinationSign = dec.negative ? "-" : "+";
    texts.decDegrees = decFields.whole;
    texts.decMinutes = decFields.minutes;
    texts.decSeconds = decFields.seconds;
    return texts;
}

// ---- Help texts -------------------------------------------------------------------------------------

const char* const kJulianDayHelpText =
    "The Julian Day (JD) is a continuous count of days from the beginning of the year -4712. The Julian Day "
    "begins at Greenwich mean noon (at 12 h UT).\n\r\n\r"
    "For example, the JD corresponding to 1957 October 4 at 19 hours 26 minutes 24 seconds is equal to "
    "2436116.31.\n\r\n\r"
    "Dates are of the Gregorian calendar. A Julian day before 1582 October 15 converts to a date of the Julian "
    "calendar, then in use: JD 2299160.0 is 1582 October 4 at 12 hours, the day before 1582 October 15. Years "
    "are counted astronomically (the year before 1 is 0, so -4712 is 4713 BC). Dates from 1900 to 2100 convert "
    "to Julian days.";

const char* const kSiderealHelpText =
    "The mean sidereal time is the angle measured along the celestial equator from the mean vernal point "
    "(that is the point of intersection between the ecliptic and the equator) to the observer's meridian. "
    "Local mean sidereal time is therefore the right ascension (RA) of a star, the Sun, Moon or planet on an "
    "observer's meridian.\n\n"
    "For an observer at Greenwich the mean sidereal time is called Greenwich mean sidereal time (GMST or "
    "just GST).\n\n"
    "Local mean sidereal time (LMST), often just called LST, tells the observer's position relative to the "
    "Sun, Moon or planets.";

// The -0 example depends on DmsToDegreesText reading the sign bit and on DegreesToDmsTexts putting
// the minus before a zero; a change to either makes this text untrue.
const char* const kDmsHelpText =
    "This function converts back and forth between decimal degrees to units of degrees, minutes and seconds "
    "(DMS). The conversion is based on 1 degree = 60 minutes and 1 minute = 60 seconds.\n\r\n\r"
    "For example 20° 30' 36'' converts to 20.510 degrees. A negative angle has its minus sign on the "
    "degrees only (-0° 30' 0'' is -0.5 degrees); minutes and seconds are typed without a sign.";

const char* const kEquatorialEclipticHelpText =
    "This function converts back and forth between Equatorial coordinates and Ecliptic coordinates.\n\r"
    "For more information see menu Help, Illustrations - compare Ecliptic Latitude Longitude to RA and Dec.";
