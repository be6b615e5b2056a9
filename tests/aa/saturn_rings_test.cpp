// The ring of Saturn: the textbook's example of 1992 December 16, 0 h UT (JDE 2448972.50068).
#include "AASaturnRings.h"
#include "AAJupiter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

TEST(SaturnRings, Example1992December16)
{
  const CAASaturnRingDetails d = CAASaturnRings::Calculate(2448972.50068, true);
  // Ex. 45.a (shared/data/astro/saturn-rings.md): the kit's computed intermediates, which round to
  // the published values below.
  // Published: B 16.442, B' 14.679, dU 4.198, P 6.741, a 35.87", b 10.15".
  EXPECT_NEAR(16.441844, d.B, 0.000005);
  EXPECT_NEAR(14.678898, d.Bdash, 0.000005);
  EXPECT_NEAR(4.198276, d.DeltaU, 0.000005);
  EXPECT_NEAR(6.740572, d.P, 0.000005);
  EXPECT_NEAR(35.8685, d.a, 0.00005);
  EXPECT_NEAR(10.1523, d.b, 0.00005);
  EXPECT_NEAR(153.264544, d.U1, 0.000005);
  EXPECT_NEAR(149.066268, d.U2, 0.000005);
  EXPECT_NEAR(10.464606, d.Delta, 0.0000005);
}

// The ring is seen edge-on twice in Saturn's 29.5-year orbit: B changes sign around the ring-plane
// crossing of 2009 September 4 and stays below 27 degrees in size.
TEST(SaturnRings, TiltChangesSignAtTheRingPlaneCrossingOf2009)
{
  EXPECT_LT(CAASaturnRings::Calculate(2455000.5, true).B, 0.0);  // 2009 Jun 18
  EXPECT_GT(CAASaturnRings::Calculate(2455200.5, true).B, 0.0);  // 2010 Jan 4
  for (double jd = 2451545.0; jd < 2451545.0 + 30 * 365.25; jd += 73.0)
    EXPECT_LT(std::fabs(CAASaturnRings::Calculate(jd, true).B), 27.1) << jd;
}

// Jupiter's heliocentric place from its series (check value at J2000 from the VSOP87C series).
TEST(Jupiter, HeliocentricPlaceIsConsistent)
{
  const CAA3DCoordinate r = CAAJupiter::RectangularCoordinates(2451545.0);
  const double radius = std::sqrt(r.X * r.X + r.Y * r.Y + r.Z * r.Z);
  // Round trip: the radius of X, Y, Z is the radius vector.
  EXPECT_DOUBLE_EQ(radius, CAAJupiter::RadiusVector(2451545.0, true));
  // Regression pin, coarse: the series' Jupiter at J2000 (r to 0.01 AU, longitude to 0.2 deg).
  EXPECT_NEAR(4.965, radius, 0.01);
  EXPECT_NEAR(36.3, CAAJupiter::EclipticLongitude(2451545.0, true), 0.2);
}

}  // namespace
