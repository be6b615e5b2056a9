#include "AADate.h"
#include "AADynamicalTime.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct DeltaTCase
{
    double jd;
    double ttMinusUtc;
    double tolerance;
};

TEST(AADynamicalTime, TTMinusUTCAcrossTheModel)
{
    // The example values of shared/data/astro/dynamical-time.md: the canon polynomial before 1972,
    // the leap-second list (leap-seconds.tsv) from 1972 on.
    const DeltaTCase cases[] = {
        {2415020.5, -2.728, 5e-4},   // 1900-01-01, polynomial
        {2433282.5, 29.087, 5e-4},   // 1950-01-01
        {2437086.5, 33.306, 5e-4},   // 1960-06-01
        {2441316.5, 42.208, 5e-4},   // 1971-12-31, last polynomial day
        {2441317.5, 42.184, 1e-9},   // 1972-01-01, first leap-second day
        {2446246.5, 54.184, 1e-9},   // 1985-06-30
        {2446247.5, 55.184, 1e-9},   // 1985-07-01, a leap second later
        {2451544.5, 64.184, 1e-9},
        {2457753.5, 68.184, 1e-9},
        {2457754.5, 69.184, 1e-9},   // 2017-01-01, last leap second
        {2460462.5, 69.184, 1e-9},   // 2024-06-01
    };
    for (const DeltaTCase& c : cases) {
        SCOPED_TRACE(c.jd);
        EXPECT_NEAR(CAADynamicalTime::DeltaT(c.jd), c.ttMinusUtc, c.tolerance);
        EXPECT_NEAR((CAADynamicalTime::UTC2TT(c.jd) - c.jd) * 86400, c.ttMinusUtc,
                    c.tolerance + 1e-4);
    }
}

TEST(AADynamicalTime, EspenakMeeusBandsBeforeTheLeapSeconds)
{
    // pymeeus's documented values, reproduced by the kit (dynamical-time.md, worked examples).
    // Published values of the canon polynomials at y = year + (month - 0.5) / 12.
    struct YearCase { long year; long month; double deltaT; };
    const YearCase cases[] = {
        {1642, 1, 62.1}, {1680, 1, 15.3}, {1700, 1, 8.8},  {1726, 1, 10.9},
        {1750, 1, 13.4}, {1774, 1, 16.7}, {1800, 1, 13.7}, {1820, 1, 11.9},
        {1890, 1, -6.1}, {1928, 2, 24.2}, {1977, 2, 47.7}, {1998, 1, 63.0},
        {1000, 1, 1574.0}, {-501, 1, 17217.9},
    };
    for (const YearCase& c : cases) {
        SCOPED_TRACE(c.year);
        EXPECT_NEAR(CAADynamicalTime::DeltaTPolynomial(c.year + (c.month - 0.5) / 12), c.deltaT,
                    0.05);
        const double jd = CAADate::DateToJD(c.year, c.month, 1, true);
        if (jd < 2441317.5) {
            EXPECT_NEAR(CAADynamicalTime::DeltaT(jd), c.deltaT, 0.05);
        }
    }
}

TEST(AADynamicalTime, PolynomialAtWholeYears)
{
    // The constant term of the 1986-2005 canon band (deltat-polynomials.tsv); the 2060 value is
    // -20 + 32 x 2.4^2 - 0.5628 x 90, worked by hand.
    EXPECT_NEAR(CAADynamicalTime::DeltaTPolynomial(2000), 63.86, 1e-12);
    EXPECT_NEAR(CAADynamicalTime::DeltaTPolynomial(2060), 113.67, 0.005);
    // Ex. 10.b (AD 333.1): the textbook's eq. 10.1 gives 6146 s; the program's one model is the
    // canon polynomial.
    // The canon band for -500..500 of deltat-polynomials.tsv, evaluated by hand at y = 333.1.
    EXPECT_NEAR(CAADynamicalTime::DeltaTPolynomial(333.1), 7358.75, 0.01);
}

TEST(AADynamicalTime, NewMoonOf1977February)
{
    // Ex. 10.a: 1977 Feb 18, 3 h 37 m 40 s TD. The textbook's table gives 47.6 s, the canon
    // polynomial 47.7 s; our model uses the leap seconds: TT - UTC = 16 + 32.184 s in 1977.
    const double jde = CAADate(1977, 2, 18, 3, 37, 40, true).Julian();
    const double utc = CAADynamicalTime::TT2UTC(jde);
    // TT - UTC of 1977 from leap-seconds.tsv; 3 h 37 m 40 s - 48.184 s = 3 h 36 m 51.816 s by hand.
    EXPECT_NEAR((jde - utc) * 86400, 48.184, 1e-4);
    long y, m, d, h, mi;
    double s;
    CAADate(utc, true).Get(y, m, d, h, mi, s);
    EXPECT_EQ(h, 3);
    EXPECT_EQ(mi, 36);
    EXPECT_NEAR(s, 51.816, 1e-3);
}

TEST(AADynamicalTime, FutureDatesHoldThenJoinTheForecast)
{
    const double y2030 = CAADate::DateToJD(2030, 1, 1, true);
    const double y2040 = CAADate::DateToJD(2040, 6, 1, true);
    const double y2060 = CAADate::DateToJD(2060, 1, 1, true);
    // The last leap second's 69.184 s (leap-seconds.tsv) is held; the bound above is the forecast's.
    EXPECT_DOUBLE_EQ(CAADynamicalTime::DeltaT(y2030), 69.184);
    const double mid = CAADynamicalTime::DeltaT(y2040);
    EXPECT_GT(mid, 69.184);
    EXPECT_LT(mid, 93.1);
    // -20 + 32 u^2 - 0.5628 (2150 - y), u = (y - 1820) / 100, y = 2060 + 0.5/12.
    const double y = 2060 + 0.5 / 12;
    const double u = (y - 1820) / 100;
    EXPECT_NEAR(CAADynamicalTime::DeltaT(y2060), -20 + 32 * u * u - 0.5628 * (2150 - y), 1e-9);
    // No jump where the hold ends and where the forecast starts.
    for (long year : {2035L, 2050L}) {
        const double before = CAADynamicalTime::DeltaT(CAADate::DateToJD(year - 1, 12, 1, true));
        const double after = CAADynamicalTime::DeltaT(CAADate::DateToJD(year, 1, 1, true));
        EXPECT_NEAR(after, before, 0.2) << year;
    }
}

TEST(AADynamicalTime, TT2UTCInvertsUTC2TT)
{
    for (double jd : {1507900.13, 2415020.5, 2441317.5 - 1e-3, 2441317.5 + 1e-3, 2451545.0,
                      2460462.3, 2473000.0, 2480000.0, 2500000.0}) {
        EXPECT_NEAR(CAADynamicalTime::TT2UTC(CAADynamicalTime::UTC2TT(jd)), jd, 1e-8) << jd;
    }
}

TEST(AADynamicalTime, NonFiniteInputGivesNaN)
{
    EXPECT_TRUE(std::isnan(CAADynamicalTime::UTC2TT(std::nan(""))));
    EXPECT_TRUE(std::isnan(CAADynamicalTime::TT2UTC(INFINITY)));
}

} // namespace
