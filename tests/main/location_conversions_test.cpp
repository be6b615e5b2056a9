// Date, time, angle and coordinate conversions of the Conversions menu's dialogs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "AACoordinateTransformation.h"
#include "Conversions.h"

namespace {


DateTimeFields Fields(double year, int month, double day, double hour, double minute, double second)
{
    return {year, month, day, hour, minute, second};
}

// Sputnik's launch, 1957 October 4.81, is JD 2436116.31 (Meeus, Astronomical Algorithms, 2nd ed.,
// Example 7.a); J2000.0 is JD 2451545.0 by definition.
TEST(LocationConversions, CalendarToJulianDayText)
{
    EXPECT_EQ(JulianDayText(CalendarToJulianDay(Fields(1957, 10, 4, 19, 26, 24))), "2436116.310000");
    EXPECT_EQ(JulianDayText(CalendarToJulianDay(Fields(2000, 1, 1, 12, 0, 0))), "2451545.000000");
    EXPECT_EQ(JulianDayText(CalendarToJulianDay(Fields(2024, 9, 15, 0, 0, 0))), "2460568.500000");
}

TEST(LocationConversions, JulianDayToCalendar)
{
    const CalendarTexts sputnik = JulianDayToCalendarTexts(2436116.31);
    ASSERT_TRUE(sputnik.valid);
    EXPECT_EQ(sputnik.year, "1957");
    EXPECT_EQ(sputnik.month, "10");
    EXPECT_EQ(sputnik.monthIndex, 9);
    EXPECT_EQ(sputnik.day, "4");
    EXPECT_EQ(sputnik.hour, "19");
    EXPECT_EQ(sputnik.minute, "26");
    EXPECT_EQ(sputnik.second, "24.0");

}

// Far outside 1900 to 2100 a Julian day is shown all the same, in the calendar then in use: the
// Julian calendar before 1582 October 15, as Julian days are counted (Meeus, Astronomical
// Algorithms, ch. 7: JD 2299160.5 is 1582 October 15, the day after 1582 October 4, and the
// chapter's table of dates and Julian days). Before, JD 2299160.0 was shown as 1582 October 14 and
// JD 0 as -4713 November 24, dates of the Gregorian calendar extended backwards.
TEST(LocationConversions, AJulianDayBeforeTheGregorianCalendarIsADateOfTheJulianCalendar)
{
    const struct {
        double julianDay;
        const char* date; // year/month/day hour:minute
    } cases[] = {
        {0.0, "-4712/1/1 12:0"},
        {2299159.5, "1582/10/4 0:0"},
        {2299160.0, "1582/10/4 12:0"},
        {2299160.5, "1582/10/15 0:0"},
        {2299160.4999999, "1582/10/15 0:0"}, // rounded to the tenth of a second: the next day
        {2026871.8, "837/4/10 7:12"},   // 837 April 10.3
        {1355866.5, "-1000/2/29 0:0"},  // a leap day of the Julian calendar only
        {1676496.5, "-123/12/31 0:0"},
        {2451545.0, "2000/1/1 12:0"},
    };
    for (const auto& c : cases) {
        const CalendarTexts t = JulianDayToCalendarTexts(c.julianDay);
        ASSERT_TRUE(t.valid) << c.julianDay;
        EXPECT_EQ(t.year + "/" + t.month + "/" + t.day + " " + t.hour + ":" + t.minute, c.date) << c.julianDay;
    }
}

// The last Julian day the conversion accepts, 5373484.5, is 8000 Gregorian years (20 cycles of
// 146097 days) after 2000 January 1, 0 h (JD 2451544.5): 10000 January 1, 0 h, the instant AD 9999
// ends. A minute earlier is the last minute of 31 December 9999.
TEST(LocationConversions, TheLastAcceptedJulianDayEndsAD9999)
{
    ASSERT_EQ(2451544.5 + 20 * 146097, kJulianDayField.high);
    const CalendarTexts end = JulianDayToCalendarTexts(kJulianDayField.high);
    ASSERT_TRUE(end.valid);
    EXPECT_EQ(end.year, "10000");
    EXPECT_EQ(end.month, "1");
    EXPECT_EQ(end.day, "1");
    EXPECT_EQ(end.hour, "0");
    EXPECT_EQ(end.minute, "0");
    const CalendarTexts lastMinute = JulianDayToCalendarTexts(kJulianDayField.high - 1.0 / 1440);
    ASSERT_TRUE(lastMinute.valid);
    EXPECT_EQ(lastMinute.year, "9999");
    EXPECT_EQ(lastMinute.month, "12");
    EXPECT_EQ(lastMinute.day, "31");
    EXPECT_EQ(lastMinute.hour, "23");
    EXPECT_EQ(lastMinute.minute, "59");
}

TEST(LocationConversions, JulianDayWithoutCalendarDateIsRefused)
{
    for (double julianDay : {1e12, -1e12, std::nan(""), HUGE_VAL})
        EXPECT_FALSE(JulianDayToCalendarTexts(julianDay).valid) << julianDay;
}

TEST(LocationConversions, FieldNumberCountsNonNumbersAsZero)
{
    EXPECT_EQ(FieldNumber(""), 0.0);
    EXPECT_EQ(FieldNumber("abc"), 0.0);
    EXPECT_EQ(FieldNumber("nan"), 0.0);
    EXPECT_EQ(FieldNumber("inf"), 0.0);
    EXPECT_EQ(FieldNumber("-20.51"), -20.51);
    EXPECT_EQ(FieldNumber("12abc"), 12.0);
}

const DateTimeIds kIds = {1, 2, 3, 4, 5};

TEST(LocationConversions, DateTimeChecksPassTheLimits)
{
    struct Case { int month; DateTimeTexts texts; };
    for (const Case& c : {Case{1, {"1900", "1", "24", "60", "60"}}, Case{12, {"2100", "31", "0", "0", "0"}},
                          Case{2, {"2024", "29", "12", "0", "0"}}, Case{9, {" 2026", "30 ", "0", "0", "0.5"}}}) {
        DateTimeFields fields = {};
        const FieldChecks checks = CheckDateTimeTexts(c.month, c.texts, kIds, &fields);
        EXPECT_TRUE(checks.problems.empty()) << FieldChecksMessage(checks);
        EXPECT_EQ(fields.month, c.month);
        EXPECT_EQ(fields.year, std::atof(c.texts.year.c_str()));
        EXPECT_EQ(fields.day, std::atof(c.texts.day.c_str()));
    }
}

// A bad field names itself and its range, all bad fields in one message; nothing is taken (the
// fields stay as they were).
TEST(LocationConversions, DateTimeChecksNameEveryBadField)
{
    struct Case {
        int month;
        DateTimeTexts texts;
        const char* message;
        int first;
    };
    const Case cases[] = {
        {1, {"1899", "1", "0", "0", "0"}, "Invalid Year: a whole number from 1900 to 2100", 1},
        {1, {"99999", "1", "0", "0", "0"}, "Invalid Year: a whole number from 1900 to 2100", 1},
        {4, {"2020", "31", "0", "0", "0"}, "Invalid Day: a whole number from 1 to 30", 2},
        {2, {"2023", "31", "0", "0", "0"}, "Invalid Day: a whole number from 1 to 28", 2},
        {2, {"2023", "29", "0", "0", "0"}, "Invalid Day: a whole number from 1 to 28", 2},
        {1, {"2020", "", "0", "0", "0"}, "Invalid Day: a whole number from 1 to 31", 2},
        {1, {"2020", "0.5", "0", "0", "0"}, "Invalid Day: a whole number from 1 to 31", 2},
        {1, {"2020", "1", "24.5", "0", "0"}, "Invalid Hours: a number from 0 to 24", 3},
        {1, {"1e300", "x", "-1", "61", "-0.1"},
         "Invalid Year: a whole number from 1900 to 2100\nInvalid Day: a whole number from 1 to 31\n"
         "Invalid Hours: a number from 0 to 24\nInvalid Minutes: a number from 0 to 60\n"
         "Invalid Seconds: a number from 0 to 60", 1},
    };
    for (const Case& c : cases) {
        DateTimeFields fields = {7, 7, 7, 7, 7, 7};
        const FieldChecks checks = CheckDateTimeTexts(c.month, c.texts, kIds, &fields);
        EXPECT_EQ(FieldChecksMessage(checks), c.message) << c.texts.year << " " << c.texts.day;
        EXPECT_EQ(checks.firstBadField, c.first);
        EXPECT_EQ(fields.year, 7.0);
        EXPECT_EQ(fields.day, 7.0);
    }
}

// RA 25 h, a sign "x" and the like: refused with their field named, nothing converted.
TEST(LocationConversions, EquatorialEntryIsChecked)
{
    struct Case { EquatorialEntry entry; const char* message; int first; };
    const int ids[7] = {1, 2, 3, 4, 5, 6, 7};
    auto entry = [&ids](const char* h, const char* m, const char* s, const char* sign, const char* d,
                        const char* dm, const char* ds) {
        EquatorialEntry e{{h, m, s, sign, d, dm, ds}, {}};
        for (int k = 0; k < 7; ++k) e.id[k] = ids[k];
        return e;
    };
    const Case cases[] = {
        {entry("6", "45", "8.9", "-", "16", "42", "58"), "", 0},
        {entry("25", "0", "0", "+", "10", "0", "0"), "Invalid RA Hours: a whole number from 0 to 23", 1},
        {entry("6", "45", "8.9", "x", "16", "42", "58"), "Invalid Declination Sign: + or -", 4},
        {entry("6", "45", "8.9", "", "16", "42", "58"), "Invalid Declination Sign: + or -", 4},
        {entry("6", "60", "8.9", "+", "91", "0", "0"),
         "Invalid RA Minutes: a whole number from 0 to 59\nInvalid Declination Degrees: a whole number from 0 to 90", 2},
        {entry("6", "0", "0", "+", "90", "30", "0"), "Invalid Declination: 90 degrees at most", 5},
        {entry("abc", "", "nan", "=", "x", "-1", "60"),
         "Invalid RA Hours: a whole number from 0 to 23\nInvalid RA Minutes: a whole number from 0 to 59\n"
         "Invalid RA Seconds: a number from 0 to below 60\nInvalid Declination Sign: + or -\n"
         "Invalid Declination Degrees: a whole number from 0 to 90\n"
         "Invalid Declination Minutes: a whole number from 0 to 59\n"
         "Invalid Declination Seconds: a number from 0 to below 60", 1},
        // Seconds with a fraction up to the next minute: 59.9999 was refused as above "59.999".
        {entry("23", "59", "59.9999", "+", "10", "59", "59.9999"), "", 0},
        {entry("6", "45", "60", "+", "10", "0", "0"), "Invalid RA Seconds: a number from 0 to below 60", 3},
        {entry("6", "45", "8.9", "+", "10", "0", "60.0"), "Invalid Declination Seconds: a number from 0 to below 60", 7},
    };
    for (const Case& c : cases) {
        EquatorialFields fields{};
        fields.raHours = -7;
        const FieldChecks checks = CheckEquatorialEntry(c.entry, &fields);
        EXPECT_EQ(FieldChecksMessage(checks), c.message) << c.entry.text[0];
        EXPECT_EQ(checks.firstBadField, c.first);
        EXPECT_EQ(fields.raHours, c.first == 0 ? std::atof(c.entry.text[0].c_str()) : -7.0);
    }
    EclipticFields ecliptic{};
    const FieldChecks bad = CheckEclipticEntry({{"361", "x", "91"}, {1, 2, 3}}, &ecliptic);
    EXPECT_EQ(FieldChecksMessage(bad), "Invalid Ecliptic Longitude: a number from 0 to 360\n"
                                       "Invalid Latitude Sign: + or -\n"
                                       "Invalid Ecliptic Latitude: a number from 0 to 90");
    EXPECT_TRUE(CheckEclipticEntry({{"101.5", "-", "5"}, {1, 2, 3}}, &ecliptic).problems.empty());
    EXPECT_EQ(ecliptic.latitudeSign, "-");
    EXPECT_EQ(ecliptic.longitude, 101.5);
}

TEST(LocationConversions, GreenwichMeanSiderealTime)
{
    // 1987 April 10 at 0 h and at 19:21:00 UT: Meeus, Astronomical Algorithms, 2nd ed., Examples
    // 12.a and 12.b.
    SiderealTexts midnight = GreenwichSiderealTexts(Fields(1987, 4, 10, 0, 0, 0));
    EXPECT_EQ(midnight.hours, "13");
    EXPECT_EQ(midnight.minutes, "10");
    EXPECT_EQ(midnight.seconds, "46.3668");
    SiderealTexts evening = GreenwichSiderealTexts(Fields(1987, 4, 10, 19, 21, 0));
    EXPECT_EQ(evening.hours, "8");
    EXPECT_EQ(evening.minutes, "34");
    EXPECT_EQ(evening.seconds, "57.0896");
}

// Seconds that round to 60 carry into the minutes and the hours, and 24 h reads 0 h.
TEST(LocationConversions, SiderealSecondsCarry)
{
    const SiderealTexts texts = SiderealSplitTexts(1 + (59 + 59.99996 / 60) / 60);
    EXPECT_EQ(texts.hours, "2");
    EXPECT_EQ(texts.minutes, "0");
    EXPECT_EQ(texts.seconds, "0.0000");
    const SiderealTexts midnight = SiderealSplitTexts(23 + (59 + 59.99996 / 60) / 60);
    EXPECT_EQ(midnight.hours + " " + midnight.minutes + " " + midnight.seconds, "0 0 0.0000");
}

TEST(LocationConversions, DmsAndDegrees)
{
    EXPECT_EQ(DmsToDegreesText(20, 30, 36), "20.51000");
    // A negative angle: the sign typed on the degrees, "-0" too; minutes and seconds without one.
    EXPECT_EQ(DmsToDegreesText(-20, 30, 36), "-20.51000");
    EXPECT_EQ(DmsToDegreesText(-0.0, 30, 0), "-0.50000");
    EXPECT_EQ(DmsToDegreesText(0, 0, 0), "0.00000");
    // Within one turn, sign kept: 360 degrees is 0, more than a turn is reduced by it; a figure
    // that rounds to a whole turn reads 0 (as an ecliptic longitude does).
    EXPECT_EQ(DmsToDegreesText(360, 0, 0), "0.00000");
    EXPECT_EQ(DmsToDegreesText(-360, 0, 0), "0.00000");
    EXPECT_EQ(DmsToDegreesText(359, 59, 59.99999), "0.00000");
    EXPECT_EQ(DmsToDegreesText(-359, 59, 59.99999), "0.00000");
    EXPECT_EQ(DmsToDegreesText(360, 30, 0), "0.50000");
    EXPECT_EQ(DmsToDegreesText(359, 59, 59.9), "359.99997");
    // Seconds with a fraction carry into the degrees' last decimal: 10 59 59.9999 is 10.99999997.
    EXPECT_EQ(DmsToDegreesText(10, 59, 59.9999), "11.00000");

    // 1 degree = 60' = 3600"; shown to the whole second, a rounded 60" carried into the minutes and
    // 60' into the degrees; the sign on the degrees alone.
    struct Case {
        double degrees;
        const char *d, *m, *s;
    };
    const Case cases[] = {
        {20.51, "20", "30", "36"},
        {-20.51, "-20", "30", "36"},
        {0, "0", "0", "0"},
        {-0.5, "-0", "30", "0"},
        {-0.0001, "0", "0", "0"},          // rounds to no angle: no sign
        {359.99999, "0", "0", "0"},        // 359 59' 59.964": a whole turn
        {359.9999999, "0", "0", "0"},      // shown "360 0 0" before
        {360, "0", "0", "0"},
        {-360, "0", "0", "0"},
        {-359.99999, "0", "0", "0"},
        {359.99, "359", "59", "24"},
        {10.99999, "11", "0", "0"},
        {1.0 / 60 - 1e-7, "0", "1", "0"},  // 59.9996" is a whole minute
        {-45.5083333, "-45", "30", "30"},
    };
    for (const Case& c : cases) {
        const DmsTexts texts = DegreesToDmsTexts(c.degrees);
        EXPECT_EQ(texts.degrees, c.d) << c.degrees;
        EXPECT_EQ(texts.minutes, c.m) << c.degrees;
        EXPECT_EQ(texts.seconds, c.s) << c.degrees;
    }
}

TEST(LocationConversions, DmsRoundTripWithinHalfASecond)
{
    for (double degrees : {-359.999, -123.4567, -0.5, -0.0083, 0.0083, 0.5, 89.99995, 200.1234}) {
        const DmsTexts texts = DegreesToDmsTexts(degrees);
        const double back = std::atof(DmsToDegreesText(std::strtod(texts.degrees.c_str(), nullptr),
                                                       std::atof(texts.minutes.c_str()),
                                                       std::atof(texts.seconds.c_str()))
                                          .c_str());
        // Round trip through the texts, to the half second they are rounded to.
        EXPECT_NEAR(back, degrees, 0.5 / 3600 + 1e-5) << degrees;
        EXPECT_LT(std::atof(texts.minutes.c_str()), 60) << degrees;
        EXPECT_LT(std::atof(texts.seconds.c_str()), 60) << degrees;
    }
}

TEST(LocationConversions, EquatorialToEcliptic)
{
    const EclipticTexts origin = EquatorialToEclipticTexts({0, 0, 0, "+", 0, 0, 0});
    EXPECT_TRUE(origin.notices.empty());
    EXPECT_EQ(origin.longitude, "0.0000000");
    EXPECT_EQ(origin.latitude, "0.0000000");
    EXPECT_EQ(origin.latitudeSign, "+");

    // Pollux: 7h45m18.946s, +28 01 34.26 gives 113.215630, +6.684170.
    // Ex. 13.a (shared/data/astro/sidereal-coordinates-rise-set.md).
    const EclipticTexts pollux = EquatorialToEclipticTexts({7, 45, 18.946, "+", 28, 1, 34.26});
    EXPECT_NEAR(std::atof(pollux.longitude.c_str()), 113.215630, 2e-6);
    EXPECT_NEAR(std::atof(pollux.latitude.c_str()), 6.684170, 2e-6);
    EXPECT_EQ(pollux.latitudeSign, "+");

    // A southern declination gives a southern latitude, shown without sign beside its "-".
    const EclipticTexts south = EquatorialToEclipticTexts({6, 0, 0, "-", 40, 0, 0});
    EXPECT_EQ(south.latitudeSign, "-");
    EXPECT_NE(south.latitude[0], '-');
}

TEST(LocationConversions, DeclinationSignNotices)
{
    const EclipticTexts empty = EquatorialToEclipticTexts({7, 45, 18.946, "", 28, 1, 34.26});
    ASSERT_EQ(empty.notices.size(), 1u);
    EXPECT_STREQ(empty.notices[0], "Include a + or - sign");
    const EclipticTexts plus = EquatorialToEclipticTexts({7, 45, 18.946, "+", 28, 1, 34.26});
    EXPECT_EQ(empty.longitude, plus.longitude); // converted as positive
    EXPECT_EQ(empty.latitude, plus.latitude);

    const EclipticTexts equals = EquatorialToEclipticTexts({7, 45, 18.946, "=", 28, 1, 34.26});
    ASSERT_EQ(equals.notices.size(), 1u);
    EXPECT_STREQ(equals.notices[0], "Error: Do not use = sign");
    EXPECT_EQ(equals.longitude, plus.longitude);
}

TEST(LocationConversions, EclipticToEquatorial)
{
    const EquatorialTexts origin = EclipticToEquatorialTexts({0, 0, "+"});
    EXPECT_TRUE(origin.notices.empty());
    EXPECT_EQ(origin.raHours, "0");
    EXPECT_EQ(origin.raMinutes, "0");
    EXPECT_EQ(origin.raSeconds, "0");
    EXPECT_EQ(origin.declinationSign, "+");
    EXPECT_EQ(origin.decDegrees, "0");
    EXPECT_EQ(origin.decMinutes, "0");
    EXPECT_EQ(origin.decSeconds, "0");

    // Pollux back again (7h45m18.946s, +28 01 34.26), rounded to the whole second.
    const EquatorialTexts pollux = EclipticToEquatorialTexts({113.215630, 6.684170, "+"});
    EXPECT_EQ(pollux.raHours, "7");
    EXPECT_EQ(pollux.raMinutes, "45");
    EXPECT_EQ(pollux.raSeconds, "19");
    EXPECT_EQ(pollux.declinationSign, "+");
    EXPECT_EQ(pollux.decDegrees, "28");
    EXPECT_EQ(pollux.decMinutes, "1");
    EXPECT_EQ(pollux.decSeconds, "34");

    const EquatorialTexts south = EclipticToEquatorialTexts({270, 10, "-"});
    EXPECT_EQ(south.latitudeSign, "-");
    EXPECT_EQ(south.declinationSign, "-");
    EXPECT_EQ(south.decDegrees, "33");
}

// Rounding to the last figure shown, by the definition of sexagesimal figures: 59.5 s and more
// carry into the minutes, the hours (degrees) and, for right ascension, 24 h reads 0 h. Each row is
// an equatorial place turned into ecliptic coordinates (the library's own transformation) and
// back through the dialog's conversion: a round trip to the rounded figure.
TEST(LocationConversions, EclipticToEquatorialRoundsAndCarries)
{
    struct Case {
        double raHours, raMinutes, raSeconds, decDegrees, decMinutes, decSeconds; // (right ascension in hours)
        const char* shown; // "h m s sign d m s"
    };
    const Case cases[] = {
        {5, 59, 59.7, 10, 59, 59.6, "6 0 0 + 11 0 0"},
        {5, 59, 59.3, 10, 59, 59.3, "5 59 59 + 10 59 59"},
        {23, 59, 59.8, -10, -59, -59.8, "0 0 0 - 11 0 0"},
        {12, 0, 0.4, -0.0, -0.0, -0.3, "12 0 0 + 0 0 0"},     // rounds to no declination: "+"
        {0, 0, 0.6, 0, 59, 59.6, "0 0 1 + 1 0 0"},
        {18, 29, 59.55, -66, -29, -59.55, "18 30 0 - 66 30 0"},
    };
    for (const Case& c : cases) {
        const double alpha = CAACoordinateTransformation::DMSToDegrees(c.raHours, c.raMinutes, c.raSeconds);
        const double delta = CAACoordinateTransformation::DMSToDegrees(c.decDegrees, c.decMinutes, c.decSeconds);
        const CAA2DCoordinate ecliptic =
            CAACoordinateTransformation::Equatorial2Ecliptic(alpha, delta, kConversionObliquity);
        const EquatorialTexts t = EclipticToEquatorialTexts(
            {ecliptic.X, std::fabs(ecliptic.Y), ecliptic.Y < 0 ? "-" : "+"});
        EXPECT_EQ(t.raHours + " " + t.raMinutes + " " + t.raSeconds + " " + t.declinationSign + " " + t.decDegrees +
                      " " + t.decMinutes + " " + t.decSeconds,
                  c.shown)
            << c.raHours << "h " << c.raMinutes << "m " << c.raSeconds << "s";
    }
    // Ecliptic (0, +0.000001 deg) lies 0.0001 s of right ascension before 0 h: 0 h 00 m 00 s.
    const EquatorialTexts nearEquinox = EclipticToEquatorialTexts({0, 0.000001, "+"});
    EXPECT_EQ(nearEquinox.raHours + " " + nearEquinox.raMinutes + " " + nearEquinox.raSeconds, "0 0 0");
    EXPECT_EQ(nearEquinox.declinationSign + nearEquinox.decDegrees, "+0");
}

// The ecliptic longitude to its 7 decimals: one that rounds to 360 is 0 (the same direction).
TEST(LocationConversions, EquatorialToEclipticLongitudeWrapsAt360)
{
    // 23h59m59.99999s on the equator: 0.00000004 degrees before the equinox along the ecliptic.
    const EclipticTexts texts = EquatorialToEclipticTexts({23, 59, 59.99999, "+", 0, 0, 0});
    EXPECT_EQ(texts.longitude, "0.0000000");
    EXPECT_EQ(texts.latitude, "0.0000000");
    EXPECT_EQ(texts.latitudeSign, "+");
    // 0.1 s (0.000417 deg) of right ascension before the equinox on the equator is cos(eps) times
    // as much, 0.000382 deg, of ecliptic longitude: 359.999618.
    const EclipticTexts before = EquatorialToEclipticTexts({23, 59, 59.9, "+", 0, 0, 0});
    EXPECT_EQ(before.longitude.substr(0, 8), "359.9996");
}

// A Julian day's clock is rounded to the tenth of a second shown and carried into the minutes,
// the hours and the date (J2000.0 = 2000 January 1, 12 h: JD 2451545.0; a day is 86400 s).
TEST(LocationConversions, JulianDayToCalendarRoundsAndCarries)
{
    struct Case {
        double secondsFromJ2000;
        const char* shown; // "year month day hour minute second"
    };
    const Case cases[] = {
        {43199.96, "2000 1 2 0 0 0.0"},            // 23:59:59.96 of January 1
        {43199.94, "2000 1 1 23 59 59.9"},
        {-43200.0 - 0.03, "2000 1 1 0 0 0.0"},     // 23:59:59.97 of 1999 December 31
        {-43200.0 - 0.06, "1999 12 31 23 59 59.9"},
        {2099.97, "2000 1 1 12 35 0.0"},           // 12:34:59.97
        {59.26, "2000 1 1 12 0 59.3"},
        {59 * 86400.0 + 43199.98, "2000 3 1 0 0 0.0"},  // the last instant of 29 February 2000
    };
    for (const Case& c : cases) {
        const CalendarTexts t = JulianDayToCalendarTexts(2451545.0 + c.secondsFromJ2000 / 86400.0);
        ASSERT_TRUE(t.valid) << c.shown;
        EXPECT_EQ(t.year + " " + t.month + " " + t.day + " " + t.hour + " " + t.minute + " " + t.second, c.shown);
        EXPECT_EQ(t.monthIndex + 1, std::atoi(t.month.c_str()));
    }
}

TEST(LocationConversions, LatitudeSignNotices)
{
    const EquatorialTexts empty = EclipticToEquatorialTexts({113.215630, 6.684170, ""});
    ASSERT_EQ(empty.notices.size(), 1u);
    EXPECT_STREQ(empty.notices[0], "Include a + or - sign");
    EXPECT_EQ(empty.latitudeSign, "+");
    EXPECT_EQ(empty.decDegrees, "28");
    const EquatorialTexts equals = EclipticToEquatorialTexts({0, 0, "="});
    ASSERT_EQ(equals.notices.size(), 1u);
    EXPECT_STREQ(equals.notices[0], "Error: Do not use = sign");
    EXPECT_EQ(equals.latitudeSign, "+");
}

TEST(LocationConversions, HelpTexts)
{
    EXPECT_NE(std::string(kJulianDayHelpText).find("(at 12 h UT).\n\r\n\rFor example, the JD"), std::string::npos);
    EXPECT_NE(std::string(kDmsHelpText).find("20° 30' 36'' converts to 20.510 degrees. "), std::string::npos);
    EXPECT_EQ(std::string(kSiderealHelpText).find("The mean sidereal time is the angle"), 0u);
}

} // namespace
