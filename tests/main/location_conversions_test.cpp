// Date, time, angle and coordinate conversions of the Conversions menu's dialogs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "Conversions.h"

namespace {

const UtcTime kNow = {2026, 7, 4, 12, 34, 56};

DateTimeFields Fields(double year, int month, double day, double hour, double minute, double second)
{
    return {month, day, year, hour, minute, second};
}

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

    // Far outside 1900 to 2100, shown all the same (the proleptic Gregorian calendar).
    const CalendarTexts origin = JulianDayToCalendarTexts(0);
    ASSERT_TRUE(origin.valid);
    EXPECT_EQ(origin.year, "-4713");
    EXPECT_EQ(origin.month, "11");
    EXPECT_EQ(origin.day, "24");
    EXPECT_EQ(origin.hour, "12");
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

TEST(LocationConversions, DateTimeChecksPassTheLimits)
{
    for (DateTimeFields fields : {Fields(1900, 1, 1, 24, 60, 60), Fields(2100, 12, 31, 0, 0, 0),
                                  Fields(2024, 2, 29, 12, 0, 0), Fields(2026, 9, 30, 0, 0, 0)}) {
        const DateTimeFields before = fields;
        EXPECT_TRUE(CheckDateTimeFields(&fields, kNow).empty());
        EXPECT_EQ(fields.year, before.year);
        EXPECT_EQ(fields.day, before.day);
        EXPECT_EQ(fields.hour, before.hour);
    }
}

TEST(LocationConversions, DateTimeChecksReplaceFaultsInOrder)
{
    struct Case {
        DateTimeFields fields;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {Fields(1899, 1, 1, 0, 0, 0), {"Invalid Year"}},
        {Fields(2101, 1, 1, 0, 0, 0), {"Invalid Year"}},
        {Fields(2020, 4, 31, 0, 0, 0), {"Invalid Number of Days in Month"}},
        {Fields(2023, 2, 29, 0, 0, 0), {"Invalid Number of Days in Month"}},
        {Fields(2020, 1, 0, 0, 0, 0), {"Invalid Number of Days in Month"}},
        {Fields(2020, 1, 0.5, 0, 0, 0), {"Invalid Number of Days in Month"}},
        {Fields(2020, 1, 1, 24.5, 0, 0), {"Invalid Hours"}},
        {Fields(1e300, 1, 1e300, -1, 61, -0.1),
         {"Invalid Year", "Invalid Seconds", "Invalid Minutes", "Invalid Hours", "Invalid Number of Days in Month"}},
    };
    for (const Case& c : cases) {
        DateTimeFields fields = c.fields;
        const std::vector<DateTimeFault> faults = CheckDateTimeFields(&fields, kNow);
        std::vector<std::string> messages;
        for (const DateTimeFault& fault : faults)
            messages.push_back(fault.message);
        EXPECT_EQ(messages, c.messages);
    }
    DateTimeFields fields = Fields(1e300, 1, 1e300, -1, 61, -0.1);
    const std::vector<DateTimeFault> faults = CheckDateTimeFields(&fields, kNow);
    ASSERT_EQ(faults.size(), 5u);
    EXPECT_EQ(faults[0].replacement, 2026);
    EXPECT_EQ(faults[4].replacement, 4);
    EXPECT_EQ(fields.year, 2026);
    EXPECT_EQ(fields.second, 56);
    EXPECT_EQ(fields.minute, 34);
    EXPECT_EQ(fields.hour, 12);
    EXPECT_EQ(fields.day, 4);
}

TEST(LocationConversions, ReplacedYearDecidesTheLengthOfFebruary)
{
    // 29 February with an invalid year: the day is checked against today's year (2026, common).
    DateTimeFields fields = Fields(1800, 2, 29, 0, 0, 0);
    const std::vector<DateTimeFault> faults = CheckDateTimeFields(&fields, kNow);
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_EQ(faults[1].field, DateTimeField::Day);
}

TEST(LocationConversions, GreenwichMeanSiderealTime)
{
    // 1987 April 10 at 0 h and at 19:21:00 UT.
    SiderealTexts midnight = GreenwichSiderealTexts(Fields(1987, 4, 10, 0, 0, 0));
    EXPECT_EQ(midnight.hours, "13");
    EXPECT_EQ(midnight.minutes, "10");
    EXPECT_EQ(midnight.seconds, "46.3668");
    SiderealTexts evening = GreenwichSiderealTexts(Fields(1987, 4, 10, 19, 21, 0));
    EXPECT_EQ(evening.hours, "8");
    EXPECT_EQ(evening.minutes, "34");
    EXPECT_EQ(evening.seconds, "57.0896");
}

TEST(LocationConversions, SiderealSecondsRoundUpToSixty)
{
    const SiderealTexts texts = SiderealSplitTexts(1 + (59 + 59.99996 / 60) / 60);
    EXPECT_EQ(texts.hours, "1");
    EXPECT_EQ(texts.minutes, "59");
    EXPECT_EQ(texts.seconds, "60.0000");
}

TEST(LocationConversions, DmsAndDegrees)
{
    EXPECT_EQ(DmsToDegreesText(20, 30, 36), "20.51000");
    EXPECT_EQ(DmsToDegreesText(-20, -30, -36), "-20.51000");
    EXPECT_EQ(DmsToDegreesText(0, 0, 0), "0.00000");

    struct Case {
        double degrees;
        const char *d, *m, *s;
    };
    const Case cases[] = {
        {20.51, "20", "30", "36"},
        {-20.51, "-20", "-30", "-36"},
        {0, "0", "0", "0"},
        {-0.5, "0", "-30", "0"},
        {359.99999, "359", "59", "60"},
    };
    for (const Case& c : cases) {
        const DmsTexts texts = DegreesToDmsTexts(c.degrees);
        EXPECT_EQ(texts.degrees, c.d) << c.degrees;
        EXPECT_EQ(texts.minutes, c.m) << c.degrees;
        EXPECT_EQ(texts.seconds, c.s) << c.degrees;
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

    // Pollux back again: seconds and arcseconds truncated.
    const EquatorialTexts pollux = EclipticToEquatorialTexts({113.215630, 6.684170, "+"});
    EXPECT_EQ(pollux.raHours, "7");
    EXPECT_EQ(pollux.raMinutes, "45");
    EXPECT_EQ(pollux.raSeconds, "18");
    EXPECT_EQ(pollux.declinationSign, "+");
    EXPECT_EQ(pollux.decDegrees, "28");
    EXPECT_EQ(pollux.decMinutes, "1");
    EXPECT_EQ(pollux.decSeconds, "34");

    const EquatorialTexts south = EclipticToEquatorialTexts({270, 10, "-"});
    EXPECT_EQ(south.latitudeSign, "-");
    EXPECT_EQ(south.declinationSign, "-");
    EXPECT_EQ(south.decDegrees, "33");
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
    EXPECT_NE(std::string(kDmsHelpText).find("20\xB0 30' 36'' converts to 20.510 degrees. "), std::string::npos);
    EXPECT_EQ(std::string(kSiderealHelpText).find("The mean sidereal time is the angle"), 0u);
}

} // namespace
