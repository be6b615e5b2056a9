// Every event of each local date, against the body's own altitude and hour angle: a brute-force
// scan of the true place every few seconds, and the closed form for a body that stands still.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "AADate.h"
#include "AASidereal.h"
#include "LocalDateEvents.h"
#include "MathConstants.h"

namespace {

const double kDegree = kPi / 180;
const double kFirstDate = 2460645.5;  // 2024 December 1, 0 h UT
const double kSecond = 1.0 / 86400;

// Hour angle (degrees, -180 to 180) and altitude above the standard altitude (degrees) of a body
// at an instant, from the apparent sidereal time and the place.
struct Standing {
    double hourAngle, height;
};

Standing StandingOf(const PlaceAtInstant& placeAt, const ObserverPlace& site, double jd)
{
    // The local sidereal time is Greenwich's plus the east longitude.
    const BodyPlace p = placeAt(jd);
    const double H = std::remainder((CAASidereal::ApparentGreenwichSiderealTime(jd) - p.raHours) * 15.0 +
                                        site.longitude,
                                    360.0);
    const double phi = site.latitude * kDegree, delta = p.decDegrees * kDegree;
    const double altitude =
        std::asin(std::sin(phi) * std::sin(delta) + std::cos(phi) * std::cos(delta) * std::cos(H * kDegree)) / kDegree;
    return {H, altitude - p.standardAltitude};
}

// The events in [from, to) found by stepping through the true place: each sign change of the
// height (rising: upwards) and upward zero of the hour angle, placed by linear interpolation
// within the step.
struct Crossings {
    std::vector<double> rises, transits, sets;
};

Crossings TrueScan(const PlaceAtInstant& placeAt, const ObserverPlace& site, double from, double to, double step)
{
    Crossings found;
    Standing before = StandingOf(placeAt, site, from);
    for (double t = from; t < to; t += step) {
        const Standing after = StandingOf(placeAt, site, t + step);
        const double heightAt = t + step * before.height / (before.height - after.height);
        if (before.height < 0 && after.height >= 0)
            found.rises.push_back(heightAt);
        if (before.height >= 0 && after.height < 0)
            found.sets.push_back(heightAt);
        if (before.hourAngle < 0 && after.hourAngle >= 0 && after.hourAngle - before.hourAngle < 180)
            found.transits.push_back(t + step * before.hourAngle / (before.hourAngle - after.hourAngle));
        before = after;
    }
    return found;
}

// Each date's events as the scan finds them, each within `tolerance` days.
void ExpectEventsOfEachDate(const std::vector<LocalDateRow>& rows, const PlaceAtInstant& placeAt,
                            const ObserverPlace& site, double tolerance)
{
    for (const LocalDateRow& row : rows) {
        SCOPED_TRACE(std::to_string(row.date.month) + "/" + std::to_string(row.date.day));
        const Crossings expected = TrueScan(placeAt, site, row.start, row.start + 1, 10 * kSecond);
        const std::vector<double>* shown[3] = {&row.events.rises, &row.events.transits, &row.events.sets};
        const std::vector<double>* found[3] = {&expected.rises, &expected.transits, &expected.sets};
        for (int k = 0; k < 3; ++k) {
            ASSERT_EQ(shown[k]->size(), found[k]->size()) << "kind " << k;
            for (std::size_t i = 0; i < found[k]->size(); ++i)
                EXPECT_NEAR((*shown[k])[i], (*found[k])[i], tolerance) << "kind " << k << " #" << i;
        }
        // Up at the date's start exactly when the scan says so.
        EXPECT_EQ(row.upAtStart, StandingOf(placeAt, site, row.start).height >= 0);
    }
}

// A made-up body on the celestial equator whose right ascension falls by 3 hours a day: seen from
// the ground it comes round every 21.3 hours, so some dates hold two of each event.
BodyPlace FastBody(double jd)
{
    const double ra = std::fmod(12.0 - 3.0 * (jd - kFirstDate), 24.0);
    return {ra < 0 ? ra + 24.0 : ra, 0.0, 0.0};
}

// A Moon-like body whose declination wobbles by 30" every three hours: the places the scan
// interpolates (half a day apart) miss the wobble, the true place does not.
BodyPlace WobblingBody(double jd)
{
    const double days = jd - kFirstDate;
    const double ra = std::fmod(6.0 + 0.9 * days, 24.0);
    const double dec = 20.0 * std::sin(0.23 * days) + 30.0 / 3600 * std::sin(2 * kPi * days * 8);
    return {ra, dec, 0.125};
}

// The instant of UT, from `after` on, when the local sidereal time (degrees, apparent) reaches
// `theta`: Newton on the sidereal time.
double WhenSiderealTime(double theta, double longitudeEast, double after)
{
    double jd = after;
    for (int i = 0; i < 20; ++i) {
        const double local = CAASidereal::ApparentGreenwichSiderealTime(jd) * 15 + longitudeEast;
        double gap = std::remainder(theta - local, 360.0);
        if (i == 0 && gap < 0)
            gap += 360;
        jd += gap / 360.98564736629;
    }
    return jd;
}

} // namespace

TEST(EventsByLocalDate, EveryEventOfADateWhenABodyComesRoundTwice)
{
    const ObserverPlace site = ObserverAt(0.0, 0.0, 0.0);
    const std::vector<LocalDateRow> rows = EventsByLocalDate({2024, 12, 1}, 10, 0.0, site, FastBody);
    ASSERT_EQ(rows.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(rows[i].date, (CalendarDate{2024, 12, 1 + i}));
        EXPECT_DOUBLE_EQ(rows[i].start, kFirstDate + i);
    }
    ExpectEventsOfEachDate(rows, FastBody, site, 1 * kSecond);
    int datesWithTwo = 0;
    for (const LocalDateRow& row : rows)
        datesWithTwo += row.events.rises.size() > 1 || row.events.sets.size() > 1 || row.events.transits.size() > 1;
    EXPECT_GT(datesWithTwo, 0);
}

// At 66 deg N the wobbling body rises and sets slowly; its events come from its true place.
TEST(EventsByLocalDate, TimedFromTheTruePlaceNotTheInterpolatedOne)
{
    const ObserverPlace site = ObserverAt(66.0, 20.0, 0.0);
    const std::vector<LocalDateRow> rows = EventsByLocalDate({2024, 12, 1}, 30, 1.0, site, WobblingBody, kMoonPlaceStep);
    ASSERT_EQ(rows.size(), 30u);
    ExpectEventsOfEachDate(rows, WobblingBody, site, 1 * kSecond);
}

// A body that stands still at the declination where its greatest altitude at 64.15 deg N
// exceeds its standard altitude by a little: it is up for a few minutes around its transit. The
// closed form gives the hour angles of its rise and set, +-H0 with cos H0 = (sin h0 - sin phi
// sin delta) / (cos phi cos delta); every appearance is found and timed within a second.
// Likewise a body whose least altitude falls short of it: down for a few minutes at its lower
// culmination, as the Sun near midnight at the start and end of the midnight Sun.
TEST(EventsByLocalDate, AppearancesAndDisappearancesOfAFewMinutes)
{
    const double latitude = 64.15, east = -21.93, ra = 5.0;
    const double phi = latitude * kDegree;
    struct Case {
        double minutes;  // the appearance (disappearance) the body's declination gives
        bool nearUpper;
    };
    for (const Case c : {Case{3, true}, Case{6, true}, Case{11, true}, Case{30, true}, Case{4, false},
                         Case{12, false}}) {
        SCOPED_TRACE(std::to_string(c.minutes) + (c.nearUpper ? " up" : " down"));
        // The hour angle of the crossings, and the declination that puts them there (h0 = 0).
        const double H0 = c.nearUpper ? c.minutes / 2 * 0.25068 : 180 - c.minutes / 2 * 0.25068;
        // 0 = sin phi sin delta + cos phi cos delta cos H0: tan delta = -cos H0 / tan phi.
        const double delta = std::atan(-std::cos(H0 * kDegree) / std::tan(phi)) / kDegree;
        const PlaceAtInstant still = [=](double) { return BodyPlace{ra, delta, 0.0}; };
        const std::vector<LocalDateRow> rows = EventsByLocalDate({2027, 6, 20}, 3, 0.0, ObserverAt(latitude, east, 0.0), still);
        ASSERT_EQ(rows.size(), 3u);
        for (const LocalDateRow& row : rows) {
            SCOPED_TRACE(row.date.day);
            const double rise = WhenSiderealTime(ra * 15 - H0, east, row.start);
            const double set = WhenSiderealTime(ra * 15 + H0, east, row.start);
            // Each event on the date that holds it (the tables start at 0 h UT here).
            ASSERT_EQ(row.events.rises.size(), rise < row.start + 1 ? 1u : 0u);
            ASSERT_EQ(row.events.sets.size(), set < row.start + 1 ? 1u : 0u);
            if (!row.events.rises.empty()) {
                EXPECT_NEAR(row.events.rises[0], rise, kSecond);
            }
            if (!row.events.sets.empty()) {
                EXPECT_NEAR(row.events.sets[0], set, kSecond);
            }
            const double upDays = c.nearUpper ? c.minutes / 1440 : 1 - c.minutes / 1440;
            EXPECT_NEAR(DaysAboveHorizon(row), upDays, 3 * kSecond);
        }
    }
}

TEST(EventsByLocalDate, DaysAboveTheHorizon)
{
    LocalDateRow row{{2027, 6, 16}, 100.5, true, {}};
    EXPECT_EQ(DaysAboveHorizon(row), 1.0);
    row.upAtStart = false;
    EXPECT_EQ(DaysAboveHorizon(row), 0.0);
    // Set 00:01, rise 02:56, up at 24 h: the Sun's day around midsummer at 64 deg N.
    row.upAtStart = true;
    row.events.sets = {100.5 + 1.0 / 1440};
    row.events.rises = {100.5 + 176.0 / 1440};
    EXPECT_NEAR(DaysAboveHorizon(row) * 1440, 1 + 1440 - 176, 1e-6);
}

// An event belongs to the date whose 00:00 to 24:00 holds it; a zone beyond a day gives no rows.
TEST(EventsByLocalDate, DatesAndZones)
{
    EXPECT_TRUE(EventsByLocalDate({2024, 12, 1}, 0, 0.0, ObserverAt(0.0, 0.0, 0.0), FastBody).empty());
    EXPECT_TRUE(EventsByLocalDate({2024, 12, 1}, -1, 0.0, ObserverAt(0.0, 0.0, 0.0), FastBody).empty());
    EXPECT_TRUE(EventsByLocalDate({2024, 12, 1}, 3, 25.0, ObserverAt(0.0, 0.0, 0.0), FastBody).empty());
    EXPECT_TRUE(EventsByLocalDate({2024, 12, 1}, 3, NAN, ObserverAt(0.0, 0.0, 0.0), FastBody).empty());
    EXPECT_TRUE(EventsByLocalDate({2024, 12, 1}, 3, 0.0, ObserverAt(0.0, 0.0, 0.0), FastBody, 0.0).empty());
    // Twelve hours east: the dates run from 12 h UT of the day before, and every event shown lies
    // within its own local date.
    const std::vector<LocalDateRow> east = EventsByLocalDate({2024, 12, 30}, 4, 12.0, ObserverAt(0.0, 0.0, 0.0), FastBody);
    ASSERT_EQ(east.size(), 4u);
    EXPECT_EQ(east[2].date, (CalendarDate{2025, 1, 1}));
    for (const LocalDateRow& row : east) {
        const double start = CAADate(row.date.year, row.date.month, row.date.day, true).Julian() - 12.0 / 24;
        EXPECT_DOUBLE_EQ(row.start, start);
        for (const std::vector<double>* kind : {&row.events.rises, &row.events.transits, &row.events.sets})
            for (double instant : *kind) {
                EXPECT_GE(instant, start);
                EXPECT_LT(instant, start + 1);
            }
    }
}

// The transit of a body moved by a hair moves by a hair: shifting the right ascension by delta
// hours moves the transit by delta * 15 / (the hour angle's rate), however the search for it
// went. Bodies moving steadily or speeding up (right ascension quadratic in time, which the cubic
// through the places follows exactly): the hour angle's kinks (where the equation of the
// equinoxes is interpolated) and curvature leave a search that stops at an end of a bracket a
// tenth of a second wide up to that much off, jumping between shifts.
TEST(EventsByLocalDate, TransitMovesSmoothlyWithThePlace)
{
    const ObserverPlace site = ObserverAt(40.0, -75.0, 0.0);
    for (const double curving : {0.0, 0.02, 0.08}) {  // hours a day squared
        SCOPED_TRACE(curving);
        const auto body = [curving](double shiftHours) {
            return PlaceAtInstant([=](double jd) {
                const double days = jd - kFirstDate;
                const double ra = 6.0 + shiftHours + 0.9 * days - curving * days * days;
                return BodyPlace{ra - 24.0 * std::floor(ra / 24.0), 10.0, -0.5667};
            });
        };
        const std::vector<LocalDateRow> unshifted = EventsByLocalDate({2024, 12, 1}, 10, 0.0, site, body(0.0));
        for (int k = 1; k <= 40; ++k) {
            const double shiftHours = k * 3e-8;  // steps of 0.0001 s of right ascension
            const std::vector<LocalDateRow> shifted = EventsByLocalDate({2024, 12, 1}, 10, 0.0, site, body(shiftHours));
            ASSERT_EQ(shifted.size(), unshifted.size());
            for (std::size_t d = 0; d < shifted.size(); ++d) {
                SCOPED_TRACE(std::to_string(k) + " " + std::to_string(d));
                ASSERT_EQ(shifted[d].events.transits.size(), 1u);
                ASSERT_EQ(unshifted[d].events.transits.size(), 1u);
                const double t = unshifted[d].events.transits[0];
                const double rate = 360.98564736629 - 15 * (0.9 - 2 * curving * (t - kFirstDate));  // degrees a day
                EXPECT_NEAR(shifted[d].events.transits[0] - t, shiftHours * 15 / rate, 1e-4 * kSecond);
            }
        }
    }
}
