#include "AACoordinateTransformation.h"
#include "AADate.h"
#include "AARiseTransitSet.h"
#include "AASidereal.h"
#include "GetLunarRaDecByJulian.h"
#include "GetSolarRaDecByJulian.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

using CT = CAACoordinateTransformation;

struct Events
{
    double rise, transit, set;
    bool riseValid, transitValid, setValid;
};

struct Place
{
    double alpha, delta;
};

Place SunAt(double jd)
{
    Place p;
    double lambda, beta, epsilon;
    GetSolarRaDecByJulian(jd, true, p.alpha, p.delta, lambda, beta, epsilon);
    return p;
}

Place MoonAt(double jd)
{
    Place p;
    GetLunarRaDecByJulian(jd, p.alpha, p.delta);
    return p;
}

// Events of the day starting at jd0 (0 h UT), places at 0 h UT of the three days as the
// program's tables take them.
template <typename Body>
Events EventsOf(Body body, double jd0, double westLongitude, double latitude, double h0)
{
    const Place p1 = body(jd0 - 1), p2 = body(jd0), p3 = body(jd0 + 1);
    Events e;
    CAARiseTransitSet::Calculate(jd0, p1.alpha, p1.delta, p2.alpha, p2.delta, p3.alpha, p3.delta,
                                 westLongitude, latitude, h0, e.rise, e.transit, e.set,
                                 e.riseValid, e.transitValid, e.setValid);
    return e;
}

double Hours(double h, double m, double s)
{
    return h + m / 60 + s / 3600;
}

const double kSecond = 1.0 / 3600;

TEST(AARiseTransitSet, VenusAtBoston1988March20)
{
    // Ex. 15.a. The textbook's places are for 0 h TD; ours are read as 0 h UT, which moves the
    // times by a fraction of a second.
    Events e;
    CAARiseTransitSet::Calculate(2447240.5, Hours(2, 42, 43.25), CT::DMSToDegrees(18, 2, 51.4),
                                 Hours(2, 46, 55.51), CT::DMSToDegrees(18, 26, 27.3),
                                 Hours(2, 51, 7.69), CT::DMSToDegrees(18, 49, 38.7),
                                 CT::DMSToDegrees(71, 5, 0), CT::DMSToDegrees(42, 20, 0), -0.5667,
                                 e.rise, e.transit, e.set, e.riseValid, e.transitValid,
                                 e.setValid);
    EXPECT_TRUE(e.riseValid && e.transitValid && e.setValid);
    EXPECT_NEAR(e.rise, Hours(12, 25, 26), kSecond);
    EXPECT_NEAR(e.transit, Hours(19, 40, 30), kSecond);
    EXPECT_NEAR(e.set, Hours(2, 54, 40), kSecond);
}

TEST(AARiseTransitSet, SunAcrossTheMarchEquinox)
{
    // Greenwich, 2024 March 20: the right ascension runs 23.93 h, 23.99 h, 0.05 h.
    const double jd0 = CAADate(2024, 3, 20, true).Julian();
    EXPECT_GT(SunAt(jd0).alpha, 23.9);
    EXPECT_LT(SunAt(jd0 + 1).alpha, 0.1);
    const Events e = EventsOf(SunAt, jd0, 0, 51.4772, -0.8333);
    EXPECT_TRUE(e.riseValid && e.transitValid && e.setValid);
    // Swiss Ephemeris (swetest), which has its own refraction: 6:01:51, 12:07:19, 18:13:47
    // (shared/data/astro/sidereal-coordinates-rise-set.md, checks of the right-ascension wrap).
    EXPECT_NEAR(e.rise, Hours(6, 1, 51), 5 * kSecond);
    EXPECT_NEAR(e.transit, Hours(12, 7, 19), 2 * kSecond);
    EXPECT_NEAR(e.set, Hours(18, 13, 47), 5 * kSecond);

    // Day by day through the wrap the times move smoothly: the transit some 18 s earlier each
    // day, the rise some 137 s earlier and the set some 101 s later.
    Events previous = EventsOf(SunAt, jd0 - 3, 0, 51.4772, -0.8333);
    for (int day = -2; day <= 3; ++day) {
        const Events today = EventsOf(SunAt, jd0 + day, 0, 51.4772, -0.8333);
        EXPECT_NEAR(today.transit - previous.transit, -18.5 * kSecond, 2 * kSecond) << day;
        EXPECT_NEAR(today.rise - previous.rise, -137 * kSecond, 3 * kSecond) << day;
        EXPECT_NEAR(today.set - previous.set, 101 * kSecond, 3 * kSecond) << day;
        previous = today;
    }
}

TEST(AARiseTransitSet, PolarDayAndPolarNightGiveNoRiseOrSet)
{
    struct PolarCase { long month; double latitude; };
    // Tromso in June (day) and December (night); McMurdo in December (day) and June (night).
    const PolarCase cases[] = {{6, 69.65}, {12, 69.65}, {12, -77.85}, {6, -77.85}};
    for (const PolarCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.month << " " << c.latitude);
        const Events e = EventsOf(SunAt, CAADate(2024, c.month, 21, true).Julian(), -18.96,
                                  c.latitude, -0.8333);
        EXPECT_FALSE(e.riseValid);
        EXPECT_FALSE(e.setValid);
        EXPECT_EQ(e.rise, 0);
        EXPECT_EQ(e.set, 0);
        EXPECT_TRUE(e.transitValid);
        // Local noon at 18.96 deg east, within the equation of time.
        EXPECT_NEAR(e.transit, 12 - 18.96 / 15, 0.3);
    }
    // At the pole itself nothing rises or sets either.
    const Events pole = EventsOf(SunAt, CAADate(2024, 6, 21, true).Julian(), 0, 90, -0.8333);
    EXPECT_FALSE(pole.riseValid);
    EXPECT_FALSE(pole.setValid);
}

TEST(AARiseTransitSet, FarWestTheSetFallsBeforeTheRise)
{
    // Honolulu: the UT set of the evening belongs to the next UT day and is reduced into this one.
    const Events e = EventsOf(SunAt, CAADate(2024, 6, 21, true).Julian(), 157.86, 21.31, -0.8333);
    EXPECT_TRUE(e.riseValid && e.setValid);
    EXPECT_LT(e.set, e.rise);
    // The length of the longest day there: 2 H0 / 15 with cos H0 = (sin h0 - sin phi sin delta) /
    // (cos phi cos delta), delta = 23.44 deg, gives 13.43 h.
    EXPECT_NEAR(e.set + 24 - e.rise, 13.4, 0.2);
}

TEST(AARiseTransitSet, MoonOnADayWithoutMoonset)
{
    // Greenwich, 2024 January 17: the sets are January 16, 23:15 and January 18, 00:39 UT; rise and
    // transit from swetest, the next day's set from the reference kit's iteration
    // (sidereal-coordinates-rise-set.md, checks of the right-ascension wrap).
    // The set tied to the day's transit is the next day's, returned reduced into the day.
    const double jd0 = CAADate(2024, 1, 17, true).Julian();
    const Events e = EventsOf(MoonAt, jd0, 0, 51.4772, 0.125);
    EXPECT_TRUE(e.riseValid && e.transitValid && e.setValid);
    EXPECT_NEAR(e.rise, Hours(10, 46, 37), 5 * kSecond);
    EXPECT_NEAR(e.transit, Hours(17, 32, 59), 5 * kSecond);
    EXPECT_NEAR(e.set, Hours(0, 39, 24), 6 * kSecond);
}

TEST(AARiseTransitSet, MoonOnADayWithoutMoonrise)
{
    // Find the day of 2024 February at Greenwich whose rise comes back later than the next
    // day's: that rise is the previous evening's, tied to the day's early-morning transit.
    const double start = CAADate(2024, 2, 1, true).Julian();
    int found = 0;
    for (int day = 0; day < 29; ++day) {
        const Events today = EventsOf(MoonAt, start + day, 0, 51.4772, 0.125);
        const Events next = EventsOf(MoonAt, start + day + 1, 0, 51.4772, 0.125);
        EXPECT_TRUE(today.riseValid && today.transitValid && today.setValid) << day;
        if (today.rise > 23 && next.rise < 1) {
            // The rise precedes the transit by some 4 to 8 hours across midnight.
            const double lead = today.transit + 24 - today.rise;
            EXPECT_GT(lead, 3);
            EXPECT_LT(lead, 9);
            ++found;
        }
    }
    EXPECT_EQ(found, 1);
}

// Altitude (degrees) and hour angle (degrees, -180..180) of a body at a UT instant, from its
// place at that very instant rather than from the interpolation.
template <typename Body>
void AltitudeAt(Body body, double jd, double westLongitude, double latitude, double& altitude,
                double& hourAngle)
{
    const Place p = body(jd);
    const double H = CT::HoursToDegrees(CAASidereal::ApparentGreenwichSiderealTime(jd) - p.alpha)
                     - westLongitude;
    hourAngle = CT::MapToMinus180To180Range(H);
    altitude = CT::Equatorial2Horizontal(CT::DegreesToHours(H), p.delta, latitude).Y;
}

struct Site
{
    double west, latitude;
};

// Checks that every event reported for the days is a real crossing of h0 (or a real meridian
// passage) on the day or, reduced into it, on a neighbouring day: the method never makes up a
// time. Returns the number of days without a rise.
template <typename Body>
int CheckEventsAreReal(Body body, const Site& site, double h0, int days, int stride)
{
    int missing = 0;
    double worst = 0;
    const double start = CAADate(2024, 1, 1, true).Julian();
    for (int day = 0; day < days; day += stride) {
        const double jd0 = start + day;
        const Events e = EventsOf(body, jd0, site.west, site.latitude, h0);
        EXPECT_TRUE(e.transitValid);
        missing += !e.riseValid;
        const struct { bool valid; double hours; bool transit; } events[] = {
            {e.riseValid, e.rise, false}, {e.transitValid, e.transit, true},
            {e.setValid, e.set, false}};
        for (const auto& ev : events) {
            if (!ev.valid)
                continue;
            double best = 1e9;
            for (int shift = -1; shift <= 1; ++shift) {
                double altitude, hourAngle;
                AltitudeAt(body, jd0 + shift + ev.hours / 24, site.west, site.latitude, altitude,
                           hourAngle);
                best = std::min(best, std::fabs(ev.transit ? hourAngle : altitude - h0));
            }
            // The three-point interpolation of the Moon's place over two days is good to a few
            // hundredths of a degree.
            EXPECT_LT(best, 0.1) << "day " << day << " at " << ev.hours << " h";
            worst = std::max(worst, best);
        }
    }
    std::printf("latitude %.2f: worst %.4f deg, %d days without a rise\n", site.latitude, worst,
                missing);
    return missing;
}

TEST(AARiseTransitSet, EveryReportedEventIsReal)
{
    // A year of Moon days at a middle and at a high latitude (where the Moon stays up or down
    // for days), and of Sun days inside the polar circle and near the pole.
    EXPECT_EQ(CheckEventsAreReal(MoonAt, Site{0, 51.4772}, 0.125, 366, 1), 0);
    EXPECT_GT(CheckEventsAreReal(MoonAt, Site{-18.96, 69.65}, 0.125, 366, 1), 150);
    EXPECT_GT(CheckEventsAreReal(SunAt, Site{-18.96, 69.65}, -0.8333, 366, 3), 30);
    EXPECT_GT(CheckEventsAreReal(SunAt, Site{0, 89}, -0.8333, 366, 3), 100);
}

TEST(AARiseTransitSet, NoRealMoonriseOrMoonsetIsMissed)
{
    // Tromso, 2024: wherever the Moon really crosses h0 during the UT day (scanned every ten
    // minutes from its true places), the method reports that event, except where the Moon only
    // grazes h0 by less than the interpolation's error.
    const double h0 = 0.125, west = -18.96, latitude = 69.65;
    const double start = CAADate(2024, 1, 1, true).Julian();
    int daysWithBoth = 0;
    for (int day = 0; day < 366; ++day) {
        const double jd0 = start + day;
        const Events e = EventsOf(MoonAt, jd0, west, latitude, h0);
        bool rises = false, sets = false;
        double lowest = 1e9, highest = -1e9;  // of the altitude above h0 during the day
        double altitude, hourAngle;
        AltitudeAt(MoonAt, jd0, west, latitude, altitude, hourAngle);
        double before = altitude - h0;
        for (int step = 1; step <= 144; ++step) {
            AltitudeAt(MoonAt, jd0 + step / 144.0, west, latitude, altitude, hourAngle);
            const double after = altitude - h0;
            rises = rises || (before < 0 && after >= 0);
            sets = sets || (before >= 0 && after < 0);
            lowest = std::min(lowest, after);
            highest = std::max(highest, after);
            before = after;
        }
        daysWithBoth += rises && sets;
        const bool grazing = std::min(-lowest, highest) < 0.05;
        if (rises && !e.riseValid && !grazing)
            ADD_FAILURE() << "day " << day << " rise missed";
        if (sets && !e.setValid && !grazing)
            ADD_FAILURE() << "day " << day << " set missed";
    }
    EXPECT_GT(daysWithBoth, 150);
}

TEST(AARiseTransitSet, MoonThatNeitherRisesNorSets)
{
    // Tromso, 2024 January: with the declination beyond 20.35 degrees the Moon stays below
    // (south) or above (north) the horizon all day.
    const double start = CAADate(2024, 1, 1, true).Julian();
    int below = 0, above = 0;
    for (int day = 0; day < 31; ++day) {
        const Events e = EventsOf(MoonAt, start + day, -18.96, 69.65, 0.125);
        const Place p = MoonAt(start + day);
        if (p.delta < -21.5 || p.delta > 21.5) {
            EXPECT_FALSE(e.riseValid) << day;
            EXPECT_FALSE(e.setValid) << day;
            EXPECT_EQ(e.rise + e.set, 0);
            EXPECT_TRUE(e.transitValid);
            (p.delta < 0 ? below : above) += 1;
        }
    }
    EXPECT_GT(below, 3);
    EXPECT_GT(above, 3);
}

TEST(AARiseTransitSet, NoTimeFromAnImpossiblePlace)
{
    Events e;
    CAARiseTransitSet::Calculate(std::nan(""), 1, 10, 1.1, 10.2, 1.2, 10.4, 0, 45, -0.5667, e.rise,
                                 e.transit, e.set, e.riseValid, e.transitValid, e.setValid);
    EXPECT_FALSE(e.riseValid || e.transitValid || e.setValid);
    EXPECT_EQ(e.rise + e.transit + e.set, 0);
}

} // namespace
