/*
 * Computes the Moon's geocentric place for a UT instant, turns that place into display texts and
 * whole-number parts, converts an equatorial place to azimuth and elevation for an observer, and
 * lays out the report. Numbers become text only in a separate step after the computing. The
 * horizontal conversion takes right ascension and declination from its caller but works out the
 * distance from the instant again, so both must belong to the same time. The report joins ready
 * texts and computes nothing.
 */
#include "MoonDataPage.h"

#include <cmath>

#include "ClockText.h"
#include "AADynamicalTime.h"
#include "AAMoon.h"
#include "AAParallax.h"
#include "AASidereal.h"
#include "GetLunarRaDecByJulian.h"
#include "MoonText.h"
#include "MathConstants.h"
#include "Sexagesimal.h"

namespace {

const double kKilometresPerAU = 149597870.7;

} // namespace

MoonDataPlace ComputeMoonDataPlace(const Instant& instant)
{
    MoonDataPlace place;
    place.jd = instant.julianDayUt();
    // Longitude, latitude and distance are evaluated at the dynamical time; place.jd itself stays
    // in UT, since it is also the day the page prints.
    const double jde = CAADynamicalTime::UTC2TT(place.jd);
    place.lambda = CAAMoon::EclipticLongitude(jde);
    place.beta = CAAMoon::EclipticLatitude(jde);
    GetLunarRaDecByJulian(place.jd, place.ra, place.dec);
    place.distance = CAAMoon::RadiusVector(jde);
    place.semidiameter = MoonSemidiameter(CAAMoon::RadiusVectorToHorizontalParallax(place.distance));
    return place;
}

// The sine of the semidiameter is 0.2725 times the sine of the parallax: a parallax of 0.95 gives
// about 0.259.
double MoonSemidiameter(double parallax)
{
    // Pi to 8 decimals, as the page has always computed the semidiameter.
    return (180 / kPiTo8Decimals) * std::asin(0.2725 * std::sin(kPiTo8Decimals * parallax / 180));
}

namespace {

// The page shows whole seconds elapsed (cut, not rounded), as it always has.
const SexagesimalLayout kRaLayout = {
    {3, 0, SexagesimalRounding::TowardZero, true}, "", "", "", 1, " h ", 1, " m ", 1, " s "};
const SexagesimalLayout kDecLayout = {
    {3, 0, SexagesimalRounding::TowardZero, false}, "+ ", "+ ", "- ", 1, " ° ", 1, " ' ", 1, " '' "};

// The parts as whole numbers, each with the figure's sign when signedParts.
void WholeParts(const SexagesimalParts& p, bool signedParts, int* whole, int* minutes, int* seconds)
{
    // Each part carries the sign because the whole part can be zero: -0.5 gives 0, -30, 0. When
    // every part is zero the sign survives only in the separate negative flag.
    const int sign = signedParts && p.negative ? -1 : 1;
    *whole = sign * static_cast<int>(p.whole);
    *minutes = sign * p.minutes;
    *seconds = sign * p.seconds;
}

} // namespace

MoonDataTexts MoonDataPlaceTexts(const MoonDataPlace& place)
{
    MoonDataTexts texts;
    texts.jd = MoonFixed(place.jd, 6);
    texts.lambda = MoonFixed(place.lambda, 3);
    texts.beta = MoonFixed(place.beta, 3);
    texts.radVector = MoonFixed(place.distance, 3);
    texts.semidiameter = MoonFixed(place.semidiameter, 3);
    WholeParts(SplitSexagesimal(place.ra, kRaLayout.precision), false, &texts.raHours, &texts.raMinutes,
               &texts.raSeconds);
    texts.raText = SexagesimalText(place.ra, kRaLayout);
    // Split with the layout's own precision, so the numeric parts agree with decText.
    const SexagesimalParts dec = SplitSexagesimal(place.dec, kDecLayout.precision);
    WholeParts(dec, true, &texts.decDegrees, &texts.decMinutes, &texts.decSeconds);
    texts.negative = dec.negative;
    texts.decText = SexagesimalText(place.dec, kDecLayout);
    return texts;
}

MoonHorizontal ComputeMoonHorizontal(const Instant& instant, const ObserverPlace& observer, double ra, double dec)
{
    // The parallax and hour angle formulas count the longitude westward.
    const double latitude = observer.latitude, longitude = LongitudeWest(observer);
    const double jd = instant.julianDayUt();
    // The Moon as seen from the observer's place (height 0): its parallax, up to a degree, moves
    // it from the geocentric place given.
    const double distance = CAAMoon::RadiusVector(CAADynamicalTime::UTC2TT(jd)) / kKilometresPerAU;
    // The library takes the distance in astronomical units, hence the division of the kilometres
    // above.
    const CAA2DCoordinate topocentric =
        CAAParallax::Equatorial2Topocentric(ra, dec, distance, longitude, latitude, 0.0, jd);
    // From here on ra and dec are the topocentric place, which the hour angle and both formulas
    // below must share.
    ra = topocentric.X;
    dec = topocentric.Y;
    const double theta = CAASidereal::ApparentGreenwichSiderealTime(jd);
    // In hours, 15 degrees of longitude to the hour: sidereal time 2, longitude 75 west and ra 10
    // give -13, brought to 11.
    double H = theta - longitude / 15 - ra;
    if (H < 0)
        H += 24;
    if (H > 24)
        H -= 24;
    const double h = H * 0.26179938779914946;
    const double phi = latitude * (kPi / 180);
    const double delta = dec * (kPi / 180);
    MoonHorizontal result;
    double A = std::atan2(std::sin(h), std::cos(h) * std::sin(phi) - std::cos(phi) * std::tan(delta)) *
               (180 / kPi);
    // The arctangent counts from south through west; this turns it to north through east. A Moon
    // due west gives 90, then -90, then 270.
    A -= 180;
    if (A < 0)
        A += 360;
    result.azimuth = A;
    // The geometric elevation: parallax is already in delta, and no refraction is added.
    result.elevation =
        std::asin(std::sin(phi) * std::sin(delta) + std::cos(phi) * std::cos(delta) * std::cos(h)) * (180 / kPi);
    return result;
}

std::string MoonAngleText(double degrees)
{
    return MoonFixed(degrees, 3) + " ° ";
}

std::vector<std::string> MoonDataReportLines(const MoonDataReport& r)
{
    // A hemisphere text of "NULL" leaves the bare number, without degree sign or letter.
    std::string location = "Latitude : " + r.latitude;
    if (r.northSouth != "NULL")
        location += " ° " + r.northSouth;
    location += "    Longitude : " + r.longitude;
    if (r.eastWest != "NULL")
        location += " ° " + r.eastWest;
    // Units are added here for some values only; right ascension, declination, azimuth and
    // altitude must bring their own, as MoonAngleText's result does.
    return {
        "",
        GreenwichDateTimeLine(r.year, r.month, r.day, r.hour, r.minute, r.second),
        "",
        "Julian Day : " + r.jd,
        "",
        "Distance : " + r.radVector + " km ",
        "Semi Diameter : " + r.semidiameter + " ° ",
        "",
        "Lunar Equatorial Coordinates at Date-Time :",
        "Right Ascension (alpha) : " + r.ra,
        "Declination (delta) : " + r.dec,
        "",
        "Ecliptic Coordinates at Date-Time :",
        "Ecliptic Longitude (lambda) : " + r.lambda + " ° ",
        "Ecliptic Latitude (beta) : " + r.beta + " ° ",
        "",
        "Horizontal Coordinates (based on date, time and location) : ",
        "Observer Location : " + r.city + "     Time Zone : " + r.timeZone,
        location,
        "Azimuth Angle (Eastward from North) : " + r.azimuth,
        "Elevation Angle (Alt) : " + r.altitude,
        "",
        "Refer to Help Notes and Illustrations for more information.",
        "",
        std::string(90, '='),
    };
}
