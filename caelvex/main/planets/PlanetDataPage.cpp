// The Planet Data page's computations and report.
#include "PlanetDataPage.h"

#include <cmath>
#include <cstdio>

#include "ClockText.h"
#include "AACoordinateTransformation.h"
#include "AADynamicalTime.h"
#include "AADate.h"
#include "AAIlluminatedFraction.h"
#include "AANutation.h"
#include "AASaturnRings.h"
#include "AASidereal.h"
#include "GetPlanetRADecByJulian.h"
#include "PlanetTables.h"
#include "SolarPositionRequest.h"
#include "spa.h"
#include "MathConstants.h"
#include "Sexagesimal.h"
#include "FormatNumber.h"

namespace {

double Length(double x, double y, double z)
{
    return std::sqrt(x * x + y * y + z * z);
}

// The Earth-Sun distance from the solar position routine at the observer's local time; the
// series' radius vector when the routine refuses the inputs.
double EarthSunDistance(const Instant& instant, const ObserverPlace& observer, double seriesRadius)
{
    const double timeZone = observer.timeZoneHours;
    // The zone is counted in hours east of Greenwich: with -5 the local day number is 5/24, about
    // 0.2083, below the UT one, which can put the calendar date on the day before.
    const double localJd = instant.julianDayUt() + timeZone / 24.0;
    long year, month, day, hour, minute;
    double second;
    CAADate(localJd, true).Get(year, month, day, hour, minute, second);
    // Fields not set below keep the values of the default request.
    spa_data spa = DefaultSolarPositionRequest();
    spa.year = static_cast<int>(year);
    spa.month = static_cast<int>(month);
    spa.day = static_cast<int>(day);
    spa.hour = static_cast<int>(hour);
    spa.minute = static_cast<int>(minute);
    spa.second = second;
    // Delta T belongs to the UT instant, so the zone is taken off again here.
    spa.delta_t = CAADynamicalTime::DeltaT(localJd - timeZone / 24.0);
    spa.timezone = timeZone;
    spa.longitude = observer.longitude;
    spa.latitude = observer.latitude;
    // A nonzero return means that the routine rejected an input, and r is then not a result. The
    // finite test keeps a NaN or infinity out of the phase angle and the magnitude.
    if (spa_calculate(&spa) != 0 || !std::isfinite(spa.r))
        return seriesRadius;
    return spa.r;
}

} // namespace

// The formulas below are the eight planets' of the catalogue, Mercury to Neptune.
static_assert(kPlanetCount == 8 && PlanetIndex(Planet::Neptune) == 7,
              "PlanetMagnitude has a formula for each body of the catalogue: give the new body's");

// L is the distance term, zero when r times delta is 1. For Jupiter at r = 5.2 and delta = 4.2 it
// is 5 log10(21.84), about 6.70, which at phase angle 0 gives magnitude -2.70. A smaller number is
// a brighter planet. The phase polynomials take i in degrees.
double PlanetMagnitude(Planet planet, double r, double delta, double i, double ringB, double ringDeltaU)
{
    const double L = 5.0 * std::log10(r * delta);
    switch (planet) {
    case Planet::Mercury: return -0.42 + L + 0.038 * i - 0.000273 * i * i + 0.000002 * i * i * i;
    case Planet::Venus: return -4.40 + L + 0.0009 * i + 0.000239 * i * i - 0.00000065 * i * i * i;
    case Planet::Mars: return -1.52 + L + 0.016 * i;
    case Planet::Jupiter: return -9.40 + L + 0.005 * i;
    case Planet::Saturn: {
        // Saturn's phase angle is not used: ringDeltaU in degrees takes its place, and the tilt of
        // the rings adds light whichever side is seen. With B = 26 the two sine terms come to
        // about -1.14 + 0.24, so the planet is 0.90 magnitudes brighter than with the rings edge
        // on.
        const double b = ringB * kPi / 180.0;
        return -8.88 + L + 0.044 * std::fabs(ringDeltaU) - 2.60 * std::sin(std::fabs(b)) +
               1.25 * std::sin(b) * std::sin(b);
    }
    case Planet::Uranus: return -7.19 + L;
    case Planet::Neptune: return -6.87 + L;
    // The Earth and values outside the enumeration end here.
    default: return NAN;
    }
}

double PlanetSemidiameter(Planet planet, double delta)
{
    // Arcseconds at 1 AU, by PlanetIndex; the Earth has none seen from the Earth.
    static const double kAtOneAu[] = {3.36, 8.34, NAN, 4.68, 98.44, 82.73, 35.02, 33.50};
    // The table is read by PlanetIndex, so its order must be the catalogue's. Mars at 0.5 AU gives
    // 4.68 / 0.5 = 9.36 arcseconds.
    static_assert(OnePerPlanet(kAtOneAu), "one diameter per planet");
    return IsPlanet(planet) ? kAtOneAu[PlanetIndex(planet)] / delta : NAN;
}

std::string MagnitudeText(double magnitude)
{
    return FixedText(magnitude, 1, "+ ");
}

// The whole parts of a figure as numbers, each with the figure's sign when signedParts (a zero
// part has none), as its field texts show them.
void PartNumbers(const SexagesimalParts& p, bool signedParts, double numbers[3])
{
    // For -0° 30' 15'' the numbers are 0, -30 and -15: the sign survives in the minutes and
    // seconds although the degrees cannot carry it, and the zero part does not become a negative
    // zero.
    const double sign = signedParts && p.negative ? -1.0 : 1.0;
    const long long parts[3] = {p.whole, p.minutes, p.seconds};
    for (int k = 0; k < 3; ++k)
        numbers[k] = parts[k] == 0 ? 0.0 : sign * static_cast<double>(parts[k]);
}

void RightAscensionTexts(double alphaDegrees, std::string fields[3], double numbers[3], std::string& text)
{
    static const SexagesimalLayout kLayout = {
        {3, 0, SexagesimalRounding::Nearest, true}, "", "", "", 1, " h ", 1, " m ", 1, " s "};
    // Fifteen degrees make one hour. The fields and the text use the same precision, so they round
    // alike: 83.633 degrees is 5.57553 hours and both show 5 h 34 m 32 s.
    const SexagesimalParts split = SplitSexagesimal(alphaDegrees / 15.0, kLayout.precision);
    const SexagesimalFieldTexts parts = SexagesimalFields(split, false);
    fields[0] = parts.whole;
    fields[1] = parts.minutes;
    fields[2] = parts.seconds;
    PartNumbers(split, false, numbers);
    text = SexagesimalText(alphaDegrees / 15.0, kLayout);
}

bool DeclinationTexts(double deltaDegrees, std::string fields[3], double numbers[3], std::string& text)
{
    static const SexagesimalLayout kLayout = {
        {3, 0, SexagesimalRounding::Nearest, false}, "+ ", "+ ", "- ", 1, " ° ", 1, " ' ", 1, " '' "};
    // The sign goes into each field here, unlike right ascension, so that ComputePlanetHorizontal
    // can simply add the parts up again.
    const SexagesimalParts split = SplitSexagesimal(deltaDegrees, kLayout.precision);
    const SexagesimalFieldTexts parts = SexagesimalFields(split, true);
    fields[0] = parts.whole;
    fields[1] = parts.minutes;
    fields[2] = parts.seconds;
    PartNumbers(split, true, numbers);
    text = SexagesimalText(deltaDegrees, kLayout);
    return split.negative;
}

PlanetDataResult ComputePlanetData(Planet planet, const Instant& instant, const ObserverPlace& observer)
{
    PlanetDataResult result;
    const char* name = PlanetName(planet);
    // A body without a name gets the default result, with valid false and empty texts.
    if (!name)
        return result;
    result.name = name;
    const double J = instant.julianDayUt();
    result.julianDay = FixedText(J, 6);

    // The typed instant is UT; the series are evaluated in dynamical time.
    const double tt = CAADynamicalTime::UTC2TT(J);
    const HeliocentricXYZ earth = EarthPositionAt(tt);
    PlanetApparentPlace place{};
    ComputePlanetApparentPlace(planet, tt, earth, place);
    // The arc tangent gives -180 to +180, while the hours need 0 to 360: -30 becomes 330, which is
    // 22 h.
    result.ra = place.RA < 0.0 ? place.RA + 360.0 : place.RA;
    result.dec = place.Dec;
    result.r = place.sunDistance;
    result.delta = place.earthDistance;
    result.sunDistance = FixedText(result.r, 3);
    result.earthDistance = FixedText(result.delta, 3);

    // This distance goes into the phase angle alone; the place and the distance to the planet
    // above come from the series' Earth position. The length passed here is the fallback.
    result.earthSunDistance =
        EarthSunDistance(instant, observer, Length(earth.X, earth.Y, earth.Z));
    // The three distances are the sides of the triangle Sun, planet, Earth, and the angle wanted
    // is the one at the planet.
    result.phase = CAAIlluminatedFraction::PhaseAngle(result.r, result.earthSunDistance, result.delta);
    result.phaseAngle = FixedText(result.phase, 1);

    double ringB = 0.0, ringDeltaU = 0.0;
    // The ring angles stay 0 for the other planets, whose magnitude formulas do not read them.
    if (planet == Planet::Saturn) {
        const CAASaturnRingDetails rings = CAASaturnRings::Calculate(tt, true);
        ringB = rings.B;
        ringDeltaU = rings.DeltaU;
    }
    result.mag = PlanetMagnitude(planet, result.r, result.delta, result.phase, ringB, ringDeltaU);
    result.magnitude = MagnitudeText(result.mag);
    result.semidiameter = FixedText(PlanetSemidiameter(planet, result.delta), 2);

    RightAscensionTexts(result.ra, result.raFields, result.raParts, result.raText);
    result.declinationNegative = DeclinationTexts(result.dec, result.decFields, result.decParts, result.decText);
    // Set last, once the texts and numbers are filled.
    result.valid = true;
    return result;
}

PlanetHorizontalResult ComputePlanetHorizontal(const double raParts[3], const double decParts[3],
                                               const Instant& instant, const ObserverPlace& observer)
{
    PlanetHorizontalResult result;
    // Alpha is in hours and delta in degrees. Both come from the parts given, so parts rounded to
    // whole seconds limit the result to that precision.
    const double alpha = raParts[0] + raParts[1] / 60.0 + raParts[2] / 3600.0;
    // A plain sum is right only because each part carries the sign: 0, -30, 0 gives -0.5 degrees.
    const double delta = decParts[0] + decParts[1] / 60.0 + decParts[2] / 3600.0;
    const double theta = CAASidereal::ApparentGreenwichSiderealTime(instant.julianDayUt());
    // The hour angle formula counts the longitude westward.
    double H = theta - LongitudeWest(observer) / 15.0 - alpha;
    // Sidereal time and alpha lie in 0 to 24 hours and the longitude adds at most 12 either way,
    // so H can fall to about -36 and may need two turns added, while one subtraction is enough at
    // the top. With theta 1 h, longitude 150 degrees west and alpha 20 h, H goes from -29 to -5 to
    // 19.
    if (H < 0.0)
        H += 24.0;
    if (H < 0.0)
        H += 24.0;
    if (H > 24.0)
        H -= 24.0;
    const CAA2DCoordinate horizontal = CAACoordinateTransformation::Equatorial2Horizontal(H, delta, observer.latitude);
    // The library counts azimuth westward from the south and the page eastward from the north,
    // half a turn apart: due south is 0 there and becomes 180 here.
    result.az = horizontal.X - 180.0;
    if (result.az < 0.0)
        result.az += 360.0;
    result.alt = horizontal.Y;
    result.azimuth = FixedText(result.az, 3) + " ° ";
    result.altitude = FixedText(result.alt, 3) + " ° ";
    // The apparent place is referred to the true equator and equinox of date, so it turns back to
    // the ecliptic of date with the true obliquity at that instant (TT).
    const double obliquity = CAANutation::TrueObliquityOfEcliptic(CAADynamicalTime::UTC2TT(instant.julianDayUt()));
    // The flag true makes DMSToDegrees add the parts as they stand, which suits parts that already
    // carry their sign. The first value is in hours, as the conversion expects for right
    // ascension.
    const CAA2DCoordinate ecliptic = CAACoordinateTransformation::Equatorial2Ecliptic(
        CAACoordinateTransformation::DMSToDegrees(raParts[0], raParts[1], raParts[2], true),
        CAACoordinateTransformation::DMSToDegrees(decParts[0], decParts[1], decParts[2], true), obliquity);
    result.lambda = ecliptic.X;
    result.beta = ecliptic.Y;
    result.eclipticLongitude = FixedText(result.lambda, 5);
    result.eclipticLatitude = FixedText(result.beta, 5);
    return result;
}

// Only joins finished texts and computes nothing. Azimuth and altitude get no unit here because
// the texts of ComputePlanetHorizontal already end with the degree sign.
std::vector<std::string> PlanetDataReportLines(const PlanetReportTexts& t)
{
    std::vector<std::string> lines;
    // The layout is chosen by the name's text, so the names must be spelled exactly as here; any
    // other name gets the plain layout, without a phase angle line.
    const bool inner = t.name == "Mercury" || t.name == "Venus";
    const bool ringed = t.name == "Jupiter" || t.name == "Saturn";
    lines.push_back("Planet Name : " + t.name);
    lines.push_back("");
    lines.push_back(GreenwichDateTimeLine(t.year, t.month, t.day, t.hour, t.minute, t.second));
    lines.push_back("");
    lines.push_back("Julian Day : " + t.julianDay);
    lines.push_back("");
    lines.push_back("Distance Earth to Planet = " + t.earthDistance + " au ");
    lines.push_back("Distance Sun to Planet = " + t.sunDistance + " au ");
    if (inner)
        lines.push_back("Planet Phase Angle = " + t.phaseAngle + " ° ");
    lines.push_back("Planet Magnitude = " + t.magnitude);
    lines.push_back(std::string(ringed ? "Planet Equatorial Semidiameter = " : "Planet Semidiameter = ") +
                    t.semidiameter + " '' ");
    lines.push_back("");
    lines.push_back("Planet Equatorial Coordinates at Date-Time :");
    lines.push_back("Right Ascension (alpha) : " + t.ra);
    lines.push_back("Declination (delta) : " + t.dec);
    lines.push_back("");
    lines.push_back("Ecliptic Coordinates at Date-Time :");
    lines.push_back("Ecliptic Longitude (lambda) : " + t.eclipticLongitude);
    lines.push_back("Ecliptic Latitude (beta) : " + t.eclipticLatitude);
    lines.push_back("");
    lines.push_back("Horizontal Coordinates (based on date, time and location) : ");
    lines.push_back("Observer Location : " + t.city + "     " + "Time Zone : " + t.timeZone);
    // The text NULL in a direction field means that no direction is given, and the degree sign is
    // then left out too: 40.7 with N shows as 40.7 ° N, with NULL as 40.7 alone.
    lines.push_back("Latitude : " + t.latitude + (t.northSouth != "NULL" ? " ° " + t.northSouth : "") + "    " +
                    "Longitude : " + t.longitude + (t.eastWest != "NULL" ? " ° " + t.eastWest : ""));
    lines.push_back("Azimuth Angle (Eastward from North) : " + t.azimuth);
    lines.push_back("Elevation Angle (Alt) = " + t.altitude);
    lines.push_back("");
    lines.push_back("Refer to Help Notes and Illustrations for more information.");
    lines.push_back("");
    lines.push_back(std::string(90, '='));
    return lines;
}
