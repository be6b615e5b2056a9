// The Sun Data page's values and report for an instant and a location.
#include <gtest/gtest.h>

#include <string>

#include "SunDataPage.h"

namespace {

SunDataInput At(const std::string& latitude, const std::string& northSouth, const std::string& longitude,
                const std::string& eastWest, const std::string& timeZone, int year, int month, int day, int hour,
                int minute, int second)
{
    SunDataInput input = {};
    input.latitude = latitude;
    input.longitude = longitude;
    input.timeZone = timeZone;
    input.city = "Prime_Meridian";
    input.northSouth = northSouth;
    input.eastWest = eastWest;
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
    const SunDataResult r = ComputeSunData(At("51.4772", "North", "0", "", "0", 2026, 3, 5, 7, 4, 9));
    ASSERT_TRUE(r.computed);
    EXPECT_EQ(r.latitudeField, "51.4772 \xB0 N ");
    EXPECT_EQ(r.longitudeField, "0 \xB0 ");
    ASSERT_EQ(r.report.size(), 34u);
    EXPECT_EQ(r.report[1], "Date - Time (Greenwich) :  2026/3/5   -   7:4:9");
    EXPECT_EQ(r.report[3].substr(0, 13), "Julian Day : ");
    EXPECT_EQ(r.report[3], "Julian Day : " + r.julianDay);
    EXPECT_EQ(r.julianDay, "2461104.794549");
    EXPECT_EQ(r.report[5], "Distance = 0.99 a.u. ");
    EXPECT_EQ(r.report[18], "Latitude : 51.4772 \xB0 North    Longitude : 0 \xB0 ");
    EXPECT_EQ(r.report[25], "Note: LST = GST - Longitude of Observer (in hours)");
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
    const SunDataResult r = ComputeSunData(At("33.9", "South", "70.6", "West", "-4", 2026, 3, 5, 7, 4, 9));
    ASSERT_TRUE(r.computed);
    EXPECT_EQ(r.latitude, -33.9);
    EXPECT_EQ(r.longitude, -70.6);
    EXPECT_EQ(r.latitudeField, "33.9 \xB0 S ");
    EXPECT_EQ(r.longitudeField, "70.6 \xB0 W ");
    // The time zone moves only the civil date given to the algorithm: the Julian day is the UTC one.
    const SunDataResult greenwich = ComputeSunData(At("51.4772", "North", "0", "", "0", 2026, 3, 5, 7, 4, 9));
    EXPECT_EQ(r.julianDay, greenwich.julianDay);
    EXPECT_LT(std::stod(r.report[24].substr(28)), std::stod(greenwich.report[24].substr(28)));
}

TEST(SunDataPage, AnOutOfRangeLocationIsNeverShownAsData)
{
    const SunDataResult r = ComputeSunData(At("95", "North", "0", "", "0", 2026, 3, 5, 7, 4, 9));
    EXPECT_FALSE(r.computed);
    EXPECT_TRUE(r.azimuth.empty());
    EXPECT_TRUE(r.rightAscension.empty());
    ASSERT_GE(r.report.size(), 4u);
    EXPECT_EQ(r.report[3], "The Sun's position cannot be computed for this location and time zone.");
}

TEST(SunDataPage, FieldTextsAreCutTo18Characters)
{
    EXPECT_EQ(FieldText("1234567890123456789012"), "123456789012345678");
}
