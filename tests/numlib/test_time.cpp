// Modified Julian Dates, calendar dates, ET - UT, sidereal time, date and time output.
#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <limits>
#include <sstream>

#include "AADynamicalTime.h"
#include "APC_Const.h"
#include "APC_Time.h"

using namespace apc;

TEST(Time, MjdOfCalendarDates)
{
    EXPECT_EQ(Mjd(2000, 1, 1, 12, 0, 0), MJD_J2000);
    EXPECT_EQ(Mjd(1858, 11, 17, 0, 0, 0), 0.0);
    EXPECT_EQ(Mjd(1582, 10, 15) - Mjd(1582, 10, 4), 1.0);  // Julian to Gregorian
    EXPECT_EQ(Mjd(2024, 10, 17), 60600.0);
    // Worked by hand from the definitions: MJD 0 = 1858 November 17, 0 h; MJD 51544 = 2000 January 1,
    // 0 h; 2024 October 17 = MJD 60600.
    EXPECT_DOUBLE_EQ(Mjd(2000, 1, 1, 0, -30, 0), 51544.0 - 0.5 / 24.0);  // negative part
}

// Values that used to overflow int: no date, NaN. Far dates inside the range are exact.
TEST(Time, MjdOutsideTheCalendarIsNaN)
{
    const int maxInt = std::numeric_limits<int>::max(), minInt = std::numeric_limits<int>::min();
    struct Case { int year, month, day; };
    for (const Case& c : {Case{2024, 99999999, 1}, Case{minInt, 1, 1}, Case{maxInt, 12, 31}, Case{2024, 0, 1},
                          Case{2024, 13, 1}, Case{2024, minInt, 1}, Case{MjdLastYear + 1, 1, 1},
                          Case{MjdFirstYear - 1, 3, 1}})
        EXPECT_TRUE(std::isnan(Mjd(c.year, c.month, c.day))) << c.year << " " << c.month;
    EXPECT_TRUE(std::isnan(Mjd(2024, 1, 1, 0, 0, std::numeric_limits<double>::infinity())));
    // Day, hour and minute at the ends of int count linearly, without overflow.
    EXPECT_EQ(Mjd(2024, 10, maxInt), Mjd(2024, 10, 0) + maxInt);
    EXPECT_TRUE(std::isfinite(Mjd(2024, 10, minInt)));
    EXPECT_DOUBLE_EQ(Mjd(2024, 10, 17, minInt, 0, 0), 60600.0 + double(minInt) / 24.0);
    // The ends of the range: 1 March of the year 1,000,000 (Gregorian, 365.2425 days a year) and
    // of -1,000,000 (Julian, 365.25), counted from 1 March 2000 and 1 March -4712.
    EXPECT_EQ(Mjd(MjdLastYear, 3, 1) - Mjd(2000, 3, 1), 2495.0 * 146097.0);
    EXPECT_EQ(Mjd(-4712, 3, 1) - Mjd(MjdFirstYear, 3, 1), 248822.0 * 1461.0);
    EXPECT_EQ(Mjd(-4712, 1, 1, 12), -2400000.5);  // JD 0
}

TEST(Time, CalDatOfMjd)
{
    struct Case { double mjd; int year, month, day; double hour; };
    for (const Case& c : {Case{51544.75, 2000, 1, 1, 18.0}, Case{-100841, 1582, 10, 4, 0.0},
                          Case{-100840, 1582, 10, 15, 0.0}, Case{-100841.5, 1582, 10, 3, 12.0},
                          Case{60600.0, 2024, 10, 17, 0.0},
                          // Before JD 0 (found by the fuzz harness: month and day went out of range):
                          // the Julian calendar's 365.25 days a year carry on backwards (-104712 is a leap year).
                          Case{-2400001.0, -4712, 1, 1, 0.0}, Case{-2400002.0, -4713, 12, 31, 0.0},
                          Case{-2400001.0 - 365250.0, -5712, 1, 1, 0.0},
                          Case{-2400001.0 - 36525000.0 + 59.0, -104712, 2, 29, 0.0}}) {
        int Y, M, D;
        double H;
        CalDat(c.mjd, Y, M, D, H);
        EXPECT_EQ(Y, c.year) << c.mjd;
        EXPECT_EQ(M, c.month) << c.mjd;
        EXPECT_EQ(D, c.day) << c.mjd;
        // The rows above follow from the same definitions (and the Julian calendar's 365.25 days).
        EXPECT_DOUBLE_EQ(H, c.hour) << c.mjd;
    }
    int Y, Mo, D, H, Mi;
    double S;
    CalDat(51544.0 + (13.5 + 0.25 / 60) / 24, Y, Mo, D, H, Mi, S);
    EXPECT_EQ(H, 13);
    EXPECT_EQ(Mi, 30);
    // 13 h 30.25 m = 13 h 30 m 15 s, worked by hand.
    EXPECT_NEAR(S, 15.0, 1e-5);
}

// ET - UT is the program's one Delta T model: observed values (the leap-second list, TT - UTC,
// and the textbook's table of observed Delta T), no extrapolation of an old table after 2000.
TEST(Time, ETminUTIsTheProgramsDeltaT)
{
    struct Case { int year, month, day; double seconds, tolerance; };
    const Case cases[] = {
        {1900, 7, 1, -2.8, 1.0},    // table 10.A, 1900
        {1950, 7, 1, 29.1, 1.0},    // table 10.A, 1950
        {1970, 7, 1, 40.2, 1.0},    // table 10.A, 1970
        {1999, 8, 11, 64.184, 1e-9},  // TAI - UTC 32 s since 1999 Jan 1
        {2004, 12, 15, 64.184, 1e-9}, // the old table gave 73.5 s here
        {2024, 4, 8, 69.184, 1e-9},   // TAI - UTC 37 s since 2017 Jan 1
    };
    for (const Case& c : cases) {
        const double T = (Mjd(c.year, c.month, c.day) - MJD_J2000) / 36525.0;
        double dT = -1;
        bool valid = false;
        ETminUT(T, dT, valid);
        EXPECT_TRUE(valid) << c.year;
        EXPECT_NEAR(c.seconds, dT, c.tolerance) << c.year;
        EXPECT_EQ(CAADynamicalTime::DeltaT(2451545.0 + 36525.0 * T), dT) << c.year;
    }
    // 2100 follows the model's long-term forecast (about 200 s), not a cubic run on from 1975-2000
    // (which gave about 2300 s).
    double dT;
    bool valid;
    ETminUT(1.0, dT, valid);
    EXPECT_TRUE(valid);
    // The Espenak-Meeus polynomial for 2050-2150 (deltat-polynomials.tsv) gives 202.7 s for 2100.
    EXPECT_NEAR(203.0, dT, 10.0);

    for (double bad : {std::nan(""), std::numeric_limits<double>::infinity()}) {
        dT = 1;
        ETminUT(bad, dT, valid);
        EXPECT_FALSE(valid);
        EXPECT_EQ(dT, 0.0);
    }
}

TEST(Time, NoDateForMjdBeyondTheCalendarArithmetic)
{
    for (double mjd : {std::nan(""), 1e300, -std::numeric_limits<double>::infinity()}) {
        int Y = 1, M = 1, D = 1;
        double H = 1;
        CalDat(mjd, Y, M, D, H);
        EXPECT_EQ(Y, 0);
        EXPECT_EQ(M, 0);
        EXPECT_EQ(D, 0);
        std::ostringstream os;
        os << DateTime(mjd, DateHourMinSec);  // writes a placeholder date, does not crash
        EXPECT_EQ(os.str(), "0000/00/00 00:00:00");
    }
}

// The IAU 1982 expression of Greenwich mean sidereal time (Aoki et al., Astron. Astrophys. 105, 359,
// 1982): 18 h 41 m 50.54841 s at JD 2451545.0 (MJD 51544.5) and 6 h 39 m 52.2707 s at 0 h UT that day.
TEST(Time, GreenwichMeanSiderealTime)
{
    EXPECT_NEAR(GMST(51544.5), 4.8949612, 5e-8);
    EXPECT_NEAR(GMST(51544.0), 1.7447672, 5e-8);
    for (double mjd : {-10000.3, 0.0, 60600.99})
        EXPECT_TRUE(GMST(mjd) >= 0.0 && GMST(mjd) < pi2) << mjd;
}

namespace {

std::string Text(const DateTime& dt, int precision = 6)
{
    std::ostringstream os;
    os << std::setprecision(precision) << dt;
    return os.str();
}

std::string Text(const Time& t)
{
    std::ostringstream os;
    os << t;
    return os.str();
}

}  // namespace

TEST(DateTimeOutput, Formats)
{
    EXPECT_EQ(Text(DateTime(51544.99999, DateHourMin)), "2000/01/02 00:00");
    EXPECT_EQ(Text(DateTime(51544.99999, DateOnly)), "2000/01/01");
    EXPECT_EQ(Text(DateTime(51544.75, DateFracDay), 2), "2000/01/01.75");
    EXPECT_EQ(Text(DateTime(51544.75, DateHourMinSec)), "2000/01/01 18:00:00");
    EXPECT_EQ(Text(DateTime(51544.0 + 5.5 / 24, DateHourFrac)), "2000/01/01 05.5");
    EXPECT_EQ(Text(DateTime(51544.0, TimeFormat(7))), "");
}

TEST(DateTimeOutput, HourFracLeavesFixedPrecisionOne)
{
    std::ostringstream os;
    os << std::setprecision(6) << DateTime(60600.25, DateHourFrac) << " " << std::setw(8) << 2.9523;
    EXPECT_EQ(os.str(), "2024/10/17 06.0      3.0");
    EXPECT_EQ(os.fill(), ' ');
}

TEST(TimeOutput, Formats)
{
    EXPECT_EQ(Text(Time(23.9999, DateHourMinSec)), "24:00:00");
    EXPECT_EQ(Text(Time(5.5, DateHourFrac)), " 5.5");
    EXPECT_EQ(Text(Time(7.25, DateHourMin)), "07:15");
    EXPECT_EQ(Text(Time(7.25, DateOnly)), "");
    EXPECT_EQ(Text(Time(7.25, DateFracDay)), "");
}
