// The Moon Data page: the Moon's place and its texts, the horizontal coordinates and the report.
#include <gtest/gtest.h>

#include "AADate.h"
#include "AADynamicalTime.h"
#include "AASidereal.h"
#include "MoonDataPage.h"
#include "MoonText.h"

// The Moon of the textbook's Example 47.a, 1992 April 12 at 0 h dynamical time, given to the page
// as the UT of that instant. Published (soniakeys/meeus, astronomia, pymeeus): apparent longitude
// 133.167264 deg (geometric 133.162655 plus nutation 0.004610), latitude -3.229126 deg, distance
// 385000.56 km + (-16590875) / 1000 = 368409.685 km, parallax 0.991990 deg (semi-diameter
// asin(0.2725 sin 0.991990 deg) = 0.2703 deg), apparent right ascension 134.688469 deg
// (8 h 58 m 45.23 s) and declination +13.768367 deg (+13 deg 46' 6.1").
TEST(MoonDataPage, PlaceAndTextsOfTheTextbookExample)
{
    long year, month, day, hour, minute;
    double second;
    CAADate(CAADynamicalTime::TT2UTC(2448724.5), true).Get(year, month, day, hour, minute, second);
    const MoonDataPlace place = ComputeMoonDataPlace(*InstantOfTypedParts(year, month, day, hour, minute, second));
    EXPECT_NEAR(place.lambda, 133.167264, 1e-5);
    EXPECT_NEAR(place.beta, -3.229126, 1e-5);
    EXPECT_NEAR(place.distance, 368409.685, 1e-3);
    EXPECT_NEAR(place.ra * 15, 134.688469, 1e-5);
    EXPECT_NEAR(place.dec, 13.768367, 1e-5);

    const MoonDataTexts texts = MoonDataPlaceTexts(place);
    EXPECT_EQ(texts.lambda, "133.167");
    EXPECT_EQ(texts.beta, "-3.229");
    EXPECT_EQ(texts.radVector, "368409.685");
    EXPECT_EQ(texts.semidiameter, "0.270");
    EXPECT_EQ(texts.raText, "8 h 58 m 45 s ");
    EXPECT_EQ(texts.decText, "+ 13 ° 46 ' 6 '' ");
    EXPECT_FALSE(texts.negative);
}

// 2024 January 1 at 0 h UT is Julian day 2460310.5; half a day and six hours more, 2460311.25.
TEST(MoonDataPage, FractionsOfTheDayAndTime)
{
    EXPECT_EQ(MoonDataPlaceTexts(ComputeMoonDataPlace(*InstantOfTypedParts(2024, 1, 1, 0, 0, 0))).jd, "2460310.500000");
    const MoonDataPlace place = ComputeMoonDataPlace(*InstantOfTypedParts(2024, 1, 1.5, 6, 0, 0));
    EXPECT_EQ(MoonDataPlaceTexts(place).jd, "2460311.250000");
}

TEST(MoonDataPage, PartsAreTruncatedNeverRounded)
{
    MoonDataPlace place = {};
    place.ra = 5 + 59.0 / 60 + 59.9 / 3600;
    place.dec = -0.5;
    const MoonDataTexts texts = MoonDataPlaceTexts(place);
    EXPECT_EQ(texts.raText, "5 h 59 m 59 s ");
    EXPECT_EQ(texts.decText, "- 0 ° 30 ' 0 '' ");
    EXPECT_EQ(texts.decDegrees, 0);
    EXPECT_EQ(texts.decMinutes, -30);
    EXPECT_EQ(texts.decSeconds, 0);
    // Worked by hand: asin(0.2725 sin 0.951 deg) = 0.2591 deg, cut to 0.259.
    EXPECT_TRUE(texts.negative);
    EXPECT_EQ(MoonFixed(MoonSemidiameter(0.951), 3), "0.259");
}

TEST(MoonDataPage, HorizontalCoordinatesSeenFromTheGround)
{
    // On the meridian the parallax lowers the Moon without turning it: due south, and lower than
    // the geocentric 60 degrees by about the horizontal parallax (0.9-1.0 deg) times sin 30 deg.
    const double theta = CAASidereal::ApparentGreenwichSiderealTime(CAADate(2024, 1, 1, 0, 0, 0, true).Julian());
    const double ra = theta - 75.0 / 15;
    const MoonHorizontal south = ComputeMoonHorizontal(*InstantOfTypedParts(2024, 1, 1, 0, 0, 0), ObserverAt(40, -75, 0), ra, 10);
    EXPECT_NEAR(south.azimuth, 180, 1e-9);
    EXPECT_LT(south.elevation, 60 - 0.44);
    EXPECT_GT(south.elevation, 60 - 0.52);
    // Above the pole's side of the zenith the azimuth of 180 before the shift becomes 0, not 360.
    const MoonHorizontal north = ComputeMoonHorizontal(*InstantOfTypedParts(2024, 1, 1, 0, 0, 0), ObserverAt(40, -75, 0), ra, 60);
    EXPECT_EQ(MoonAngleText(north.azimuth), "0.000 ° ");
}

// London (51.5074 N, 0.1278 W), 2026 December 14, 12:57 UT: the Moon as seen from the ground stood
// at 11.79 deg (geocentric 12.68 deg, about two Moon diameters higher). Independent check: astropy
// 5.2.1 (get_body, its built-in ephemeris, AltAz without refraction) gives 11.772 deg.
TEST(MoonDataPage, TheMoonOverLondonIsTopocentric)
{
    const MoonDataPlace place = ComputeMoonDataPlace(*InstantOfTypedParts(2026, 12, 14, 12, 57, 0));
    const MoonHorizontal london =
        ComputeMoonHorizontal(*InstantOfTypedParts(2026, 12, 14, 12, 57, 0), ObserverAt(51.5074, -0.1278, 0), place.ra, place.dec);
    EXPECT_NEAR(london.elevation, 11.79, 0.03);
}

TEST(MoonDataPage, ReportLines)
{
    MoonDataReport r;
    r.year = "2024";
    r.month = "1";
    r.day = "1";
    r.hour = "7";
    r.minute = "4";
    r.second = "9";
    r.jd = "2460310.794549";
    r.radVector = "404670.525";
    r.semidiameter = "0.246";
    r.ra = "10 h 36 m 28 s ";
    r.dec = "+ 12 ° 37 ' 37 '' ";
    r.lambda = "155.993";
    r.beta = "3.567";
    r.city = "Prime Meridian";
    r.timeZone = "0";
    r.latitude = "51.4772";
    r.longitude = "0";
    r.northSouth = "North";
    r.eastWest = "NULL";
    r.azimuth = "250.000 ° ";
    r.altitude = "-10.500 ° ";
    const std::vector<std::string> expected = {
        "",
        "Date - Time (Greenwich) :  2024/1/1   -   07:04:09",
        "",
        "Julian Day : 2460310.794549",
        "",
        "Distance : 404670.525 km ",
        "Semi Diameter : 0.246 ° ",
        "",
        "Lunar Equatorial Coordinates at Date-Time :",
        "Right Ascension (alpha) : 10 h 36 m 28 s ",
        "Declination (delta) : + 12 ° 37 ' 37 '' ",
        "",
        "Ecliptic Coordinates at Date-Time :",
        "Ecliptic Longitude (lambda) : 155.993 ° ",
        "Ecliptic Latitude (beta) : 3.567 ° ",
        "",
        "Horizontal Coordinates (based on date, time and location) : ",
        "Observer Location : Prime Meridian     Time Zone : 0",
        "Latitude : 51.4772 ° North    Longitude : 0",
        "Azimuth Angle (Eastward from North) : 250.000 ° ",
        "Elevation Angle (Alt) : -10.500 ° ",
        "",
        "Refer to Help Notes and Illustrations for more information.",
        "",
        std::string(90, '='),
    };
    EXPECT_EQ(MoonDataReportLines(r), expected);
    r.northSouth = "NULL";
    r.eastWest = "West";
    EXPECT_EQ(MoonDataReportLines(r)[18], "Latitude : 51.4772    Longitude : 0 ° West");
}

// The same example given as a UT instant read from the leap-second table, not from the program's
// own Delta T: 1992 April 12, 0 h TT is 1992 April 11, 23:59:01.816 UTC (TT - UTC = 58.184 s, TAI -
// UTC = 26 s from 1991 July 1 to 1992 July 1). The page's place is the published one.
TEST(MoonDataPage, PlaceForTheUTInstantOfTheTextbookExample)
{
    const MoonDataPlace place = ComputeMoonDataPlace(*InstantOfTypedParts(1992, 4, 11, 23, 59, 1.816));
    EXPECT_NEAR(place.lambda, 133.167264, 2e-5);
    EXPECT_NEAR(place.beta, -3.229126, 2e-5);
    EXPECT_NEAR(place.ra * 15, 134.688469, 2e-5);
    EXPECT_NEAR(place.dec, 13.768367, 2e-5);
}
