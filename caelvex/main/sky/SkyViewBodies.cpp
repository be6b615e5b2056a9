/*
 * Works out where the Sky View's bodies stand for one chart instant and how the Moon, Mercury and
 * Venus are to look. ComputeSkyViewBodies gets each place from the ephemeris routines, and Place
 * stores it and projects it with the chart's sidereal time. The planets come first, because the
 * outlines of Mercury and Venus compare their places with the Sun's. The minor planet's place is
 * the only state kept between calls; SkyViewMoonPictureFor is a separate table lookup by phase
 * name.
 */
#include "SkyViewBodies.h"

#include <cmath>
#include <cstring>

#include "AADynamicalTime.h"
#include "ChartMoonPhase.h"
#include "GetLunarRaDecByJulian.h"
#include "GetPlanetRADecByJulian.h"
#include "MoonIllumination.h"
#include "SkyEclipticView.h"

namespace {

// Takes right ascension in hours, so sources that give degrees are divided by 15 before the call.
void Place(const SkyViewChart& at, const SkyViewGeometry& g, double raHours, double decDegrees, SkyViewBody* body)
{
    body->raHours = raHours;
    body->decDegrees = decDegrees;
    const SkyPoint p = SkyViewProject(g, at.siderealHours, raHours, decDegrees);
    body->x = p.x;
    body->y = p.y;
}

// Sidereal time is in both angles and cancels out, leaving the difference in right ascension
// alone; declination plays no part. With the Sun at 10 h and sidereal time 4 h, sunAngle is 90; a
// planet at 10.2 h gives 93, a difference of 3, so it is far. Exactly 2 is not.
bool FarFromSun(double sunAngle, double raHours, double siderealHours)
{
    return std::fabs(sunAngle - (raHours - siderealHours) * 15) > 2;
}

// Exact equality is intended: a changed element must cause a new integration. An element field
// that affects the place has to be compared here too, or the kept place would go stale.
bool SameElements(const apc::NumIntElements& a, const apc::NumIntElements& b)
{
    return a.a == b.a && a.e == b.e && a.i == b.i && a.Omega == b.Omega && a.omega == b.omega && a.M == b.M &&
           a.year == b.year && a.month == b.month && a.day == b.day && a.equinox == b.equinox;
}

// The minor planet's place for 0 h UT of a day, integrated again only when the elements or the day
// change (the integration can take seconds, and a frame comes every 300 ms).
bool MinorPlanetPlaceKept(const apc::NumIntElements& elements, const CalendarDate& date, double* raHours,
                          double* decDegrees)
{
    struct Kept {
        bool valid = false, placed = false;
        apc::NumIntElements elements{};
        CalendarDate date;
        double ra = 0, dec = 0;
    };
    static Kept kept;
    if (!kept.valid || !SameElements(kept.elements, elements) || kept.date != date) {
        double ra = 0, dec = 0;
        // A failure is kept as well, so a set that cannot be integrated is not tried again on
        // every frame; ra and dec are then 0 and the function returns false.
        kept.placed = MinorPlanetPlace(elements, date, &ra, &dec) == apc::NumInt_OK;
        kept.ra = ra / 15;
        kept.dec = dec;
        kept.valid = true;
        kept.elements = elements;
        kept.date = date;
    }
    *raHours = kept.ra;
    *decDegrees = kept.dec;
    return kept.placed;
}

}  // namespace

SkyViewMoonPicture SkyViewMoonPictureFor(const char* phaseName)
{
    struct Entry {
        const char* name;
        bool darkFill;
        int lines;
        int c[9], h[9];
    };
    // The lines cover one side of the disc, with half-heights that shrink towards the rim.
    // First_Quarter has a light disc and dark lines from c = 0 to -6, so its left half is dark;
    // Waxing_Gibbous has a dark disc and light lines from -2 to 6. The lines count must match the
    // filled values and stay within 9.
    static const Entry kPictures[] = {
        {"New_Moon", true, 0, {}, {}},
        {"Waxing_Crescent", false, 9, {0, -1, -2, -3, -4, -5, -6, 1, 2}, {6, 6, 6, 5, 5, 4, 2, 5, 4}},
        {"First_Quarter", false, 7, {0, -1, -2, -3, -4, -5, -6}, {6, 6, 6, 5, 5, 4, 2}},
        {"Waxing_Gibbous", true, 9, {0, 1, 2, 3, 4, 5, 6, -1, -2}, {6, 6, 6, 5, 5, 4, 2, 5, 4}},
        {"Full_Moon", false, 0, {}, {}},
        {"Waning_Gibbous", true, 8, {0, -1, -2, -3, -4, -5, -6, 1}, {6, 6, 6, 5, 5, 4, 2, 4}},
        {"Last_Quarter", false, 7, {0, 1, 2, 3, 4, 5, 6}, {6, 6, 6, 5, 5, 4, 2}},
        {"Waning_Crescent", false, 9, {0, 1, 2, 3, 4, 5, 6, -1, -2}, {6, 6, 6, 5, 5, 4, 2, 5, 4}},
    };
    // Zeroed first, so a null or unlisted name returns drawn = false.
    SkyViewMoonPicture picture = {};
    for (const Entry& e : kPictures) {
        if (phaseName && std::strcmp(phaseName, e.name) == 0) {
            picture.drawn = true;
            picture.darkFill = e.darkFill;
            picture.lines = e.lines;
            for (int k = 0; k < e.lines; ++k) {
                picture.line[k].c = e.c[k];
                picture.line[k].h = e.h[k];
            }
        }
    }
    return picture;
}

void ComputeSkyViewBodies(const SkyViewChart& at, const apc::NumIntElements* minor, int minorDay,
                          SkyViewBodies* bodies)
{
    const SkyViewGeometry& g = at.geometry;
    // The instant is UT; the planets' series take dynamical time.
    const double tt = CAADynamicalTime::UTC2TT(at.instant.julianDayUt());
    double planetRA[kPlanetCount], planetDec[kPlanetCount];
    GetPlanetsRaDecByJulian(tt, planetRA, planetDec);
    for (Planet planet : kSkyPlanets) {
        const int p = PlanetIndex(planet);
        // Brings a negative right ascension into 0 to 360: -30 becomes 330, which is 22 h.
        const double ra = planetRA[p] < 0 ? planetRA[p] + 360 : planetRA[p];
        Place(at, g, ra / 15, planetDec[p], &bodies->planet[p]);
    }

    // The Sun at the whole hour of the instant.
    double sunRA = 0, sunDec = 0;
    SkyViewSunPlace(InstantAt(at.date, {at.wholeHour, 0, 0}).julianDayUt(), &sunRA, &sunDec);
    Place(at, g, sunRA, sunDec, &bodies->sun);
    // Has to be set before the two FarFromSun calls, which read it.
    bodies->sunAngle = (sunRA - at.siderealHours) * 15;
    const bool mercuryFar =
        FarFromSun(bodies->sunAngle, bodies->planet[PlanetIndex(Planet::Mercury)].raHours, at.siderealHours);
    const bool venusFar =
        FarFromSun(bodies->sunAngle, bodies->planet[PlanetIndex(Planet::Venus)].raHours, at.siderealHours);
    bodies->mercuryOutline = mercuryFar ? SkyViewOutline::Black : SkyViewOutline::SunGrey;
    // Venus gets the grey outline only when both planets are within 2 degrees of the Sun.
    bodies->venusOutline = venusFar || mercuryFar ? SkyViewOutline::Black : SkyViewOutline::SunGrey;

    double moonRA = 0, moonDec = 0;
    GetLunarRaDecByJulian(at.instant.julianDayUt(), moonRA, moonDec);
    Place(at, g, moonRA, moonDec, &bodies->moon);
    const MoonIllumination now = MoonIlluminationAt(at.instant.julianDayUt());
    bodies->moonPhase = ChartMoonPhaseName(MoonWaxingAt(at.instant.julianDayUt()), 180 - now.phaseAngle);

    // When this stays false, minor is not written, so test the flag before reading it.
    bodies->minorPlanet = false;
    if (minor) {
        double ra = 0, dec = 0;
        // minorDay replaces the chart's own day, so the kept place is reused while the time of day
        // runs on; ra comes back in hours.
        bodies->minorPlanet = MinorPlanetPlaceKept(*minor, {at.date.year, at.date.month, minorDay}, &ra, &dec);
        if (bodies->minorPlanet)
            Place(at, g, ra, dec, &bodies->minor);
    }
}
