// The Sun Data page's values and report for an instant and a location.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>

#include "SunDataPage.h"

namespace {

SunDataInput SunDataAt(const std::string& latitude, const std::string& northSouth, const std::string& longitude,
                const std::string& eastWest, const std::string& timeZone, int year, int month, int day, int hour,
                int minute, int second)
{
    SunDataInput input = {};
    input.latitude = latitude;
    input.longitude = longitude;
    input.timeZone = timeZone;
    input.city = "Prime Meridian";
    input.northSouth = northSouth;
    input.eastWest = eastWest;
    // The observer these texts show: south and west negative.
    input.observer.latitude = (northSouth == "South" ? -1 : 1) * std::stod(latitude);
    input.observer.longitude = (eastWest == "West" ? -1 : 1) * std::stod(longitude);
    input.observer.timeZoneHours = std::stod(timeZone);
    input.observer.name = input.city;
    input.year = year;
    input.month = month;
    input.day = day;
    input.hour = hour;
    input.minute = minute;
    input.second = second;
    input.yearText = std::to_string(year);
    input.monthText = std::to_string(month);
    input.dayText = std::to_string(day);
    input.hourText = std::to_string(hour);
    input.minuteText = std::to_string(minute);
    input.secondText = std::to_string(second);
    return input;
}

} // namespace

TEST(SunDataPage, DefaultLocationReport)
{
    const SunDataResult r = ComputeSunData(SunDataAt("51.4772", "North", "0", "", "0", 2026, 3, 5, 7, 4, 9));
    ASSERT_TRUE(r.computed);
    EXPECT_EQ(r.latitudeField, "51.4772 ° N ");
    EXPECT_EQ(r.longitudeField, "0 ° ");
    ASSERT_EQ(r.report.size(), 34u);
    EXPECT_EQ(r.report[1], "Date - Time (Greenwich) :  2026/3/5   -   07:04:09");
    EXPECT_EQ(r.report[3].substr(0, 13), "Julian Day : ");
    EXPECT_EQ(r.report[3], "Julian Day : " + r.julianDay);
    EXPECT_EQ(r.julianDay, "2461104.794549");
    EXPECT_EQ(r.report[5], "Distance = 0.99 a.u. ");
    EXPECT_EQ(r.report[18], "Latitude : 51.4772 ° North    Longitude : 0 ° ");
    EXPECT_EQ(r.report[25], "Note: LST = GST + Longitude of Observer (in hours, positive east)");
    EXPECT_EQ(r.report[28], "Note: Local (Observer) Hour Angle = LST - RA of Sun (hours) ");
    EXPECT_EQ(r.report[29], "");
    EXPECT_EQ(r.report[30], "");
    EXPECT_EQ(r.report[31], "Refer to Help Notes and Illustrations for more information.");
    EXPECT_EQ(r.report[33], std::string(90, '='));
    EXPECT_TRUE(r.declinationNegative);
    EXPECT_EQ(r.declination.substr(0, 2), "- ");
    EXPECT_EQ(r.equationOfTime.substr(r.equationOfTime.size() - 5), " min ");
}

TEST(SunDataPage, SouthAndWestAreNegative)
{
    const SunDataResult r = ComputeSunData(SunDataAt("33.9", "South", "70.6", "West", "-4", 2026, 3, 5, 7, 4, 9));
    ASSERT_TRUE(r.computed);
    EXPECT_EQ(r.latitude, -33.9);
    EXPECT_EQ(r.longitude, -70.6);
    EXPECT_EQ(r.latitudeField, "33.9 ° S ");
    EXPECT_EQ(r.longitudeField, "70.6 ° W ");
    // The time zone moves only the civil date given to the algorithm: the Julian day is the UTC one.
    const SunDataResult greenwich = ComputeSunData(SunDataAt("51.4772", "North", "0", "", "0", 2026, 3, 5, 7, 4, 9));
    EXPECT_EQ(r.julianDay, greenwich.julianDay);
    EXPECT_LT(std::stod(r.report[24].substr(28)), std::stod(greenwich.report[24].substr(28)));
}

// Local sidereal time in 0-24 h. From the textbook's example 12.a (1987 April 10, 0 h UT,
// apparent sidereal time at Greenwich 13h10m46.1351s) the Earth turns 4 h x 1.00273790935 by
// 4 h UT; Sydney is 151.2093 deg east: 27.27105 h, that is 3.27105 h.
TEST(SunDataPage, LocalSiderealTimeWithinTheDay)
{
    const double gst = 13 + 10 / 60.0 + 46.1351 / 3600 + 4 * 1.00273790935;
    const SunDataResult sydney =
        ComputeSunData(SunDataAt("33.8688", "South", "151.2093", "East", "10", 1987, 4, 10, 4, 0, 0));
    ASSERT_TRUE(sydney.computed);
    const std::string prefix = "Local Sidereal Time (LST) = ";
    ASSERT_EQ(sydney.report[24].substr(0, prefix.size()), prefix);
    EXPECT_NEAR(std::stod(sydney.report[24].substr(prefix.size())), gst + 151.2093 / 15 - 24, 1e-4);
    // 170 deg west at 11 h UT: Greenwich has just passed 0 h sidereal (0.20960 h); no negative hours.
    const SunDataResult west = ComputeSunData(SunDataAt("40", "North", "170", "West", "-11", 1987, 4, 10, 11, 0, 0));
    ASSERT_TRUE(west.computed);
    const double gstWest = 13 + 10 / 60.0 + 46.1351 / 3600 + 11 * 1.00273790935 - 24;
    EXPECT_NEAR(std::stod(west.report[24].substr(prefix.size())), gstWest - 170 / 15.0 + 24, 1e-4);
    struct Case { double greenwich, east, local; };
    // Worked by hand: Greenwich sidereal time plus east longitude / 15, into 0-24 h.
    for (const Case& c : {Case{23.5, 15, 0.5}, Case{0.5, -15, 23.5}, Case{12, 180, 0}, Case{12, -180, 0}})
        EXPECT_NEAR(LocalSiderealHours(c.greenwich, c.east), c.local, 1e-12) << c.greenwich << " " << c.east;
}

TEST(SunDataPage, AnOutOfRangeLocationIsNeverShownAsData)
{
    const SunDataResult r = ComputeSunData(SunDataAt("95", "North", "0", "", "0", 2026, 3, 5, 7, 4, 9));
    EXPECT_FALSE(r.computed);
    EXPECT_TRUE(r.azimuth.empty());
    EXPECT_TRUE(r.rightAscension.empty());
    ASSERT_GE(r.report.size(), 4u);
    EXPECT_EQ(r.report[3], "The Sun's position cannot be computed for this location and time zone.");
}

TEST(SunDataPage, FieldTextsAreCutTo18Characters)
{
    EXPECT_EQ(FieldText("1234567890123456789012"), "123456789012345678");
    // The degree sign is one character (two bytes of UTF-8): a long latitude and its " ° N " are
    // cut where the page cut them, never inside the sign.
    EXPECT_EQ(FieldText("12345678901234567 ° N "), "12345678901234567 ");
    EXPECT_EQ(FieldText("1234567890123456 ° N "), "1234567890123456 °");
    EXPECT_EQ(FieldText("12345678901 ° N "), "12345678901 ° N ");
}

namespace {

// The number after a report line's label, or NaN when no line has the label.
double ReportValue(const SunDataResult& r, const std::string& label)
{
    for (const std::string& line : r.report)
        if (line.compare(0, label.size(), label) == 0)
            return std::stod(line.substr(label.size()));
    return std::nan("");
}

} // namespace

// The textbook's Example 25.b with the complete VSOP87 (astronomia, soniakeys/meeus, pymeeus): at
// 1992 October 13, 0 h dynamical time, apparent longitude 199 deg 54' 21.548" (199.905986 deg),
// latitude +0.721" (0.000200 deg). The page takes UT: 1992 October 12, 23:59:01 UT is 0.18 s after
// that instant (TT - UTC = 59.184 s from the leap-second table). The solar position algorithm is
// within 0.4" (0.00011 deg) of the complete theory. With a fixed J2000 obliquity the latitude read
// +5", far beyond the 1.2" the Sun's latitude ever reaches.
TEST(SunDataPage, EclipticPlaceOfTheTextbookExampleForItsUTInstant)
{
    const SunDataResult r = ComputeSunData(SunDataAt("51.4772", "North", "0", "", "0", 1992, 10, 12, 23, 59, 1));
    ASSERT_TRUE(r.computed);
    EXPECT_NEAR(ReportValue(r, "Ecliptic Longitude (lambda) : "), 199.905986, 0.00012);
    EXPECT_NEAR(ReportValue(r, "Ecliptic Latitude (beta) : "), 0.000200, 0.00012);
}

TEST(SunDataPage, HourAnglesRunFromMinusToPlusTwelveHours)
{
    const struct {
        double degrees, hours;
    } cases[] = {{0, 0}, {90, 6}, {180, 12}, {181.5, -11.9}, {270, -6}, {359.25, -0.05}, {-15, -1}, {375, 1}};
    for (const auto& c : cases)
        // Worked by hand: degrees / 15, brought into -12 h to +12 h.
        EXPECT_NEAR(SignedHourAngleHours(c.degrees), c.hours, 1e-12) << c.degrees;
}

// On the Greenwich meridian the Sun's hour angle is the apparent solar time less 12 h: UT - 12 h
// plus the equation of time (within 17 minutes of 0; about -11.5 min on 5 March). In the morning
// it is negative, in the afternoon positive, as the page's help says.
TEST(SunDataPage, TheSunsHourAngleIsNegativeBeforeNoonAndPositiveAfter)
{
    for (int hour : {7, 15}) {
        const SunDataResult r = ComputeSunData(SunDataAt("51.4772", "North", "0", "", "0", 2026, 3, 5, hour, 4, 9));
        ASSERT_TRUE(r.computed);
        const double shown = ReportValue(r, "Local Hour Angle = ");
        const double solarTime = hour + 4 / 60.0 + 9 / 3600.0 - 11.5 / 60.0;
        EXPECT_NEAR(shown, solarTime - 12, 0.02) << hour;
    }
}
