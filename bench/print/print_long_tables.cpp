// Prints the longest eclipse and season tables, 1900-2100, as the program lists them: the solar
// eclipses, the lunar eclipses and the equinoxes and solstices (UT). A change meant to make them
// faster without changing them is checked by comparing this text before and after it.
// With --instants it prints instead the instants behind the tables in UT (Julian days to 1e-10
// day), to see how far a change moves them below the printed minute. With --yearly it prints the
// other tables of the three Tables windows, each at its largest row count from January 1 of every
// year 1900-2100 (the phenomena from every year's start, every planet and kind). A further
// --full evaluates the full VSOP87 series in place of the fitted ones, to compare the two.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "AAEclipses.h"
#include "AADynamicalTime.h"
#include "AAEquinoxesAndSolstices.h"
#include "MoonTables.h"
#include "PlanetTables.h"
#include "SunTables.h"
#include "VSOP87Fitted.h"

namespace {

void Print(const std::vector<std::string>& lines)
{
    for (const std::string& line : lines)
        std::printf("%s\n", line.c_str());
}

// A UT instant, or 0 for a phase that does not occur.
double Ut(double jde) { return jde == 0 ? 0 : CAADynamicalTime::TT2UTC(jde); }

void PrintInstants()
{
    // Lunations of 1900-2100 (k = 0: the New Moon of 2000 January 6).
    for (long k = -1237; k <= 1251; ++k) {
        const CAASolarEclipseDetails solar = CAAEclipses::CalculateSolar(static_cast<double>(k));
        if (solar.Flags != 0)
            std::printf("solar %ld %u %.10f\n", k, solar.Flags, Ut(CAAEclipses::SolarGreatestEclipse(solar)));
        const CAALunarEclipseDetails lunar = CAAEclipses::CalculateLunar(k + 0.5);
        if (lunar.bEclipse) {
            const CAALunarEclipseInstants i = CAAEclipses::LunarInstants(lunar);
            std::printf("lunar %ld %.6f %.10f %.10f %.10f %.10f %.10f\n", k, lunar.UmbralMagnitude, Ut(i.Middle),
                        Ut(i.UmbraFirst), Ut(i.TotalBegin), Ut(i.TotalEnd), Ut(i.UmbraLast));
        }
    }
    using E = CAAEquinoxesAndSolstices;
    for (long y = 1900; y <= 2100; ++y)
        for (int s = 0; s < 4; ++s)
            std::printf("season %ld %d %.10f\n", y, s, Ut(E::Instant(y, static_cast<E::Season>(s), false)));
}

void PrintYearlyTables()
{
    const ObserverPlace greenwich = ObserverAt(51.4772, 0.0, 0.0);
    for (int year = 1900; year <= 2100; ++year) {
        std::printf("== %d\n", year);
        Print(SunEphemerisLines({year, 1, 1}, 40));
        Print(SunRiseTransitSetLines({year, 1, 1}, 40, greenwich, false));
        Print(MoonEphemerisLines({year, 1, 1}, 40));
        Print(MoonRiseTransitSetLines({year, 1, 1}, 40, greenwich));
        Print(MoonDailyPhaseLines({year, 1, 1}, 40));
        Print(MoonQuarterlyPhaseLines(year, 1));
        for (Planet planet : kSkyPlanets) {
            Print(PlanetEphemerisLines(planet, {year, 1, 1}, kPlanetEphemerisMaxRows));
            Print(PlanetRiseTransitSetLines(planet, {year, 1, 1}, kPlanetRtsMaxRows, greenwich));
            for (PhenomenaKind kind : {PhenomenaConjunctions, PhenomenaElongations, PhenomenaOppositions,
                                       PhenomenaStations})
                Print(PlanetPhenomenaLines(planet, kind, year, kPlanetPhenomenaMaxEvents));
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    bool instants = false, yearly = false;
    for (int i = 1; i < argc; ++i) {
        instants = instants || std::strcmp(argv[i], "--instants") == 0;
        yearly = yearly || std::strcmp(argv[i], "--yearly") == 0;
        if (std::strcmp(argv[i], "--full") == 0)
            VSOP87UseFullSeries(true);
    }
    if (instants) {
        PrintInstants();
        return 0;
    }
    if (yearly) {
        PrintYearlyTables();
        return 0;
    }
    Print(SolarEclipseLines(1900, 1, 201));
    Print(LunarEclipseLines(1900, 1, 201));
    Print(EquinoxSolsticeLines(1900, 200, ObserverAt(51.4772, 0.0, 0.0)));
    return 0;
}
