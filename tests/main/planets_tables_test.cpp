// Lines of the planet ephemeris, phenomena, rising/transit/setting and equinox tables.
#include "PlanetTables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "AAElliptical.h"
#include "DateRules.h"
#include "EventClock.h"
#include "PlanetPages.h"
#include "TableLayout.h"

namespace {

const std::string kDeg = "°";

std::size_t RowCount(const TableLines& lines, std::size_t headerLines)
{
    return (lines.size() - headerLines) / 2;
}

// The planet choice lists: Mercury to Neptune without the Earth, position k the planet
// kSkyPlanets[k]; a position outside the list (a combo box without a selection) chooses nothing.
TEST(PlanetsTables, ChoiceListPositionsAreThePlanetsWithoutTheEarth)
{
    EXPECT_EQ(PlanetOfChoice(0), Planet::Mercury);
    EXPECT_STREQ(PlanetName(PlanetOfChoice(0)), "Mercury");
    EXPECT_STREQ(PlanetName(PlanetOfChoice(2)), "Mars");  // no Earth in the list
    EXPECT_STREQ(PlanetName(PlanetOfChoice(6)), "Neptune");
    for (int position = 0; position < kSkyPlanetCount; ++position)
        EXPECT_NE(PlanetName(PlanetOfChoice(position)), nullptr) << position;
    for (int position : {-1, kSkyPlanetCount})
        EXPECT_TRUE(PlanetEphemerisLines(PlanetOfChoice(position), {2024, 1, 1}, 5).empty()) << position;
    EXPECT_EQ(PlanetName(Planet::Earth), nullptr);
}

TEST(PlanetsEphemeris, FieldTexts)
{
    struct Case {
        double dec;
        const char* text;
    };
    const Case decs[] = {
        {-(30.0 / 60.0 + 5.0 / 3600.0), "- 00 °  30 '  05 ''  "},
        {5.0 + 7.0 / 60.0, "+ 05 °  07 '  00 ''  "},
        {-12.5, "- 12 °  30 '  00 ''  "},
    };
    for (const Case& c : decs)
        EXPECT_EQ(EphemerisDeclinationText(c.dec), c.text) << c.dec;
    // 23 h 59 m 59.7 s: the seconds round up and carry through to 0 h.
    EXPECT_EQ(EphemerisRightAscensionText((23.0 + 59.0 / 60.0 + 59.7 / 3600.0) * 15.0), "00 h  00 m  00 s  ");
    EXPECT_EQ(EphemerisRightAscensionText(2.5 * 15.0), "02 h  30 m  00 s  ");
}

TEST(PlanetsEphemeris, HeadingAndRowLimit)
{
    const TableLines lines = PlanetEphemerisLines(Planet::Jupiter, {2024, 3, 7}, 45);
    ASSERT_EQ(lines.size(), 4u + 80u);
    EXPECT_EQ(lines[0], "Planet Ephemeris   (Apparent geocentric coordinates for 0 hours UT, true equator and equinox of date)   "
              "Planet Name :  Jupiter");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "Date (yyyy/mm/dd)\tRight Ascension\tDeclination\tDistance (Sun)\tDistance (Earth)");
    EXPECT_EQ(lines[3], std::string(96, '='));
    EXPECT_EQ(lines[4].substr(0, 12), " 2024/03/07\t");
    EXPECT_EQ(lines[5], "");
    EXPECT_EQ(lines[4 + 2 * 39].substr(0, 12), " 2024/04/15\t"); // start + 39 days
    EXPECT_TRUE(PlanetEphemerisLines(Planet::Earth, {2024, 1, 1}, 5).empty());
    EXPECT_EQ(PlanetEphemerisLines(Planet::Mercury, {2024, 1, 1}, 0).size(), 4u);
    EXPECT_EQ(PlanetEphemerisLines(Planet::Mercury, {2024, 1, 1}, -3).size(), 4u);
}

// A row agrees with the textbook-chain apparent place of the platform layer to the second.
TEST(PlanetsEphemeris, RowMatchesIndependentPlace)
{
    const TableLines lines = PlanetEphemerisLines(Planet::Venus, {1992, 12, 20}, 1);
    ASSERT_EQ(RowCount(lines, 4), 1u);
    const CAAEllipticalPlanetaryDetails venus = CAAElliptical::Calculate(2448976.5, 2, true);
    const std::string expectedRa = EphemerisRightAscensionText(venus.ApparentGeocentricRA * 15.0);
    const std::string row = lines[4];
    // " 1992/12/20\t21 h  04 m  4x s  \t- 18 °  53 '  xx ''  \t0.72 au\t0.91 au"
    EXPECT_EQ(row.substr(0, 12), " 1992/12/20\t");
    EXPECT_EQ(row.substr(12, 12), expectedRa.substr(0, 12)); // hours and minutes
    EXPECT_NE(row.find("\t- 18 " + kDeg + "  53 '  "), std::string::npos) << row;
    EXPECT_NE(row.find("\t0.72 au\t0.91 au"), std::string::npos) << row;
}

// 31 April: labelled 04/31, computed for 1 May; the next row is labelled 05/01 and is 2 May.
TEST(PlanetsEphemeris, ImpossibleDayRunsOnLinearly)
{
    const TableLines april = PlanetEphemerisLines(Planet::Mars, {2024, 4, 31}, 2);
    const TableLines may = PlanetEphemerisLines(Planet::Mars, {2024, 5, 1}, 2);
    EXPECT_EQ(april[4].substr(0, 11), " 2024/04/31");
    EXPECT_EQ(april[6].substr(0, 11), " 2024/05/01");
    EXPECT_EQ(april[4].substr(11), may[4].substr(11));
    EXPECT_EQ(april[6].substr(11), may[6].substr(11));
    const TableLines dayZero = PlanetEphemerisLines(Planet::Mars, {2024, 5, 0}, 2);
    EXPECT_EQ(dayZero[4].substr(0, 11), " 2024/05/00");
    EXPECT_EQ(dayZero[6].substr(0, 11), " 2024/05/01");
    EXPECT_EQ(dayZero[4].substr(11), PlanetEphemerisLines(Planet::Mars, {2024, 4, 30}, 1)[4].substr(11));
}

TEST(PlanetsPhenomena, HeadersByKind)
{
    const TableLines venusConj = PlanetPhenomenaLines(Planet::Venus, PhenomenaConjunctions, 2020, 1);
    EXPECT_EQ(venusConj[0], "Planetary Phenomena   (UT)   Planet Name: Venus");
    EXPECT_EQ(venusConj[1], "");
    EXPECT_EQ(venusConj[2], "    Superior Conjunction  (yyyy/mm/dd)\tInferior Conjunction  (yyyy/mm/dd)");
    EXPECT_EQ(venusConj[3], std::string(116, '='));
    const TableLines venusElong = PlanetPhenomenaLines(Planet::Venus, PhenomenaElongations, 2020, 1);
    EXPECT_EQ(venusElong[0], "    Eastern Elongation  (yyyy/mm/dd)\tWestern Elongation  (yyyy/mm/dd)");
    const TableLines marsOpp = PlanetPhenomenaLines(Planet::Mars, PhenomenaOppositions, 2020, 0);
    ASSERT_EQ(marsOpp.size(), 4u);
    EXPECT_EQ(marsOpp[2], "    Conjunction  (yyyy/mm/dd)\tOpposition  (yyyy/mm/dd)");
    const TableLines jupiterStations = PlanetPhenomenaLines(Planet::Jupiter, PhenomenaStations, 2020, 0);
    EXPECT_EQ(jupiterStations[2], "    Station 1 Date  (yyyy/mm/dd)\tStation 2 Date  (yyyy/mm/dd)");
}

// Published dates: Mars opposition 2020 October 13, 2022 December 8; Venus inferior
// conjunction 2020 June 3, 2022 January 9.
TEST(PlanetsPhenomena, KnownEvents)
{
    const TableLines mars = PlanetPhenomenaLines(Planet::Mars, PhenomenaOppositions, 2020, 2);
    ASSERT_EQ(mars.size(), 4u + 4u);
    EXPECT_EQ(mars[4].substr(0, 10), std::string(10, ' '));
    EXPECT_EQ(mars[4].substr(20), "\t2020/10/13");
    EXPECT_EQ(mars[6].substr(20), "\t2022/12/08");
    const TableLines venus = PlanetPhenomenaLines(Planet::Venus, PhenomenaConjunctions, 2020, 2);
    EXPECT_EQ(venus[4].substr(20), "\t2020/06/03");
    EXPECT_EQ(venus[6].substr(20), "\t2022/01/09");
    // More than 12 events are cut to 12.
    EXPECT_EQ(PlanetPhenomenaLines(Planet::Mercury, PhenomenaConjunctions, 2000, 20).size(), 4u + 24u);
}

// A row's two dates as day numbers: the first column's and the second's ("          yyyy/mm/dd\tyyyy/mm/dd").
struct PhenomenaRowDays {
    long first, second;
};

// Days from 1970-01-01 of a Gregorian date (the proleptic calendar's day count, worked from the
// date alone).
long DayNumber(long y, long m, long d)
{
    y -= m <= 2 ? 1 : 0;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

long DayOfText(const std::string& date)
{
    return DayNumber(std::stol(date.substr(0, 4)), std::stol(date.substr(5, 2)), std::stol(date.substr(8, 2)));
}

std::vector<PhenomenaRowDays> PhenomenaRows(const TableLines& lines)
{
    std::vector<PhenomenaRowDays> rows;
    for (std::size_t k = 4; k < lines.size() && lines[k] != kTablesEndLine; k += 2) {
        const std::string& row = lines[k];
        rows.push_back({DayOfText(row.substr(10, 10)), DayOfText(row.substr(row.size() - 10))});
    }
    return rows;
}

// Mean synodic periods in days, 1 / |1/P - 1/P_Earth|, from the sidereal periods of the NASA
// Planetary Fact Sheet (Mercury 87.969 d, Venus 224.701, Earth 365.256, Mars 686.980, Jupiter
// 4332.589, Saturn 10759.22, Uranus 30685.4, Neptune 60189).
double SynodicPeriod(double siderealDays)
{
    return 1.0 / std::fabs(1.0 / siderealDays - 1.0 / 365.256);
}

// Each row pairs its key event (the second column: the opposition, or for Mercury and Venus the
// inferior conjunction) with the conjunction of its own synodic cycle. The planet passes the
// conjunction with the Sun once between two oppositions (once a synodic period, the Earth
// overtaking it), and the key event of a cycle comes after the conjunction that opens it, within
// one synodic period. So, for every start year 1900-2099 and every planet of the tables: each
// row's conjunction lies after the previous row's key event and before its own, less than a
// synodic period before it; no conjunction is in two rows. The conjunction of the cycle nearest the
// search year paired twelve of the 1,000 opposition tables of Mars to Neptune (Mars from 1914,
// 1946, 1993, 2040, 2072, Jupiter from 1919, ...) with the conjunction after the opposition, which
// the next row listed again.
TEST(PlanetsPhenomena, EachKeyEventWithTheConjunctionOfItsOwnCycleEveryStartYear)
{
    struct Case {
        Planet planet;
        PhenomenaKind kind;
        double siderealDays;
    };
    const Case cases[] = {
        {Planet::Mercury, PhenomenaConjunctions, 87.969}, {Planet::Venus, PhenomenaConjunctions, 224.701},
        {Planet::Mars, PhenomenaOppositions, 686.980},    {Planet::Jupiter, PhenomenaOppositions, 4332.589},
        {Planet::Saturn, PhenomenaOppositions, 10759.22}, {Planet::Uranus, PhenomenaOppositions, 30685.4},
        {Planet::Neptune, PhenomenaOppositions, 60189.0},
    };
    for (const Case& c : cases) {
        const double synodic = SynodicPeriod(c.siderealDays);
        int faults = 0;
        for (int start = 1900; start <= 2099 && faults < 5; ++start) {
            const std::vector<PhenomenaRowDays> rows =
                PhenomenaRows(PlanetPhenomenaLines(c.planet, c.kind, start, kPlanetPhenomenaMaxEvents));
            ASSERT_FALSE(rows.empty()) << PlanetName(c.planet) << " from " << start;
            for (std::size_t k = 0; k < rows.size(); ++k) {
                const bool ownCycle = rows[k].first < rows[k].second && rows[k].second - rows[k].first < synodic &&
                                      (k == 0 || rows[k].first > rows[k - 1].second);
                EXPECT_TRUE(ownCycle) << PlanetName(c.planet) << " from " << start << ", row " << k + 1;
                faults += ownCycle ? 0 : 1;
            }
        }
    }
}

// The table reported for Mars from 2040: "2040/12/17 | 2040/01/02" then "2040/12/17 | 2042/02/06".
// The oppositions are the published ones (2040 January 2, 2042 February 6); the conjunction of the
// first one's cycle, 2038 November 1, is a regression pin of the textbook's cycle formula (it lies
// between the oppositions of 2037 November and 2040 January, as the test above requires).
TEST(PlanetsPhenomena, MarsFrom2040ListsEachConjunctionOnce)
{
    const TableLines mars = PlanetPhenomenaLines(Planet::Mars, PhenomenaOppositions, 2040, 2);
    ASSERT_EQ(mars.size(), 4u + 4u);
    EXPECT_EQ(mars[4], std::string(10, ' ') + "2038/11/01\t2040/01/02");
    EXPECT_EQ(mars[6], std::string(10, ' ') + "2040/12/17\t2042/02/06");
}

TEST(PlanetsPhenomena, SearchStopsAt2100)
{
    const TableLines jupiter = PlanetPhenomenaLines(Planet::Jupiter, PhenomenaOppositions, 2100, 12);
    EXPECT_LE(jupiter.size(), 4u + 2u + 1u);
    EXPECT_EQ(jupiter.back(), kTablesEndLine);
    // Uranus has no stations: nothing is listed, the search ends, and no end of the years is named.
    EXPECT_EQ(PlanetPhenomenaLines(Planet::Uranus, PhenomenaStations, 2090, 5).size(), 4u);
}

TEST(PlanetsRiseTransitSet, ClockTexts)
{
    // 23:30 UT with time zone +2: 01 h 30 m on the same row.
    const double ut = 2460000.0 + 23.5 / 24.0 + 1e-7;
    EXPECT_EQ(EventClockText(ut, true), "23 h 30 m ");
    // Minutes are rounded to the nearest: 12 h 22.5 m gives 23, 12 h 22.4 m gives 22, and
    // 23 h 59.5 m is midnight, never 24 h.
    EXPECT_EQ(EventClockText(2460000.5 + 1.0 / 64.0, true), "12 h 23 m ");
    EXPECT_EQ(EventClockText(2460000.0 + (12 * 60 + 22.4) / 1440.0, true), "12 h 22 m ");
    EXPECT_EQ(EventClockText(2460000.0 + 1439.5 / 1440.0, true), "00 h 00 m ");
    // An instant of UT shown in a zone: 2460000.5 is 0 h UT, 5 h 30 m at UT + 5:30, 19 h at UT - 5.
    EXPECT_EQ(LocalClockText(2460000.5, 5.5, true), "05 h 30 m ");
    EXPECT_EQ(LocalClockText(2460000.5, -5, true), "19 h 00 m ");
    EXPECT_EQ(LocalClockText(2460000.5, 0, false), "-- h -- m ");
    EXPECT_EQ(EventClockText(2.0 / 24.0 + ut, true), "01 h 30 m ");
    EXPECT_EQ(EventClockText(0.0, true), "00 h 00 m ");
    EXPECT_EQ(EventClockText(-1.0 / 24.0, true), "23 h 00 m ");
}

TEST(PlanetsRiseTransitSet, TableShape)
{
    const ObserverPlace greenwich = ObserverAt(51.4772, 0.0, 0.0);
    const TableLines lines = PlanetRiseTransitSetLines(Planet::Jupiter, {2024, 3, 1}, 45, greenwich);
    ASSERT_EQ(lines.size(), 4u + 80u);
    EXPECT_EQ(lines[0], "Rise, Transit, Set Times  (UT)          Planet Name: Jupiter");
    EXPECT_EQ(lines[2], "Date (yyyy/mm/dd)\tRise\tTransit\tSet");
    EXPECT_EQ(lines[3], std::string(92, '='));
    const std::string& row = lines[4];
    EXPECT_EQ(row.substr(0, 17), "      2024/03/01\t");
    EXPECT_EQ(TableCells(row).size(), 4u);
    EXPECT_EQ(lines[4 + 2 * 39].substr(0, 16), "      2024/04/09");
    EXPECT_EQ(PlanetRiseTransitSetLines(Planet::Jupiter, {2024, 3, 1}, 0, greenwich).size(), 4u);
}

// The times are local standard time (UT + zone): the headings name the zone.
TEST(PlanetsTables, HeadingsNameTheTimeScale)
{
    const ObserverPlace sydney = ObserverAt(-33.87, 151.21, 10.0);
    EXPECT_EQ(PlanetRiseTransitSetLines(Planet::Jupiter, {2024, 3, 1}, 1, sydney)[0],
              "Rise, Transit, Set Times  (Local Time, UTC+10)          Planet Name: Jupiter");
    EXPECT_EQ(EquinoxSolsticeLines(2024, 0, ObserverAt(40.71, -74.01, -5.0))[0],
              "Earth Equinox Solstice Table   (Local Time, UTC-5)\t(yyyy/mm/dd    hh:mm)");
    EXPECT_EQ(EquinoxSolsticeLines(2024, 0, ObserverAt(51.4772, 0.0, 0.0))[0], "Earth Equinox Solstice Table   (UT)\t(yyyy/mm/dd    hh:mm)");
}

// Jupiter is circumpolar nowhere at 51 N but never rises at 80 S in June 2024 (declination +20):
// rise and set show no time whatever the time zone, and the date says the planet stays down.
TEST(PlanetsRiseTransitSet, MissingEventsShowNoTime)
{
    const ObserverPlace south = ObserverAt(-80.0, 0.0, 5.0);
    const TableLines lines = PlanetRiseTransitSetLines(Planet::Jupiter, {2024, 6, 15}, 1, south);
    const std::string& row = lines[4];
    const std::string none = "-- h -- m ";
    const std::vector<std::string> cells = TableCells(row);
    ASSERT_EQ(cells.size(), 5u) << row;
    EXPECT_EQ(cells[1], none) << row;
    EXPECT_EQ(cells[3], none) << row;
    EXPECT_EQ(cells[4], "Jupiter down all day") << row;
}

TEST(PlanetsEquinox, Blocks)
{
    const ObserverPlace greenwich = ObserverAt(51.4772, 0.0, 0.0);
    const TableLines lines = EquinoxSolsticeLines(2024, 0, greenwich);
    ASSERT_EQ(lines.size(), 2u + 7u);
    EXPECT_EQ(lines[0], "Earth Equinox Solstice Table   (UT)\t(yyyy/mm/dd    hh:mm)");
    EXPECT_EQ(lines[1], std::string(116, '='));
    EXPECT_EQ(lines[2], "    2024");
    EXPECT_EQ(lines[3], "");
    // The US Naval Observatory's instants of 2024 (to the nearest minute): 20 Mar 03:06, 20 Jun 20:51,
    // 22 Sep 12:44, 21 Dec 09:20/21 UT.
    EXPECT_EQ(lines[4], "    March Equinox (beginning of astronomical spring) :\t2024/03/20   03:06");
    EXPECT_EQ(lines[5], "    June Solstice (beginning of astronomical summer) :\t2024/06/20   20:51");
    EXPECT_EQ(lines[6], "    September Equinox (beginning of astronomical autumn) :\t2024/09/22   12:44");
    EXPECT_EQ(lines[7].rfind("    December Solstice (beginning of astronomical winter) :\t2024/12/21   09:", 0), 0u);
    EXPECT_EQ(lines[8], std::string(72, '='));
    // Time zone +10 moves the June solstice into 21 June.
    EXPECT_EQ(EquinoxSolsticeLines(2024, 0, ObserverAt(51.4772, 0.0, 10.0))[5],
              "    June Solstice (beginning of astronomical summer) :\t2024/06/21   06:51");
    EXPECT_EQ(EquinoxSolsticeLines(2024, -1, greenwich).size(), 2u);
    EXPECT_EQ(EquinoxSolsticeLines(2090, 10, greenwich).size(), 2u + 77u);
}

// The season an equinox or solstice begins is the observer's: south of the equator the March
// equinox begins autumn, the June solstice winter, the September equinox spring and the December
// solstice summer (the seasons of the two hemispheres are half a year apart); on the equator itself
// no season is named. The instants, in the observer's zone, are the same whatever the latitude
// (USNO 2024 in UT+12 for Wellington, UT-5 for Quito).
TEST(PlanetsEquinox, TheSeasonsAreTheObserversHemispheres)
{
    const struct {
        const char* place;
        ObserverPlace observer;
        const char* lines[4];
    } cases[] = {
        {"Wellington", ObserverAt(-41.29, 174.78, 12.0),
         {"    March Equinox (beginning of astronomical autumn) :\t2024/03/20   15:06",
          "    June Solstice (beginning of astronomical winter) :\t2024/06/21   08:51",
          "    September Equinox (beginning of astronomical spring) :\t2024/09/23   00:44",
          "    December Solstice (beginning of astronomical summer) :\t2024/12/21   21:2"}},
        {"Quito, just south", ObserverAt(-0.2, -78.5, -5.0),
         {"    March Equinox (beginning of astronomical autumn) :\t2024/03/19   22:06",
          "    June Solstice (beginning of astronomical winter) :\t2024/06/20   15:51",
          "    September Equinox (beginning of astronomical spring) :\t2024/09/22   07:44",
          "    December Solstice (beginning of astronomical summer) :\t2024/12/21   04:2"}},
        {"on the equator", ObserverAt(0.0, -78.5, -5.0),
         {"    March Equinox :\t2024/03/19   22:06", "    June Solstice :\t2024/06/20   15:51",
          "    September Equinox :\t2024/09/22   07:44", "    December Solstice :\t2024/12/21   04:2"}},
        {"just north", ObserverAt(0.2, -78.5, -5.0),
         {"    March Equinox (beginning of astronomical spring) :\t2024/03/19   22:06",
          "    June Solstice (beginning of astronomical summer) :\t2024/06/20   15:51",
          "    September Equinox (beginning of astronomical autumn) :\t2024/09/22   07:44",
          "    December Solstice (beginning of astronomical winter) :\t2024/12/21   04:2"}},
    };
    for (const auto& c : cases) {
        const TableLines lines = EquinoxSolsticeLines(2024, 0, c.observer);
        ASSERT_EQ(lines.size(), 2u + 7u) << c.place;
        for (int quarter = 0; quarter < 4; ++quarter)
            EXPECT_EQ(lines[4 + quarter].rfind(c.lines[quarter], 0), 0u) << c.place << ": " << lines[4 + quarter];
    }
}

} // namespace
