#include "AACoordinateTransformation.h"
#include "AADate.h"
#include "AANutation.h"
#include "AASidereal.h"

#include <gtest/gtest.h>

namespace {

using CT = CAACoordinateTransformation;

TEST(AANutation, NutationAndObliquityOf1987April10)
{
    // Ex. 22.a, JDE 2446895.5. The mean obliquity is Laskar's polynomial (eq. 22.3), so the
    // textbook's 23 26' 27.407" (eq. 22.2) comes out as 27.4066" and the true obliquity as
    // 36.8492" instead of 36.850".
    const double jd = 2446895.5;
    EXPECT_NEAR(CAANutation::NutationInLongitude(jd), -3.787931, 1e-6);
    EXPECT_NEAR(CAANutation::NutationInObliquity(jd), 9.442521, 1e-6);
    EXPECT_NEAR(CAANutation::MeanObliquityOfEcliptic(jd), CT::DMSToDegrees(23, 26, 27.4066),
                0.00005 / 3600);
    EXPECT_NEAR(CAANutation::MeanObliquityOfEcliptic(jd), 23.4409462910, 1e-10);
    EXPECT_NEAR(CAANutation::TrueObliquityOfEcliptic(jd), CT::DMSToDegrees(23, 26, 36.8492),
                0.00005 / 3600);
}

TEST(AANutation, ValuesAtJ2000)
{
    EXPECT_NEAR(CAANutation::NutationInLongitude(2451545.0), -0.0038675424 * 3600, 1e-6);
    EXPECT_NEAR(CAANutation::NutationInObliquity(2451545.0), -0.0016038638 * 3600, 1e-6);
    EXPECT_NEAR(CAANutation::MeanObliquityOfEcliptic(2451545.0), 84381.448 / 3600, 1e-12);
}

TEST(AASidereal, SiderealTimesOf1987April10)
{
    // Ex. 12.a at 0 h UT: mean 13 h 10 m 46.3668 s, apparent 13 h 10 m 46.1351 s.
    EXPECT_NEAR(CAASidereal::MeanGreenwichSiderealTime(2446895.5),
                CT::DMSToDegrees(13, 10, 46.3668), 0.00005 / 3600);
    EXPECT_NEAR(CAASidereal::ApparentGreenwichSiderealTime(2446895.5),
                CT::DMSToDegrees(13, 10, 46.1351), 0.00005 / 3600);
    // Ex. 12.b at 19 h 21 m UT: mean 8 h 34 m 57.0896 s; apparent 8 h 34 m 56.853 s (Ex. 13.b).
    const double jd = CAADate(1987, 4, 10, 19, 21, 0, true).Julian();
    EXPECT_NEAR(CAASidereal::MeanGreenwichSiderealTime(jd), CT::DMSToDegrees(8, 34, 57.0896),
                0.00005 / 3600);
    EXPECT_NEAR(CAASidereal::ApparentGreenwichSiderealTime(jd), CT::DMSToDegrees(8, 34, 56.853),
                0.0005 / 3600);
}

TEST(AASidereal, StaysWithinTheDay)
{
    for (double jd = 2451545.0; jd < 2451546.0; jd += 0.01) {
        const double mean = CAASidereal::MeanGreenwichSiderealTime(jd);
        EXPECT_GE(mean, 0);
        EXPECT_LT(mean, 24);
        const double apparent = CAASidereal::ApparentGreenwichSiderealTime(jd);
        EXPECT_GE(apparent, 0);
        EXPECT_LT(apparent, 24);
    }
}

} // namespace
