// Events by local date for a body that moves fast enough to rise, transit and set twice on some
// dates: the first of each kind is kept, and it is where the body's hour angle and altitude say.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "AADate.h"
#include "AASidereal.h"
#include "LocalDateEvents.h"
#include "MathConstants.h"

namespace {

const double kDegree = kPi / 180;
const double kFirstDate = 2460645.5;  // 2024 December 1, 0 h UT

// A made-up body on the celestial equator whose right ascension falls by 3 hours a day: seen from
// the ground it comes round every 21.3 hours, so some dates hold two of each event.
double FastRa(double jd)
{
    const double ra = std::fmod(12.0 - 3.0 * (jd - kFirstDate), 24.0);
    return ra < 0 ? ra + 24.0 : ra;
}

BodyPlace FastBody(double jd)
{
    return {FastRa(jd), 0.0, 0.0};
}

// Hour angle (degrees, -180 to 180) and altitude (degrees) of the body for an observer at the
// equator on the prime meridian: from the apparent sidereal time and the body's place.
double HourAngle(double jd)
{
    const double H = std::fmod((CAASidereal::ApparentGreenwichSiderealTime(jd) - FastRa(jd)) * 15.0 + 540.0, 360.0);
    return H - 180.0;
}

double Altitude(double jd)
{
    return std::asin(std::cos(HourAngle(jd) * kDegree)) / kDegree;
}

// Instants in [from, to) where the altitude crosses zero upwards (rising), downwards (setting) or
// the hour angle crosses zero upwards (transit), found minute by minute.
struct Crossings {
    std::vector<double> rises, transits, sets;
};

Crossings MinuteByMinute(double from, double to)
{
    Crossings found;
    const double minute = 1.0 / 1440;
    for (double t = from; t + minute <= to + 1e-9; t += minute) {
        const double a0 = Altitude(t), a1 = Altitude(t + minute);
        const double h0 = HourAngle(t), h1 = HourAngle(t + minute);
        if (a0 < 0 && a1 >= 0)
            found.rises.push_back(t + minute / 2);
        if (a0 >= 0 && a1 < 0)
            found.sets.push_back(t + minute / 2);
        if (h0 < 0 && h1 >= 0 && h1 - h0 < 180)
            found.transits.push_back(t + minute / 2);
    }
    return found;
}

} // namespace

TEST(EventsByLocalDate, FirstOfTwoEventsOfAKindOnOneDate)
{
    const int dates = 10;
    const std::vector<LocalDateRow> rows = EventsByLocalDate(2024, 12, 1, dates, 0.0, {0.0, 0.0}, FastBody);
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(dates));
    int datesWithTwo = 0;
    for (int i = 0; i < dates; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].year, 2024);
        EXPECT_EQ(rows[i].month, 12);
        EXPECT_EQ(rows[i].day, 1 + i);
        // The date of the clock rounded to the minute: from 23:59:30 the day before.
        const double start = kFirstDate + i - 0.5 / 1440;
        const Crossings expected = MinuteByMinute(start, start + 1);
        const DateEvents& e = rows[i].events;
        const struct {
            bool occurs;
            double instant;
            const std::vector<double>& found;
        } kinds[3] = {{e.riseOccurs, e.rise, expected.rises},
                      {e.transitOccurs, e.transit, expected.transits},
                      {e.setOccurs, e.set, expected.sets}};
        for (int k = 0; k < 3; ++k) {
            ASSERT_EQ(kinds[k].occurs, !kinds[k].found.empty()) << k;
            if (kinds[k].found.empty())
                continue;
            // Against the independent minute-by-minute scan of the body's hour angle and altitude above.
            EXPECT_NEAR(kinds[k].instant, kinds[k].found.front(), 1.0 / 1440) << k;
            if (kinds[k].found.size() > 1)
                ++datesWithTwo;
        }
    }
    // The made-up body does give dates with two events of a kind.
    EXPECT_GT(datesWithTwo, 0);
}

// An event belongs to the date whose rounded clock shows it; a zone beyond a day gives no rows.
TEST(EventsByLocalDate, DatesAndZones)
{
    EXPECT_TRUE(EventsByLocalDate(2024, 12, 1, 0, 0.0, {0.0, 0.0}, FastBody).empty());
    EXPECT_TRUE(EventsByLocalDate(2024, 12, 1, -1, 0.0, {0.0, 0.0}, FastBody).empty());
    EXPECT_TRUE(EventsByLocalDate(2024, 12, 1, 3, 25.0, {0.0, 0.0}, FastBody).empty());
    EXPECT_TRUE(EventsByLocalDate(2024, 12, 1, 3, NAN, {0.0, 0.0}, FastBody).empty());
    // Twelve hours east: the dates run from 12 h UT of the day before, and every event shown lies
    // within its own local date.
    const std::vector<LocalDateRow> east = EventsByLocalDate(2024, 12, 30, 4, 12.0, {0.0, 0.0}, FastBody);
    ASSERT_EQ(east.size(), 4u);
    EXPECT_EQ(east[2].year, 2025);
    EXPECT_EQ(east[2].month, 1);
    EXPECT_EQ(east[2].day, 1);
    for (const LocalDateRow& row : east) {
        const double start = CAADate(row.year, row.month, row.day, true).Julian() - 12.0 / 24 - 0.5 / 1440;
        for (const auto& [occurs, instant] : {std::pair{row.events.riseOccurs, row.events.rise},
                                              std::pair{row.events.transitOccurs, row.events.transit},
                                              std::pair{row.events.setOccurs, row.events.set}}) {
            if (!occurs)
                continue;
            EXPECT_GE(instant, start);
            EXPECT_LT(instant, start + 1);
        }
    }
}
