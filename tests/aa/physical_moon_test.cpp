// Physical ephemeris of the Moon: the textbook's example of 1992 April 12, 0 h TD.
#include "AAPhysicalMoon.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

const double kJD = 2448724.5;

TEST(PhysicalMoon, LibrationsAndPositionAngleOf1992April12)
{
  const CAAPhysicalMoonDetails d = CAAPhysicalMoon::CalculateGeocentric(kJD);
  // Ex. 53.a, the kit's intermediates (shared/data/astro/moon-physical-ephemeris.md).
  EXPECT_NEAR(-1.205789, d.ldash, 0.0000005);
  EXPECT_NEAR(4.194031, d.bdash, 0.0000005);
  EXPECT_NEAR(-0.025416, d.ldash2, 0.0000005);
  EXPECT_NEAR(0.005773, d.bdash2, 0.0000005);
  EXPECT_NEAR(-1.231205, d.l, 0.0000005);
  EXPECT_NEAR(4.199804, d.b, 0.0000005);
  EXPECT_NEAR(15.0841, d.P, 0.00005);
}

TEST(PhysicalMoon, SelenographicPositionOfTheSun)
{
  const CAASelenographicMoonDetails d = CAAPhysicalMoon::CalculateSelenographicPositionOfSun(kJD, true);
  // Ex. 53.a, the kit's l0, b0, c0 (moon-physical-ephemeris.md; the Sun's W subtracts delta psi).
  EXPECT_NEAR(67.8931, d.l0, 0.00005);
  EXPECT_NEAR(1.4617, d.b0, 0.00005);
  EXPECT_NEAR(22.1069, d.c0, 0.00005);
}

// Librations stay within their physical bounds over two years of days.
TEST(PhysicalMoon, LibrationsStayWithinBounds)
{
  for (double jd = 2451545.0; jd < 2451545.0 + 730; jd += 1.0)
  {
    const CAAPhysicalMoonDetails d = CAAPhysicalMoon::CalculateGeocentric(jd);
    // Physical bounds: optical plus physical libration stays under about 8 deg in longitude and
    // 7 deg in latitude; P is an angle reduced to [0, 360).
    EXPECT_LT(std::abs(d.l), 9.0) << jd;
    EXPECT_LT(std::abs(d.b), 7.5) << jd;
    EXPECT_LT(std::abs(d.P), 360.0) << jd;
    EXPECT_GE(d.P, 0.0) << jd;
  }
}

}  // namespace
