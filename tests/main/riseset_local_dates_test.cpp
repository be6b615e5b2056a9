// The rising, transit and setting tables of the Sun, the Moon and a planet read back date by date
// against an independent library (PyEphem 4.1, data/riseset-local-dates.tsv): eight places of both
// hemispheres, zones -10 to +12, 45 local dates from 2024 December 1, with the standard altitudes
// the tables take (the Moon's upper limb on the horizon). Each date must list the events of its
// own local date; "none" in the reference must be the no-event text, and the first event of each
// kind the reference lists must be shown at its minute or the one before or after (both are
// rounded), at 69.6 and 82.5 deg N too, where the Moon and the Sun cross the horizon slowly.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "AADate.h"
#include "MoonTables.h"
#include "PlanetTables.h"
#include "SunTables.h"
#include "riseset_table_dates.h"

namespace {

// The table's dates of one body for `dates` local dates from the first, as the program writes them.
std::vector<TableDate> LocalDateRows(const ReferenceDate& first, int dates)
{
    const int year = std::atoi(first.date.substr(0, 4).c_str());
    const int month = std::atoi(first.date.substr(5, 2).c_str());
    const int day = std::atoi(first.date.substr(8, 2).c_str());
    // The place as the program keeps it: east longitudes positive.
    const ObserverPlace observer = ObserverAt(first.latitude, first.longitudeEast, first.zone);
    if (first.body == "Sun")
        return TableDates(SunRiseTransitSetLines({year, month, day}, dates, observer, true));
    if (first.body == "Moon")
        return TableDates(MoonRiseTransitSetLines({year, month, day}, dates, observer));
    // The planet table lists at most 40 dates: ask for the span in parts.
    std::vector<TableDate> rows =
        TableDates(PlanetRiseTransitSetLines(Planet::Jupiter, {year, month, day}, kPlanetRtsMaxRows, observer));
    if (dates > kPlanetRtsMaxRows) {
        long y = 0, m = 0, d = 0, hour = 0, minute = 0;
        double second = 0;
        CAADate(CAADate(year, month, day, true).Julian() + kPlanetRtsMaxRows, true).Get(y, m, d, hour, minute, second);
        const std::vector<TableDate> rest =
            TableDates(PlanetRiseTransitSetLines(Planet::Jupiter, {static_cast<int>(y), static_cast<int>(m), static_cast<int>(d)}, dates - kPlanetRtsMaxRows, observer));
        rows.insert(rows.end(), rest.begin(), rest.end());
    }
    return rows;
}

// Minutes of the day of "hh:mm".
int ReferenceMinutes(const std::string& clock)
{
    return std::atoi(clock.substr(0, 2).c_str()) * 60 + std::atoi(clock.substr(3, 2).c_str());
}

const char* const kLocalDateKinds[3] = {"rise", "transit", "set"};

} // namespace

TEST(RiseTransitSetByLocalDate, EveryReferenceDateOfTheTables)
{
    const ReferenceGroups groups = ReadReferenceGroups(CAELVEX_TEST_DATA "/riseset-local-dates.tsv");
    ASSERT_EQ(groups.order.size(), 8u * 3u) << "data/riseset-local-dates.tsv";
    std::size_t compared = 0;
    for (const std::string& key : groups.order) {
        const std::vector<ReferenceDate>& group = groups.dates.at(key);
        ASSERT_EQ(group.size(), 45u) << key;
        const std::vector<TableDate> rows = LocalDateRows(group[0], static_cast<int>(group.size()));
        ASSERT_EQ(rows.size(), group.size()) << key;
        for (std::size_t i = 0; i < group.size(); ++i) {
            const ReferenceDate& ref = group[i];
            EXPECT_EQ(rows[i].date, TableDateText(ref.date)) << key;
            EXPECT_EQ(rows[i].fault, "") << key;
            for (int k = 0; k < 3; ++k) {
                const std::vector<std::string>& shown = rows[i].clocks[k];
                SCOPED_TRACE(key + " " + ref.date + " " + kLocalDateKinds[k] + ": reference " + ref.events[k] + ", shown " +
                             (shown.empty() ? kNoEventText : shown[0]));
                if (ref.events[k] == "none") {
                    EXPECT_TRUE(shown.empty());
                    continue;
                }
                ASSERT_FALSE(shown.empty());
                // The reference lists the first event of the date, to the nearest minute: from 23:59:30
                // on it reads 00:00, where the table keeps 23:59 on the event's date.
                int difference = ClockMinutes(shown[0]) - ReferenceMinutes(ref.events[k]);
                if (difference > 720)
                    difference -= 1440;
                EXPECT_LE(std::abs(difference), 1);
            }
            ++compared;
        }
    }
    EXPECT_EQ(compared, 8u * 3u * 45u);
}

// A date without a rise or a set in the reference says "<body> up all day" or "<body> down all
// day" after the set, on the side where the reference's last rise or set left the body, and no
// other date says it. Where the reference has no rise or set in all 45 dates: the Sun's
// declination stays below -21.7 deg from 2024 December 1 to 2025 January 14, so north of
// 90 - 21.7 - 0.83 = 69.1 deg (Tromso, Alert) its centre never climbs to -50'; Jupiter, near its
// opposition in Taurus, stays above +21.5 deg, so north of 90 - 21.5 - 0.57 = 67.9 deg it never
// sets.
TEST(RiseTransitSetByLocalDate, UpOrDownAllDayWhereTheReferenceHasNoRiseOrSet)
{
    const ReferenceGroups groups = ReadReferenceGroups(CAELVEX_TEST_DATA "/riseset-local-dates.tsv");
    const std::map<std::string, std::string> wholeSpan = {
        {"Alert Sun", "down"}, {"Tromso Sun", "down"}, {"Alert Jupiter", "up"}, {"Tromso Jupiter", "up"}};
    int allDay = 0;
    for (const std::string& key : groups.order) {
        const std::vector<ReferenceDate>& group = groups.dates.at(key);
        const std::vector<TableDate> rows = LocalDateRows(group[0], static_cast<int>(group.size()));
        ASSERT_EQ(rows.size(), group.size()) << key;
        const std::string body = group[0].body;
        for (std::size_t i = 0; i < group.size(); ++i) {
            SCOPED_TRACE(key + " " + group[i].date);
            std::string expected = ReferenceAllDay(group, i);
            if (expected == "?")
                expected = wholeSpan.at(key);
            EXPECT_EQ(ShownAllDay(rows[i], body), expected);
            if (body != "Sun") {
                EXPECT_EQ(rows[i].extra.size(), expected.empty() ? 0u : 1u);
            }
            allDay += !expected.empty();
        }
    }
    // 45 dates each of the polar night at Alert and Tromso and of circumpolar Jupiter there, and 59
    // of the Moon at the two places.
    EXPECT_EQ(allDay, 4 * 45 + 59);
}
