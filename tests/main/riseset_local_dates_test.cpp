// The rising, transit and setting tables of the Sun, the Moon and a planet read back row by row
// against an independent library (PyEphem 4.1, data/riseset-local-dates.tsv): eight places of both
// hemispheres, zones -10 to +12, 45 local dates from 2024 December 1. Each row must list the events
// of its own local date; "none" in the reference must be the no-event text, and every event the
// reference lists must be shown within 3 minutes (12 minutes at 78 deg N and beyond, where the
// Moon and the Sun graze the horizon).
//
// The reference's Moon rises and sets with its centre 34' below the horizon as seen from the
// ground (a geocentric altitude of the parallax less 34', about +0.38 deg); the table's with its
// upper limb there (the textbook's standard altitude 0.7275 times the parallax less 34', +0.125 deg
// on average), a semidiameter (about 0.26 deg) earlier at rising and later at setting. Where the
// Moon climbs slowly (Tromso, Alert) that is up to 20 minutes, so the Moon's rows are checked twice:
// the table text with that one-sided allowance, and the events of each local date computed with
// the reference's own definition within the tolerances above.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "AADate.h"
#include "AAMoon.h"
#include "AADynamicalTime.h"
#include "GetLunarRaDecByJulian.h"
#include "LocalDateEvents.h"
#include "MoonTables.h"
#include "PlanetTables.h"
#include "EventClock.h"
#include "SunTables.h"
#include "TableLayout.h"

namespace {

const std::string kNoEvent = "-- h -- m ";

struct ReferenceRow {
    std::string place, body, date;
    double latitude, longitudeEast, zone;
    std::string events[3];  // rise, transit, set: "hh:mm" or "none"
};

std::vector<ReferenceRow> ReadReference()
{
    std::vector<ReferenceRow> rows;
    std::ifstream in(CAELVEX_TEST_DATA "/riseset-local-dates.tsv");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#' || line.rfind("place\t", 0) == 0)
            continue;
        std::istringstream fields(line);
        ReferenceRow row;
        std::string latitude, longitude, zone;
        std::getline(fields, row.place, '\t');
        std::getline(fields, latitude, '\t');
        std::getline(fields, longitude, '\t');
        std::getline(fields, zone, '\t');
        std::getline(fields, row.body, '\t');
        std::getline(fields, row.date, '\t');
        for (std::string& event : row.events)
            std::getline(fields, event, '\t');
        row.latitude = std::atof(latitude.c_str());
        row.longitudeEast = std::atof(longitude.c_str());
        row.zone = std::atof(zone.c_str());
        rows.push_back(row);
    }
    return rows;
}

// The table rows of one body for `dates` local dates from the first, as the program writes them.
std::vector<std::string> TableRows(const ReferenceRow& first, int dates)
{
    const int year = std::atoi(first.date.substr(0, 4).c_str());
    const int month = std::atoi(first.date.substr(5, 2).c_str());
    const int day = std::atoi(first.date.substr(8, 2).c_str());
    const double west = -first.longitudeEast;
    std::vector<std::string> lines;
    if (first.body == "Sun") {
        lines = SunRiseTransitSetLines(year, month, day, dates, {first.latitude, west, first.zone}, true);
    } else if (first.body == "Moon") {
        lines = MoonRiseTransitSetLines(year, month, day, dates, first.latitude, west, first.zone);
    } else {
        // The planet table lists at most 40 dates: ask for the span in parts.
        const RtsObserver observer = {first.latitude, west, first.zone};
        lines = PlanetRiseTransitSetLines(Planet::Jupiter, day, month, year, kPlanetRtsMaxRows, observer);
        if (dates > kPlanetRtsMaxRows) {
            long y = 0, m = 0, d = 0, hour = 0, minute = 0;
            double second = 0;
            CAADate(CAADate(year, month, day, true).Julian() + kPlanetRtsMaxRows, true).Get(y, m, d, hour, minute, second);
            const TableLines rest = PlanetRiseTransitSetLines(Planet::Jupiter, static_cast<int>(d), static_cast<int>(m),
                                                              static_cast<int>(y), dates - kPlanetRtsMaxRows, observer);
            lines.insert(lines.end(), rest.begin() + 4, rest.end());
        }
    }
    std::vector<std::string> rows;
    for (std::size_t i = 4; i < lines.size(); i += 2)
        rows.push_back(lines[i]);
    return rows;
}

// "yyyy/mm/dd" of the row's first cell.
std::string RowDate(const std::string& cell)
{
    const std::size_t at = cell.find_first_not_of(' ');
    return at == std::string::npos ? "" : cell.substr(at);
}

// Minutes of the day of "hh h mm m " or of "hh:mm".
int TableMinutes(const std::string& clock)
{
    return std::atoi(clock.substr(0, 2).c_str()) * 60 + std::atoi(clock.substr(5, 2).c_str());
}

int ReferenceMinutes(const std::string& clock)
{
    return std::atoi(clock.substr(0, 2).c_str()) * 60 + std::atoi(clock.substr(3, 2).c_str());
}

const char* const kKinds[3] = {"rise", "transit", "set"};

// The reference's rows grouped by place and body ("Sydney Moon"), each group in date order.
struct ReferenceGroups {
    std::vector<std::string> order;
    std::map<std::string, std::vector<ReferenceRow>> rows;
};

ReferenceGroups GroupedReference()
{
    ReferenceGroups groups;
    for (const ReferenceRow& row : ReadReference()) {
        const std::string key = row.place + " " + row.body;
        if (groups.rows[key].empty())
            groups.order.push_back(key);
        groups.rows[key].push_back(row);
    }
    return groups;
}

// Allowed minutes of the shown time less the reference's: earliest and latest.
struct Allowance {
    double early, late;
};

// One row's rise, transit and set cells against the reference: the no-event text exactly where it
// says none, otherwise a time within the allowance.
void ExpectCells(const ReferenceRow& ref, const std::string (&cells)[3], const Allowance (&allowed)[3])
{
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(ref.place + " " + ref.body + " " + ref.date + " " + kKinds[k] + ": reference " + ref.events[k] +
                     ", shown " + cells[k]);
        if (ref.events[k] == "none") {
            EXPECT_EQ(cells[k], kNoEvent);
            continue;
        }
        ASSERT_NE(cells[k], kNoEvent);
        const int difference = TableMinutes(cells[k]) - ReferenceMinutes(ref.events[k]);
        EXPECT_GE(difference, -allowed[k].early);
        EXPECT_LE(difference, allowed[k].late);
    }
}

double Tolerance(const ReferenceRow& ref)
{
    return ref.latitude >= 78 ? 12 : 3;
}

} // namespace

TEST(RiseTransitSetByLocalDate, EveryReferenceRowOfTheTables)
{
    const ReferenceGroups groups = GroupedReference();
    ASSERT_EQ(groups.order.size(), 8u * 3u) << "data/riseset-local-dates.tsv";
    std::size_t compared = 0;
    for (const std::string& key : groups.order) {
        const std::vector<ReferenceRow>& group = groups.rows.at(key);
        ASSERT_EQ(group.size(), 45u) << key;
        const std::vector<std::string> rows = TableRows(group[0], static_cast<int>(group.size()));
        ASSERT_EQ(rows.size(), group.size()) << key;
        for (std::size_t i = 0; i < group.size(); ++i) {
            const ReferenceRow& ref = group[i];
            const std::vector<std::string> cells = TableCells(rows[i]);
            ASSERT_GE(cells.size(), 4u) << key << ": " << rows[i];
            std::string date = ref.date;
            date[4] = date[7] = '/';
            EXPECT_EQ(RowDate(cells[0]), date) << key;
            const double tolerance = Tolerance(ref);
            // The Moon's upper limb rises before and sets after its centre (see above): up to 2
            // minutes below 60 deg of latitude, 20 beyond.
            const double limb = ref.body != "Moon" ? 0 : (std::fabs(ref.latitude) < 60 ? 2 : 20);
            const Allowance allowed[3] = {{tolerance + limb, tolerance}, {tolerance, tolerance},
                                          {tolerance, tolerance + limb}};
            ExpectCells(ref, {cells[1], cells[2], cells[3]}, allowed);
            ++compared;
        }
    }
    EXPECT_EQ(compared, 8u * 3u * 45u);
}

// The Moon's events by local date with the reference's definition (the centre at a geocentric
// altitude of the horizontal parallax less 34'), every Moon row within the tolerances.
TEST(RiseTransitSetByLocalDate, MoonCentreAsTheReferenceDefinesIt)
{
    const PlaceAtInstant centreAt = [](double jdUT) {
        BodyPlace place{};
        GetLunarRaDecByJulian(jdUT, place.raHours, place.decDegrees);
        const double distance = CAAMoon::RadiusVector(CAADynamicalTime::UTC2TT(jdUT));
        place.standardAltitude = CAAMoon::RadiusVectorToHorizontalParallax(distance) - 34.0 / 60;
        return place;
    };
    const ReferenceGroups groups = GroupedReference();
    std::size_t compared = 0;
    for (const std::string& key : groups.order) {
        const std::vector<ReferenceRow>& group = groups.rows.at(key);
        if (group[0].body != "Moon")
            continue;
        const ReferenceRow& first = group[0];
        const std::vector<LocalDateRow> rows =
            EventsByLocalDate(2024, 12, 1, static_cast<int>(group.size()), first.zone,
                              {first.latitude, -first.longitudeEast}, centreAt);
        ASSERT_EQ(rows.size(), group.size()) << key;
        for (std::size_t i = 0; i < group.size(); ++i) {
            const DateEvents& e = rows[i].events;
            const std::string cells[3] = {LocalClockText(e.rise, first.zone, e.riseOccurs),
                                          LocalClockText(e.transit, first.zone, e.transitOccurs),
                                          LocalClockText(e.set, first.zone, e.setOccurs)};
            const double tolerance = Tolerance(group[i]);
            const Allowance allowed[3] = {{tolerance, tolerance}, {tolerance, tolerance}, {tolerance, tolerance}};
            ExpectCells(group[i], cells, allowed);
            ++compared;
        }
    }
    EXPECT_EQ(compared, 8u * 45u);
}
