#include "TableCommandCases.h"

#include "MinorPlanetEphemeris.h"
#include "MoonTables.h"
#include "NumInt.h"
#include "PlanetTables.h"
#include "SkyEclipticView.h"
#include "SkyViewBodies.h"
#include "SkyViewChart.h"
#include "SunTables.h"

namespace {

std::size_t g_sink = 0;

void Keep(const std::vector<std::string>& lines)
{
    g_sink += lines.size() + (lines.empty() ? 0 : lines.back().size());
}

// Greenwich, UT.
const ObserverPlace kGreenwich = ObserverAt(51.4772, 0.0, 0.0);

// (1) Ceres, osculating at 2024 Oct 17 0 h, ecliptic and equinox J2000.
const apc::NumIntElements kCeres = {2.7666200, 0.0791838, 10.58791, 80.25408, 73.28567, 145.84924,
                                    2024, 10, 17.0, 2000.0};

// Elements never integrated before in this process: a mean anomaly moved by a hair per round,
// so that a run starts at the epoch whatever the program keeps from earlier runs.
apc::NumIntElements FreshCeres(int round)
{
    apc::NumIntElements el = kCeres;
    el.M += 1e-9 * round;
    return el;
}

void SunEphemeris(int) { Keep(SunEphemerisLines({2024, 1, 1}, 40)); }
void SunRiseSet(int) { Keep(SunRiseTransitSetLines({2024, 1, 1}, 40, kGreenwich, false)); }
void SolarEclipses(int) { Keep(SolarEclipseLines(2024, 1, 12)); }
// The longest span the page accepts: every eclipse of 1900-2100 refined.
void SolarEclipses201Years(int) { Keep(SolarEclipseLines(1900, 1, 201)); }
void MoonEphemeris(int) { Keep(MoonEphemerisLines({2024, 1, 1}, 40)); }
void MoonRiseSet(int) { Keep(MoonRiseTransitSetLines({2024, 1, 1}, 40, kGreenwich)); }
void MoonDailyPhases(int) { Keep(MoonDailyPhaseLines({2024, 1, 1}, 40)); }
void MoonQuarterlyPhases(int) { Keep(MoonQuarterlyPhaseLines(2024, 1)); }
void LunarEclipses(int) { Keep(LunarEclipseLines(2024, 1, 12)); }
void LunarEclipses201Years(int) { Keep(LunarEclipseLines(1900, 1, 201)); }
void PlanetEphemeris(int) { Keep(PlanetEphemerisLines(Planet::Jupiter, {2024, 1, 1}, kPlanetEphemerisMaxRows)); }
void PlanetRiseSet(int) { Keep(PlanetRiseTransitSetLines(Planet::Jupiter, {2024, 1, 1}, kPlanetRtsMaxRows, kGreenwich)); }
void PlanetPhenomena(int)
{
    Keep(PlanetPhenomenaLines(Planet::Jupiter, PhenomenaOppositions, 2000, kPlanetPhenomenaMaxEvents));
}
void EquinoxesSolstices(int) { Keep(EquinoxSolsticeLines(1900, 200, kGreenwich)); }

void MinorEphemeris(const apc::NumIntElements& el, int year, int month, int day)
{
    std::vector<std::string> lines;
    apc::NumIntStatus status = AppendMinorPlanetEphemerisRows(el, {year, month, day}, 31, lines);
    g_sink += std::size_t(status);
    Keep(lines);
}

// A month's ephemeris of a minor planet from 1925, 100 years before its epoch: first opened, and
// then with the next day as start (the integration made for the day before is at hand).
void MinorEphemeris1925(int round) { MinorEphemeris(FreshCeres(round), 1925, 1, 1); }
void MinorEphemeris1925NextDay(int round) { MinorEphemeris(kCeres, 1925, 1, 1 + round % 28); }

void EclipticView(const apc::NumIntElements& el, int year, int month, int day)
{
    EclipticViewPlaces places;
    ComputeEclipticViewPlaces({year, month, day}, &places);
    double ra = 0, dec = 0;
    g_sink += std::size_t(MinorPlanetPlace(el, {year, month, day}, &ra, &dec));
    g_sink += std::size_t(places.sunRA + ra);
}

// The Ecliptic View's places with a minor planet dated 1925: first shown, and stepped a day on.
void EclipticView1925(int round) { EclipticView(FreshCeres(round), 1925, 1, 1); }
void EclipticView1925NextDay(int round) { EclipticView(kCeres, 1925, 1, 1 + round % 28); }

// The computations of one Sky View frame (as bench_sky_view.cpp's BM_SkyViewFrame): the star
// chart's rows projected, the ecliptic turned and the bodies placed, the minute moving on.
void SkyViewFrame(int round)
{
    const SkyViewGeometry g = SkyViewGeometryFor(1100, 900);
    const SkyViewChart at = SkyViewChartFor({2026, 7, 4}, {21, round % 60, 0}, g);
    for (int group = 0; group < 64; ++group)
        for (int segment = 1; segment <= 20; ++segment)
            g_sink += std::size_t(SkyViewRow(g, at.siderealHours, group, segment).drawn);
    g_sink += SkyViewEclipticPoints(g, at.siderealHours, at.date.year, at.wholeHour).size();
    SkyViewBodies bodies;
    ComputeSkyViewBodies(at, nullptr, at.date.day, &bodies);
    g_sink += std::size_t(bodies.sunAngle);
}

} // namespace

const std::vector<TableCommandCase>& TableCommandCases()
{
    static const std::vector<TableCommandCase> cases = {
        {"sun_ephemeris_40_days", SunEphemeris},
        {"sun_rise_set_40_days", SunRiseSet},
        {"solar_eclipses_12_years", SolarEclipses},
        {"solar_eclipses_201_years", SolarEclipses201Years},
        {"moon_ephemeris_40_days", MoonEphemeris},
        {"moon_rise_set_40_days", MoonRiseSet},
        {"moon_daily_phases_40_days", MoonDailyPhases},
        {"moon_quarterly_phases", MoonQuarterlyPhases},
        {"lunar_eclipses_12_years", LunarEclipses},
        {"lunar_eclipses_201_years", LunarEclipses201Years},
        {"planet_ephemeris_40_days", PlanetEphemeris},
        {"planet_rise_set_40_days", PlanetRiseSet},
        {"planet_phenomena_12_events", PlanetPhenomena},
        {"equinoxes_solstices_1900_2100", EquinoxesSolstices},
        {"minor_ephemeris_1925_first", MinorEphemeris1925},
        {"minor_ephemeris_1925_next_day", MinorEphemeris1925NextDay},
        {"ecliptic_view_1925_first", EclipticView1925},
        {"ecliptic_view_1925_next_day", EclipticView1925NextDay},
        {"sky_view_frame", SkyViewFrame},
    };
    return cases;
}

std::size_t TableCommandSink() { return g_sink; }
