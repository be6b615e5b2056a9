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
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "MoonTables.h"
#include "SunTables.h"
#include "riseset_table_dates.h"

namespace {

struct ReferenceDate {
    std::string place, body, date;  // date "yyyy/mm/dd"
    double latitude, longitudeEast, zone;
    std::vector<double> seconds[3];  // rise, transit, set: seconds of the local date
};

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

// The reference's dates grouped by place and body ("Tromso Moon"), each group in date order.
std::map<std::string, std::vector<ReferenceDate>> ReadReference(std::vector<std::string>* order)
{
    std::map<std::string, std::vector<ReferenceDate>> groups;
    std::ifstream in(CAELVEX_TEST_DATA "/riseset-all-events-high-latitudes.tsv");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#' || line.rfind("place\t", 0) == 0)
            continue;
        std::istringstream fields(line);
        ReferenceDate ref;
        std::string latitude, longitude, zone, cells[3];
        std::getline(fields, ref.place, '\t');
        std::getline(fields, latitude, '\t');
        std::getline(fields, longitude, '\t');
        std::getline(fields, zone, '\t');
        std::getline(fields, ref.body, '\t');
        std::getline(fields, ref.date, '\t');
        for (std::string& cell : cells)
            std::getline(fields, cell, '\t');
        ref.date[4] = ref.date[7] = '/';
        ref.latitude = std::atof(latitude.c_str());
        ref.longitudeEast = std::atof(longitude.c_str());
        ref.zone = std::atof(zone.c_str());
        for (int k = 0; k < 3; ++k)
            ref.seconds[k] = SecondsOfCell(cells[k]);
        const std::string key = ref.place + " " + ref.body;
        if (groups[key].empty())
            order->push_back(key);
        groups[key].push_back(ref);
    }
    return groups;
}

std::vector<std::string> TableLines(const ReferenceDate& first, int dates)
{
    const int year = std::atoi(first.date.substr(0, 4).c_str());
    const int month = std::atoi(first.date.substr(5, 2).c_str());
    const int day = std::atoi(first.date.substr(8, 2).c_str());
    const double west = -first.longitudeEast;
    if (first.body == "Sun")
        return SunRiseTransitSetLines(year, month, day, dates, {first.latitude, west, first.zone}, true);
    return MoonRiseTransitSetLines(year, month, day, dates, first.latitude, west, first.zone);
}

const char* const kKinds[3] = {"rise", "transit", "set"};

} // namespace

TEST(RiseTransitSetAllEvents, EveryEventOfEveryDateAtHighLatitudes)
{
    std::vector<std::string> order;
    const std::map<std::string, std::vector<ReferenceDate>> groups = ReadReference(&order);
    ASSERT_EQ(order.size(), 4u * 2u) << "data/riseset-all-events-high-latitudes.tsv";
    int datesWithTwo = 0;
    for (const std::string& key : order) {
        const std::vector<ReferenceDate>& group = groups.at(key);
        ASSERT_EQ(group.size(), 45u) << key;
        const std::vector<TableDate> dates = TableDates(TableLines(group[0], static_cast<int>(group.size())));
        ASSERT_EQ(dates.size(), group.size()) << key;
        const double tolerance = group[0].body == "Sun" ? 1.0 : 1.5;
        for (std::size_t i = 0; i < group.size(); ++i) {
            const ReferenceDate& ref = group[i];
            const TableDate& shown = dates[i];
            SCOPED_TRACE(key + " " + ref.date);
            EXPECT_EQ(shown.date, ref.date);
            EXPECT_EQ(shown.fault, "");
            for (int k = 0; k < 3; ++k) {
                ASSERT_EQ(shown.clocks[k].size(), ref.seconds[k].size()) << kKinds[k];
                for (std::size_t n = 0; n < ref.seconds[k].size(); ++n) {
                    const double minutes = ClockMinutes(shown.clocks[k][n]) - ref.seconds[k][n] / 60;
                    EXPECT_LE(std::fabs(minutes), tolerance) << kKinds[k] << " " << n << ": " << shown.clocks[k][n];
                }
                datesWithTwo += ref.seconds[k].size() > 1;
            }
        }
    }
    // Nine of the reference's dates hold two moonrises or two moonsets.
    EXPECT_EQ(datesWithTwo, 9);
}
