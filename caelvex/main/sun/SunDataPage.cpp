/*
 * Turns one typed UTC instant and an observer into the Sun Data page's field texts and its report.
 * ComputeSunData stores the location first, because the solar position request reads the
 * coordinates from the result and not from the input. After spa_calculate succeeds, the equatorial
 * parts and the other values are formatted into the same result. The report comes last, since it
 * repeats texts those steps have stored. If the calculation refuses its input, only the location
 * and a short explanatory report are filled in.
 */
#include "SunDataPage.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "ClockText.h"
#include "AACoordinateTransformation.h"
#include "AADate.h"
#include "AADynamicalTime.h"
#include "SolarPositionRequest.h"
#include "spa.h"
#include "MathConstants.h"
#include "Sexagesimal.h"
#include "FormatNumber.h"
#include "TextDecoder.h"

namespace {

constexpr const char* kDegree = "°";

// A number in fixed notation with the given decimals; a negative zero is written as 0.
std::string Suffix(int first, int second, const char* firstLetter, const char* secondLetter)
{
    // The flags are mutually exclusive booleans: (1, 0, "N", "S") gives " ° N ", and with neither
    // set only the degree sign is written.
    if (first == 1 && second == 0)
        return std::string(" ") + kDegree + " " + firstLetter + " ";
    if (first == 0 && second == 1)
        return std::string(" ") + kDegree + " " + secondLetter + " ";
    return std::string(" ") + kDegree + " ";
}

// The text is cut to 18 characters twice, before and after the suffix is added, so a long number
// pushes the suffix out: 16 characters plus " ° N " keep only the space and the degree sign. The
// signed degrees come from the observer and are not parsed from these texts.
void ApplyLocation(const SunDataInput& input, SunDataResult* result)
{
    const bool north = input.northSouth == "North", south = input.northSouth == "South";
    const bool east = input.eastWest == "East", west = input.eastWest == "West";
    result->latitudeField = FieldText(FieldText(input.latitude) + Suffix(north, south, "N", "S"));
    result->longitudeField = FieldText(FieldText(input.longitude) + Suffix(east, west, "E", "W"));
    result->latitude = input.observer.latitude;
    result->longitude = input.observer.longitude;
}

// Right ascension and declination rounded to the second: the fields (the declination's parts each
// with its sign) and the texts.
void FillEquatorial(const spa_data& spa, SunDataResult* result)
{
    static const SexagesimalLayout kRaLayout = {
        {3, 0, SexagesimalRounding::Nearest, true}, "", "", "", 1, " h ", 1, " m ", 1, " s "};
    static const SexagesimalLayout kDecLayout = {
        {3, 0, SexagesimalRounding::Nearest, false}, "+ ", "+ ", "- ", 1, " ° ", 1, " ' ", 1, " '' "};
    // 15 degrees make one hour, so an alpha of 187.5 becomes 12.5, or 12 h 30 m 0 s. The parts and
    // the full text use the same precision, so that the fields and the report round alike.
    const SexagesimalFieldTexts ra = SexagesimalFields(SplitSexagesimal(spa.alpha / 15.0, kRaLayout.precision), false);
    result->raHours = ra.whole;
    result->raMinutes = ra.minutes;
    result->raSeconds = ra.seconds;
    result->rightAscension = SexagesimalText(spa.alpha / 15.0, kRaLayout);
    // The split value is kept because both the field texts and declinationNegative are taken from
    // it.
    const SexagesimalParts dec = SplitSexagesimal(spa.delta, kDecLayout.precision);
    const SexagesimalFieldTexts decFields = SexagesimalFields(dec, true);
    result->decDegrees = decFields.whole;
    result->decMinutes = decFields.minutes;
    result->decSeconds = decFields.seconds;
    result->declinationNegative = dec.negative;
    result->declination = SexagesimalText(spa.delta, kDecLayout);
}

// spa_calculate expects the local clock with its time zone, while the input is UT. Adding the zone
// to the Julian Day lets the calendar carry by itself: 23:00 on 31 December with zone +2 becomes
// 01:00 on 1 January of the next year.
spa_data SolarPosition(const SunDataInput& input, const SunDataResult& located, double timeZone)
{
    const double jd = CAADate::DateToJD(static_cast<long>(input.year), static_cast<long>(input.month),
                                        input.day + input.hour / 24 + input.minute / 1440 + input.second / 86400, true) +
                      timeZone / 24;
    long year, month, day, hour, minute;
    double second;
    CAADate(jd, true).Get(year, month, day, hour, minute, second);
    // Whatever is not set below, such as pressure, temperature and elevation, keeps the value of
    // the default request.
    spa_data spa = DefaultSolarPositionRequest();
    spa.year = static_cast<int>(year);
    spa.month = static_cast<int>(month);
    spa.day = static_cast<int>(day);
    spa.hour = static_cast<int>(hour);
    spa.minute = static_cast<int>(minute);
    spa.second = second;
    spa.timezone = timeZone;
    // The typed instant is UT; the solar position is evaluated at TT = UT + Delta T.
    spa.delta_t = CAADynamicalTime::DeltaT(jd - timeZone / 24);
    spa.longitude = located.longitude;
    spa.latitude = located.latitude;
    return spa;
}

// Unlike the field texts, this line drops the degree sign together with the letter when the
// hemisphere is "NULL", and it is not cut to 18 characters.
std::string LocationLine(const SunDataInput& input)
{
    std::string line = "Latitude : " + input.latitude;
    if (input.northSouth != "NULL")
        line += std::string(" ") + kDegree + " " + input.northSouth;
    line += "    Longitude : " + input.longitude;
    if (input.eastWest != "NULL")
        line += std::string(" ") + kDegree + " " + input.eastWest;
    return line;
}

std::string DateLine(const SunDataInput& input)
{
    return GreenwichDateTimeLine(input.yearText, input.monthText, input.dayText, input.hourText, input.minuteText,
                                 input.secondText);
}

// Expects distance, rightAscension, declination, azimuth, elevation and zenith to be in r already.
// The semidiameter is the angle whose tangent is the solar radius over the distance, both in km:
// at spa.r = 1 that is atan(0.004649), shown as 0.266 degrees.
void BuildReport(const SunDataInput& input, const spa_data& spa, SunDataResult* r)
{
    // Pi to 8 decimals, as the page has always computed the semidiameter.
    const double semi = 180.0 * std::atan(695500.0 / (spa.r * 149597871.0)) / kPiTo8Decimals;
    // The apparent place turned back with the true obliquity of date, its own frame.
    const CAA2DCoordinate ecliptic = CAACoordinateTransformation::Equatorial2Ecliptic(spa.alpha / 15.0, spa.delta, spa.epsilon);
    const std::string gst = FixedText(spa.nu / 15.0, 5);
    r->julianDay = FixedText(spa.jd, 6);
    r->semiDiameter = FixedText(semi, 3);
    r->siderealTime = gst + " hrs ";
    r->report = {
        "",
        DateLine(input),
        "",
        "Julian Day : " + r->julianDay,
        "",
        "Distance = " + r->distance,
        "Semi Diameter = " + r->semiDiameter + " " + kDegree + " ",
        "",
        "Solar Equatorial Coordinates at Date-Time : ",
        "Sun Right Ascension (alpha) : " + r->rightAscension,
        "Sun Declination (delta) : " + r->declination,
        "",
        "Ecliptic Coordinates at Date-Time :",
        "Ecliptic Longitude (lambda) : " + FixedText(ecliptic.X, 5),
        "Ecliptic Latitude (beta) : " + FixedText(ecliptic.Y, 5),
        "",
        "Horizontal Coordinates (based on date, time and location) : ",
        "Observer Location : " + input.city + "     Time Zone : " + input.timeZone,
        LocationLine(input),
        "Azimuth Angle (Eastward from North) : " + r->azimuth,
        "Elevation Angle : " + r->elevation,
        "Zenith Angle : " + r->zenith,
        "",
        "Greenwich Sidereal Time (GST) = " + gst + " hrs ",
        "Local Sidereal Time (LST) = " + FixedText(LocalSiderealHours(spa.nu / 15.0, r->longitude), 5) + " hrs ",
        "Note: LST = GST + Longitude of Observer (in hours, positive east)",
        "",
        "Local Hour Angle = " + FixedText(SignedHourAngleHours(spa.h), 3) + " hrs ",
        "Note: Local (Observer) Hour Angle = LST - RA of Sun (hours) ",
        "",
        "",
        "Refer to Help Notes and Illustrations for more information.",
        "",
        std::string(90, '='),
    };
}

} // namespace

// fmod keeps the sign of its first argument, so a negative remainder is raised by 24 before the
// upper half is folded down. 350 degrees gives 23.333 and then -0.667; -190 gives -12.667 and then
// 11.333. Both 180 and -180 give +12.
double SignedHourAngleHours(double degrees)
{
    double hours = std::fmod(degrees / 15.0, 24.0);
    if (hours < 0)
        hours += 24.0;
    return hours > 12.0 ? hours - 24.0 : hours;
}

// East longitude adds one hour for every 15 degrees: 1 h at Greenwich seen from -75 degrees is 1 -
// 5 = -4, which wraps to 20 h.
double LocalSiderealHours(double greenwichHours, double eastLongitude)
{
    const double hours = std::fmod(greenwichHours + eastLongitude / 15.0, 24.0);
    return hours < 0 ? hours + 24.0 : hours;
}

std::string FieldText(const std::string& text)
{
    // Characters, not bytes: the degree sign is one character of two bytes in UTF-8.
    std::size_t end = 0;
    // The loop counts characters while end moves on in bytes, so the cut falls between characters.
    // A shorter text comes back whole.
    for (int shown = 0; shown < 18 && end < text.size(); ++shown)
        end += CharacterLength(text, end);
    return text.substr(0, end);
}

SunDataResult ComputeSunData(const SunDataInput& input)
{
    // Value initialisation leaves the numbers 0 and the texts empty, which is what the early
    // return below hands back for everything it does not set.
    SunDataResult result = {};
    ApplyLocation(input, &result);
    const double timeZone = input.observer.timeZoneHours;
    spa_data spa = SolarPosition(input, result, timeZone);
    if (spa_calculate(&spa) != SPA_OK) {
        // Nothing of an uncomputed record is shown: the report says why instead.
        result.computed = false;
        result.report = {"", DateLine(input), "",
                         "The Sun's position cannot be computed for this location and time zone.",
                         "Check the latitude (-90 to 90), the longitude (-180 to 180) and the time zone (-18 to 18).",
                         "", std::string(90, '=')};
        return result;
    }
    result.computed = true;
    FillEquatorial(spa, &result);
    // This field keeps the angle in degrees as spa.h gives it, while the report folds the same
    // value into signed hours: 350.000 here is -0.667 hrs there.
    result.hourAngle = FixedText(spa.h, 3);
    result.zenith = FixedText(spa.zenith, 3) + " " + kDegree + " ";
    result.azimuth = FixedText(spa.azimuth, 3) + " " + kDegree + " ";
    result.distance = FixedText(spa.r, 2) + " a.u. ";
    result.elevation = FixedText(spa.e, 3) + " " + kDegree + " ";
    result.equationOfTime = FixedText(spa.eot, 3) + " min ";
    BuildReport(input, spa, &result);
    return result;
}
