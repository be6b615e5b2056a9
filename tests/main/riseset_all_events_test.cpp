// The Sun's and Moon's rising, transit and setting tables at high latitudes against an independent
// library (PyEphem 4.1, data/riseset-all-events-high-latitudes.tsv: every event of each local date
// to the second, for 45 dates around the solstices at Fairbanks, Murmansk, Tromso and Ushuaia, with
// the same standard altitudes as the tables). Each date must show as many events of each kind as
// the reference lists (dates with two moonrises or two moonsets, the midnight Sun, a 55-minute
// appearance of the Moon), each printed minute within 1 minute of the reference's instant for the
// Sun and 1.5 minutes for the Moon, and on its own date (a moonrise 14 s before midnight too).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "MoonTables.h"
#include "SunTables.h"
#include "riseset_table_dates.h"

namespace {

// Seconds of the local date of each "hh:mm:ss" of a cell; none for "none".
std::vector<double> SecondsOfCell(const std::string& cell)
{
    std::vector<double> seconds;
    if (cell == "none")
        return seconds;
    std::istringstream list(cell);
    std::string clock;
    while (std::getline(list, clock, ','))
        seconds.push_back(std::atoi(clock.substr(0, 2).c_str()) * 3600.0 + std::atoi(clock.substr(3, 2).c_str()) * 60.0 +
                          std::atoi(clock.substr(6, 2).c_str()));
    return seconds;
}

std::vector<std::string> AllEventsTableLines(const ReferenceDate& first, int dates)
{
    const int year = std::atoi(first.date.substr(0, 4).c_str());
    const int month = std::atoi(first.date.substr(5, 2).c_str());
    const int day = std::atoi(first.date.substr(8, 2).c_str());
    const ObserverPlace observer = ObserverAt(first.latitude, first.longitudeEast, first.zone);
    if (first.body == "Sun")
        return SunRiseTransitSetLines({year, month, day}, dates, observer, true);
    return MoonRiseTransitSetLines({year, month, day}, dates, observer);
}

const char* const kKinds[3] = {"rise", "transit", "set"};

} // namespace

TEST(RiseTransitSetAllEvents, EveryEventOfEveryDateAtHighLatitudes)
{
    const ReferenceGroups groups = ReadReferenceGroups(CAELVEX_TEST_DATA "/riseset-all-events-high-latitudes.tsv");
    ASSERT_EQ(groups.order.size(), 4u * 2u) << "data/riseset-all-events-high-latitudes.tsv";
    int datesWithTwo = 0;
    for (const std::string& key : groups.order) {
        const std::vector<ReferenceDate>& group = groups.dates.at(key);
        ASSERT_EQ(group.size(), 45u) << key;
        const std::vector<TableDate> dates = TableDates(AllEventsTableLines(group[0], static_cast<int>(group.size())));
        ASSERT_EQ(dates.size(), group.size()) << key;
        const double tolerance = group[0].body == "Sun" ? 1.0 : 1.5;
        for (std::size_t i = 0; i < group.size(); ++i) {
            const ReferenceDate& ref = group[i];
            const TableDate& shown = dates[i];
            SCOPED_TRACE(key + " " + ref.date);
            EXPECT_EQ(shown.date, TableDateText(ref.date));
            EXPECT_EQ(shown.fault, "");
            for (int k = 0; k < 3; ++k) {
                const std::vector<double> seconds = SecondsOfCell(ref.events[k]);
                ASSERT_EQ(shown.clocks[k].size(), seconds.size()) << kKinds[k];
                for (std::size_t n = 0; n < seconds.size(); ++n) {
                    const double minutes = ClockMinutes(shown.clocks[k][n]) - seconds[n] / 60;
                    EXPECT_LE(std::fabs(minutes), tolerance) << kKinds[k] << " " << n << ": " << shown.clocks[k][n];
                }
                datesWithTwo += seconds.size() > 1;
            }
        }
    }
    // Nine of the reference's dates hold two moonrises or two moonsets.
    EXPECT_EQ(datesWithTwo, 9);
}

// A date on which the reference has neither a rise nor a set says "<body> up all day" or "<body>
// down all day" after the set, on the side of the horizon where the reference's last rise or set
// left the body; no other date says it. The midnight Sun at Murmansk and Tromso, whose reference
// has no sunset at all: the Sun's declination stays above +22 deg from 2025 June 1 to July 15, so
// north of 90 - 22 - 0.83 = 67.2 deg its centre never reaches -50'.
TEST(RiseTransitSetAllEvents, UpOrDownAllDayWhereTheReferenceHasNoRiseOrSet)
{
    const ReferenceGroups groups = ReadReferenceGroups(CAELVEX_TEST_DATA "/riseset-all-events-high-latitudes.tsv");
    const std::map<std::string, std::string> wholeSpan = {{"Murmansk Sun", "up"}, {"Tromso Sun", "up"}};
    int moonAllDay = 0;
    for (const std::string& key : groups.order) {
        const std::vector<ReferenceDate>& group = groups.dates.at(key);
        const std::vector<TableDate> dates = TableDates(AllEventsTableLines(group[0], static_cast<int>(group.size())));
        ASSERT_EQ(dates.size(), group.size()) << key;
        for (std::size_t i = 0; i < group.size(); ++i) {
            SCOPED_TRACE(key + " " + group[i].date);
            std::string expected = ReferenceAllDay(group, i);
            if (expected == "?")
                expected = wholeSpan.at(key);
            EXPECT_EQ(ShownAllDay(dates[i], group[i].body), expected);
            if (group[i].body == "Moon") {
                EXPECT_EQ(dates[i].extra.size(), expected.empty() ? 0u : 1u);
                moonAllDay += !expected.empty();
            }
        }
    }
    // The reference's Moon neither rises nor sets on 56 of its dates.
    EXPECT_EQ(moonAllDay, 56);
}
