/*
 * Computes the places and pixels that the Ecliptic View marks, without drawing anything.
 * ComputeEclipticViewPlaces fills one EclipticViewPlaces for a date, PlacesToEclipticChartEquinox
 * then precesses it in place, and EclipticChartX and EclipticChartY turn degrees into bitmap
 * pixels. The minor planet takes its own path, from a numerical integration through the same
 * precession to a pixel. No state is kept between calls.
 */
#include "SkyEclipticView.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "AADate.h"
#include "AADynamicalTime.h"
#include "ChartMoonPhase.h"
#include "GetLunarRaDecByJulian.h"
#include "GetPlanetRADecByJulian.h"
#include "MoonIllumination.h"
#include "SunTables.h"
#include "MathConstants.h"
#include "APC_PrecNut.h"
#include "APC_VecMat3D.h"

int EclipticChartX(double raDegrees)
{
    // Right ascension grows to the left, hence 360 - raDegrees: 180 degrees gives 0.5 * 646 + 70 =
    // 393.
    return static_cast<int>((360 - raDegrees) / 360 * 646 + 70);
}

int EclipticChartY(double decDegrees)
{
    // Declination grows upward while y grows downward: +10 degrees gives 106 - 24.09 = 81.91,
    // truncated to 81.
    return static_cast<int>(106 - 56.5 * decDegrees / 23.45);
}

// A dark part is made by a black line that closes off one side of the disc and a seed on that
// side; the disc's middle column is x + 5. A null or unlisted name, Full_Moon included, returns
// the zeroed struct, so nothing is shaded.
MoonShading EclipticMoonShading(const char* phaseName, int x, int y)
{
    MoonShading s = {};
    auto vertical = [&](int dx, int top, int bottom) { return ChartLine{x + dx, y + top, x + dx, y + bottom}; };
    auto seed = [&](int dx) {
        s.fill = true;
        s.seedX = x + dx;
        s.seedY = y + 5;
    };
    const std::string name = phaseName ? phaseName : "";
    if (name == "Waxing_Crescent") {
        // The long line right of the middle leaves a lit strip on the right; the shorter second
        // line bulges the dark edge into it.
        s.blackLines = 2;
        s.black[0] = vertical(7, -2, 12);
        s.black[1] = vertical(8, 2, 8);
        seed(2);
    } else if (name == "Waning_Crescent") {
        s.blackLines = 2;
        s.black[0] = vertical(3, -2, 12);
        s.black[1] = vertical(2, 2, 8);
        seed(7);
    } else if (name == "Waxing_Gibbous") {
        s.blackLines = 1;
        s.black[0] = vertical(3, -2, 12);
        seed(1);
        // Grey repaints the middle of the black boundary, so it has to come after the fill, which
        // would otherwise leak through the gap.
        s.greyLine = true;
        s.grey = vertical(3, 2, 8);
    } else if (name == "Waning_Gibbous") {
        s.blackLines = 1;
        s.black[0] = vertical(7, -2, 12);
        seed(8);
        s.greyLine = true;
        s.grey = vertical(7, 2, 8);
    } else if (name == "New_Moon") {
        seed(8);
    } else if (name == "First_Quarter") {
        s.blackLines = 1;
        s.black[0] = vertical(5, -2, 12);
        seed(3);
    } else if (name == "Last_Quarter") {
        s.blackLines = 1;
        s.black[0] = vertical(5, -2, 12);
        seed(7);
    }
    return s;
}

void ComputeEclipticViewPlaces(const CalendarDate& date, EclipticViewPlaces* places)
{
    places->julianDay = CAADate(date.year, date.month, date.day, true).Julian();
    const double jd = places->julianDay;
    places->sunRA = places->sunDec = 0;
    places->sunValid = SunPlaceAtZeroHours(date, &places->sunRA, &places->sunDec);

    double moonRA = 0, moonDec = 0;
    GetLunarRaDecByJulian(jd, moonRA, moonDec);
    // The lunar routine returns hours, while this struct holds degrees.
    places->moonRA = 15 * moonRA;
    places->moonDec = moonDec;

    // 0 h UT; the planets' series take dynamical time.
    const double tt = CAADynamicalTime::UTC2TT(jd);
    GetPlanetsRaDecByJulian(tt, places->planetRA, places->planetDec);
    for (Planet planet : kSkyPlanets) {
        double& ra = places->planetRA[PlanetIndex(planet)];
        if (ra < 0)
            ra += 360;
    }

    const MoonIllumination today = MoonIlluminationAt(jd);
    // 180 - phaseAngle runs from near 0 at new moon to near 180 at full moon; MoonWaxingAt tells
    // the two halves of the month apart.
    places->moonPhase = ChartMoonPhaseName(MoonWaxingAt(jd), 180 - today.phaseAngle);
}

apc::NumIntStatus MinorPlanetPlace(const apc::NumIntElements& elements, const CalendarDate& date, double* raDegrees,
                                   double* decDegrees)
{
    std::vector<apc::NumIntRow> rows;
    const apc::NumIntStatus status = apc::NumIntEphemeris(elements, date.year, date.month, date.day, 0, 1.0, rows);
    // An OK status without rows is turned into NumInt_NotFinite, so OK means that both outputs
    // were written.
    if (status != apc::NumInt_OK || rows.empty())
        return status != apc::NumInt_OK ? status : apc::NumInt_NotFinite;
    // Pi to 7 decimals, the value the charts were laid out with.
    double ra = rows[0].r_equ[apc::phi] * 180 / kPiTo7Decimals;
    if (ra < 0)
        ra += 360;
    *raDegrees = ra;
    *decDegrees = rows[0].r_equ[apc::theta] * (180 / kPi);
    return apc::NumInt_OK;
}

bool MinorPlanetOnEclipticChart(const apc::NumIntElements& elements, const CalendarDate& date, EclipticChartPlace* place)
{
    double ra = 0, dec = 0;
    if (MinorPlanetPlace(elements, date, &ra, &dec) != apc::NumInt_OK)
        return false;
    ToEclipticChartEquinox(elements.equinox, &ra, &dec);
    *place = EclipticChartPlace{ra, dec, EclipticChartX(ra), EclipticChartY(dec)};
    return true;
}

double JulianYear(double julianDay)
{
    // 2460676.5, 0 h on 1 January 2025, gives 2000 + 9131.5 / 365.25 = 2025.0007.
    return 2000.0 + (julianDay - 2451545.0) / 365.25;
}

void ToEclipticChartEquinox(double fromYear, double* raDegrees, double* decDegrees)
{
    if (!std::isfinite(fromYear) || !std::isfinite(*raDegrees) || !std::isfinite(*decDegrees))
        return;
    const double toRadians = kPi / 180.0;
    const apc::Vec3D from(apc::Polar(*raDegrees * toRadians, *decDegrees * toRadians, 1.0));
    // The matrix takes Julian centuries from J2000, so the chart's 2025.0 becomes 0.25.
    apc::Vec3D to = apc::PrecMatrix_Equ((fromYear - 2000.0) / 100.0, (kEclipticChartEquinoxYear - 2000.0) / 100.0) * from;
    double ra = to[apc::phi] / toRadians;
    if (ra < 0)
        ra += 360.0;
    // A tiny negative angle plus 360 can round to exactly 360.0, which is folded to 0 here.
    if (ra >= 360.0)
        ra -= 360.0;
    *raDegrees = ra;
    *decDegrees = to[apc::theta] / toRadians;
}

// Needs julianDay from ComputeEclipticViewPlaces. Call it once per computed set: nothing in the
// struct records the equinox, so a second call would precess the places again.
void PlacesToEclipticChartEquinox(EclipticViewPlaces* places)
{
    // The places are apparent ones of date; taken as mean places of the date's equinox, they differ
    // from those by nutation and aberration (20 arc seconds at most, a hundredth of a chart pixel).
    const double year = JulianYear(places->julianDay);
    ToEclipticChartEquinox(year, &places->sunRA, &places->sunDec);
    ToEclipticChartEquinox(year, &places->moonRA, &places->moonDec);
    for (Planet planet : kSkyPlanets)
        ToEclipticChartEquinox(year, &places->planetRA[PlanetIndex(planet)], &places->planetDec[PlanetIndex(planet)]);
}
