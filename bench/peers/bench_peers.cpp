// The project beside two general astronomy libraries, in one process: Swiss Ephemeris with its own
// files (Debian libswe-dev, swe-basic-data) and libnova (libnova-dev). Each case runs the project's
// work and each peer's for the same instants, one after the other, in 5 rounds; the table gives the
// median time of one call and project / peer (below 1: the project is faster). Times are the
// process's processor time (user and system), so that other work on a shared machine counts less.
//
// Places: apparent right ascension and declination of date. Planets twice: with the fitted
// series' interval at hand (instants within one day) and at the first place of a new interval
// (instants 1000.37 days apart); the Moon at instants 1000.37 days apart and on consecutive days
// (0 h UT of each, as the tables ask for it). Mean sidereal time at Greenwich, at 0 h UT of
// consecutive days. Rising and setting: one day's rise, transit and set at Greenwich,
// by the textbook's method from three daily places, and as the tables find every event of a local
// date on the body's true place (one date at a time, and a date of a 40-date table).
// Eclipse search: every solar (lunar) eclipse from 1900 to 2100; and the eclipse tables of
// 1900-2100 as the program makes them (the table functions the Tables windows call: greatest
// eclipse, the middle and umbral contacts from the full positions, the lines written) beside
// the peer's search of the same eclipses with their instants (Swiss Ephemeris gives the maximum
// and the contacts with each eclipse it finds).
//
// Built only when the peers are installed (`make bench` installs them); never part of the programs
// or the tests.
#include "AADate.h"
#include "AADynamicalTime.h"
#include "AAEclipses.h"
#include "AAMoon.h"
#include "AARiseTransitSet.h"
#include "GetLunarRaDecByJulian.h"
#include "GetPlanetRADecByJulian.h"
#include "GetSolarRaDecByJulian.h"
#include "AASidereal.h"
#include "LocalDateEvents.h"
#include "MoonTables.h"
#include "SunTables.h"

extern "C" {
#include <libnova/libnova.h>
}
#include <swephexp.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

const char* const kSwissFiles = "/usr/share/libswe/ephe";
const double kLatitude = 51.4772, kLongitude = 0.0;
const ObserverPlace kObserver = ObserverAt(kLatitude, kLongitude, 0.0);
const int kRounds = 5;

double g_sink = 0;

double ProcessorMicroseconds()
{
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e6 + t.tv_nsec * 1e-3;
}

// Median over the rounds of the time of one call (microseconds) of each of `work`'s functions; each
// round runs them one after the other on the same `calls` arguments.
std::vector<double> MedianMicroseconds(const std::vector<std::function<void(int)>>& work, int calls)
{
    std::vector<std::vector<double>> times(work.size());
    for (int round = 0; round < kRounds; ++round) {
        for (size_t w = 0; w < work.size(); ++w) {
            const double start = ProcessorMicroseconds();
            for (int i = 0; i < calls; ++i)
                work[w](i);
            times[w].push_back((ProcessorMicroseconds() - start) / calls);
        }
    }
    std::vector<double> medians;
    for (std::vector<double>& t : times) {
        std::sort(t.begin(), t.end());
        medians.push_back(t[t.size() / 2]);
    }
    return medians;
}

void Row(const char* what, const std::vector<std::function<void(int)>>& work, int calls)
{
    const std::vector<double> us = MedianMicroseconds(work, calls);
    std::printf("%-34s %11.3f %11.3f %11.3f %9.3f", what, us[0], us[1], work.size() > 2 ? us[2] : NAN, us[0] / us[1]);
    if (work.size() > 2)
        std::printf(" %9.3f", us[0] / us[2]);
    std::printf("\n");
}

void SwissPlace(int body, double jdTT)
{
    double xx[6];
    char error[256];
    swe_calc(jdTT, body, SEFLG_SWIEPH | SEFLG_EQUATORIAL, xx, error);
    g_sink += xx[0] + xx[1];
}

void NovaPlace(void (*place)(double, ln_equ_posn*), double jd)
{
    ln_equ_posn p;
    place(jd, &p);
    g_sink += p.ra + p.dec;
}

struct PlanetCase {
    const char* name;
    Planet project;
    int swiss;
    void (*nova)(double, ln_equ_posn*);
};

const PlanetCase kPlanets[] = {
    {"Mercury", Planet::Mercury, SE_MERCURY, ln_get_mercury_equ_coords},
    {"Venus", Planet::Venus, SE_VENUS, ln_get_venus_equ_coords},
    {"Mars", Planet::Mars, SE_MARS, ln_get_mars_equ_coords},
    {"Jupiter", Planet::Jupiter, SE_JUPITER, ln_get_jupiter_equ_coords},
    {"Saturn", Planet::Saturn, SE_SATURN, ln_get_saturn_equ_coords},
    {"Uranus", Planet::Uranus, SE_URANUS, ln_get_uranus_equ_coords},
    {"Neptune", Planet::Neptune, SE_NEPTUNE, ln_get_neptune_equ_coords},
};

// Instants within one day (warm), or 1000.37 days apart over 1900-2100 (a new interval each).
double Instant(int i, bool newInterval)
{
    return newInterval ? 2415020.5 + std::fmod(i * 1000.37, 73000.0) : 2460676.5 + (i % 997) * 0.001;
}

void Places(bool newInterval)
{
    const int calls = newInterval ? 60 : 2000;
    char label[64];
    for (const PlanetCase& p : kPlanets) {
        std::snprintf(label, sizeof label, "%s place%s", p.name, newInterval ? ", new interval" : "");
        Row(label,
            {[&](int i) {
                 double ra, dec;
                 GetPlanetRaDecByJulian(Instant(i, newInterval), p.project, ra, dec);
                 g_sink += ra + dec;
             },
             [&](int i) { SwissPlace(p.swiss, Instant(i, newInterval)); },
             [&](int i) { NovaPlace(p.nova, Instant(i, newInterval)); }},
            calls);
    }
    Row(newInterval ? "Sun place, new interval" : "Sun place",
        {[&](int i) {
             double ra, dec, lambda, beta, epsilon;
             GetSolarRaDecByJulian(Instant(i, newInterval), true, ra, dec, lambda, beta, epsilon);
             g_sink += ra + dec;
         },
         [&](int i) { SwissPlace(SE_SUN, Instant(i, newInterval)); },
         [&](int i) { NovaPlace(ln_get_solar_equ_coords, Instant(i, newInterval)); }},
        calls);
}

// 0 h UT of consecutive days from 2025 January 1.
double Day(int i)
{
    return 2460676.5 + i;
}

void MoonPlace()
{
    Row("Moon place",
        {[](int i) {
             double ra, dec;
             GetLunarRaDecByJulian(Instant(i, true), ra, dec);
             g_sink += ra + dec;
         },
         [](int i) { SwissPlace(SE_MOON, Instant(i, true)); },
         [](int i) { NovaPlace(ln_get_lunar_equ_coords, Instant(i, true)); }},
        500);
    Row("Moon place, consecutive days",
        {[](int i) {
             double ra, dec;
             GetLunarRaDecByJulian(Day(i), ra, dec);
             g_sink += ra + dec;
         },
         [](int i) { SwissPlace(SE_MOON, Day(i)); },
         [](int i) { NovaPlace(ln_get_lunar_equ_coords, Day(i)); }},
        2000);
}

// Swiss Ephemeris's sidereal time without the nutation (the equation of the equinoxes) is its mean
// sidereal time.
void SiderealTime()
{
    Row("Mean sidereal time",
        {[](int i) { g_sink += CAASidereal::MeanGreenwichSiderealTime(Day(i)); },
         [](int i) { g_sink += swe_sidtime0(Day(i), 23.44, 0.0); },
         [](int i) { g_sink += ln_get_mean_sidereal_time(Day(i)); }},
        100000);
}

// The project's rising and setting of a day by the textbook's method: the place at 0 h UT of the
// day before, the day and the day after, then the interpolated solution.
template <typename Place>
void ProjectRiseSet(double jd, Place place, double h0)
{
    double a1, d1, a2, d2, a3, d3;
    place(jd - 1, a1, d1);
    place(jd, a2, d2);
    place(jd + 1, a3, d3);
    double rise, transit, set;
    bool riseValid, transitValid, setValid;
    CAARiseTransitSet::Calculate(jd, a1, d1, a2, d2, a3, d3, LongitudeWest(kObserver), kLatitude, h0, rise, transit, set,
                                 riseValid, transitValid, setValid);
    g_sink += rise + transit + set;
}

void SwissRiseSet(double jd, int body)
{
    double where[3] = {kLongitude, kLatitude, 0}, t;
    char error[256];
    for (int event : {SE_CALC_RISE, SE_CALC_MTRANSIT, SE_CALC_SET}) {
        swe_rise_trans(jd, body, nullptr, SEFLG_SWIEPH, event, where, 0, 0, &t, error);
        g_sink += t;
    }
}

void RiseSet()
{
    ln_lnlat_posn observer = {kLongitude, kLatitude};
    const auto day = Day;
    auto sun = [](double jd, double& ra, double& dec) {
        double lambda, beta, epsilon;
        GetSolarRaDecByJulian(jd, true, ra, dec, lambda, beta, epsilon);
        ra /= 15;
    };
    auto moon = [](double jd, double& ra, double& dec) {
        GetLunarRaDecByJulian(jd, ra, dec);
        ra /= 15;
    };
    Row("Sun rise/transit/set, a day",
        {[&](int i) { ProjectRiseSet(day(i), sun, -0.8333); }, [&](int i) { SwissRiseSet(day(i), SE_SUN); },
         [&](int i) {
             ln_rst_time rst;
             ln_get_solar_rst(day(i), &observer, &rst);
             g_sink += rst.rise;
         }},
        200);
    Row("Moon rise/transit/set, a day",
        {[&](int i) { ProjectRiseSet(day(i), moon, 0.125); }, [&](int i) { SwissRiseSet(day(i), SE_MOON); },
         [&](int i) {
             ln_rst_time rst;
             ln_get_lunar_rst(day(i), &observer, &rst);
             g_sink += rst.rise;
         }},
        200);

    // The tables' method: every event of the local date (UT) from the body's place at each trial
    // instant, the Moon's standard altitude from its parallax then; one date, and the dates of a
    // 40-date table (a call is one date of it).
    const PlaceAtInstant sunAt = [](double jd) {
        double ra, dec, lambda, beta, epsilon;
        GetSolarRaDecByJulian(jd, true, ra, dec, lambda, beta, epsilon);
        return BodyPlace{ra, dec, -0.8333};
    };
    const PlaceAtInstant moonAt = [](double jd) {
        BodyPlace place{0, 0, 0};
        GetLunarRaDecByJulian(jd, place.raHours, place.decDegrees);
        place.standardAltitude =
            0.7275 * CAAMoon::RadiusVectorToHorizontalParallax(CAAMoon::RadiusVector(CAADynamicalTime::UTC2TT(jd))) -
            0.5667;
        return place;
    };
    auto byDate = [](const PlaceAtInstant& placeAt, double step, double jd, int dates) {
        long y = 0, m = 0, d = 0, hour = 0, minute = 0;
        double second = 0;
        CAADate(jd + 0.5, true).Get(y, m, d, hour, minute, second);
        for (const LocalDateRow& row : EventsByLocalDate({static_cast<int>(y), static_cast<int>(m), static_cast<int>(d)},
                                                         dates, 0.0, kObserver, placeAt, step))
            g_sink += row.events.rises.size() + row.events.sets.size() + row.events.transits.size();
    };
    Row("Sun, every event of a date",
        {[&](int i) { byDate(sunAt, kSunPlaceStep, day(i), 1); }, [&](int i) { SwissRiseSet(day(i), SE_SUN); },
         [&](int i) {
             ln_rst_time rst;
             ln_get_solar_rst(day(i), &observer, &rst);
             g_sink += rst.rise;
         }},
        200);
    Row("Moon, every event of a date",
        {[&](int i) { byDate(moonAt, kMoonPlaceStep, day(i), 1); }, [&](int i) { SwissRiseSet(day(i), SE_MOON); },
         [&](int i) {
             ln_rst_time rst;
             ln_get_lunar_rst(day(i), &observer, &rst);
             g_sink += rst.rise;
         }},
        200);
    // A call of the project is a 40-date table divided by 40.
    Row("Sun, a date of a 40-date table",
        {[&](int i) {
             if (i % 40 == 0)
                 byDate(sunAt, kSunPlaceStep, day(i), 40);
         },
         [&](int i) { SwissRiseSet(day(i), SE_SUN); }},
        200);
    Row("Moon, a date of a 40-date table",
        {[&](int i) {
             if (i % 40 == 0)
                 byDate(moonAt, kMoonPlaceStep, day(i), 40);
         },
         [&](int i) { SwissRiseSet(day(i), SE_MOON); }},
        200);
}

// Every eclipse from 1900 to 2100: the project by lunation, Swiss Ephemeris from one eclipse to the
// next. The counts are printed to show both found the same eclipses.
void Eclipses()
{
    const double from = 2415020.5, to = 2488069.5;
    int projectSolar = 0, swissSolar = 0, projectLunar = 0, swissLunar = 0;
    char error[256];
    double t[10];
    const std::vector<double> us = MedianMicroseconds(
        {[&](int) {
             projectSolar = 0;
             for (long k = -1237; k <= 1251; ++k) {
                 const CAASolarEclipseDetails e = CAAEclipses::CalculateSolar(static_cast<double>(k));
                 projectSolar += e.Flags != 0 && e.TimeOfMaximumEclipse >= from && e.TimeOfMaximumEclipse < to;
             }
         },
         [&](int) {
             swissSolar = 0;
             for (double jd = from; swe_sol_eclipse_when_glob(jd, SEFLG_SWIEPH, 0, t, 0, error) > 0 && t[0] < to;
                  jd = t[0] + 20)
                 ++swissSolar;
         },
         [&](int) {
             projectLunar = 0;
             for (long k = -1237; k <= 1251; ++k) {
                 const CAALunarEclipseDetails e = CAAEclipses::CalculateLunar(k + 0.5);
                 projectLunar += e.bEclipse && e.TimeOfMaximumEclipse >= from && e.TimeOfMaximumEclipse < to;
             }
         },
         [&](int) {
             swissLunar = 0;
             for (double jd = from; swe_lun_eclipse_when(jd, SEFLG_SWIEPH, 0, t, 0, error) > 0 && t[0] < to;
                  jd = t[0] + 20)
                 ++swissLunar;
         }},
        1);
    std::printf("%-34s %11.0f %11.0f %11s %9.3f   (%d and %d eclipses)\n", "Solar eclipses 1900-2100", us[0], us[1],
                "-", us[0] / us[1], projectSolar, swissSolar);
    std::printf("%-34s %11.0f %11.0f %11s %9.3f   (%d and %d eclipses)\n", "Lunar eclipses 1900-2100", us[2], us[3],
                "-", us[2] / us[3], projectLunar, swissLunar);

    // The tables: the peer's times are its searches above, which give every eclipse's maximum
    // (and a lunar eclipse's contacts) as the tables show them.
    std::size_t solarLines = 0, lunarLines = 0;
    const std::vector<double> tables = MedianMicroseconds(
        {[&](int) { solarLines = SolarEclipseLines(1900, 1, 201).size(); },
         [&](int) { lunarLines = LunarEclipseLines(1900, 1, 201).size(); }},
        1);
    std::printf("%-34s %11.0f %11.0f %11s %9.3f   (%zu lines)\n", "Solar eclipse table 1900-2100", tables[0], us[1],
                "-", tables[0] / us[1], solarLines);
    std::printf("%-34s %11.0f %11.0f %11s %9.3f   (%zu lines)\n", "Lunar eclipse table 1900-2100", tables[1], us[3],
                "-", tables[1] / us[3], lunarLines);
}

} // namespace

int main()
{
    swe_set_ephe_path(const_cast<char*>(kSwissFiles));
    std::printf("Median of %d rounds, microseconds per call; ratio = project / peer\n", kRounds);
    std::printf("%-34s %11s %11s %11s %9s %9s\n", "", "project", "Swiss Eph.", "libnova", "/Swiss", "/libnova");
    Places(false);
    Places(true);
    MoonPlace();
    SiderealTime();
    RiseSet();
    Eclipses();
    swe_close();
    return g_sink == 12345.678 ? 1 : 0;
}
