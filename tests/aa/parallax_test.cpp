// The observer's place on the ellipsoid and topocentric places: the textbook's worked examples
// (11.a, Palomar; 40.a, Mars seen from Palomar).
#include "AAParallax.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

const double kPalomarLatitude = 33 + 21 / 60.0 + 22 / 3600.0;
const double kPalomarHeight = 1706;

TEST(Parallax, ObserverOnTheEllipsoidAtPalomar)
{
  EXPECT_NEAR(0.546861, CAAParallax::RhoSinPhiPrime(kPalomarLatitude, kPalomarHeight), 0.0000005);
  EXPECT_NEAR(0.836339, CAAParallax::RhoCosPhiPrime(kPalomarLatitude, kPalomarHeight), 0.0000005);
  // At sea level on the equator the observer is one equatorial radius from the centre; at the
  // pole b / a.
  EXPECT_NEAR(1.0, CAAParallax::RhoCosPhiPrime(0, 0), 1e-12);
  // b / a = 1 - 1 / 298.257, worked by hand.
  EXPECT_NEAR(0.99664719, CAAParallax::RhoSinPhiPrime(90, 0), 1e-8);
}

TEST(Parallax, MarsFromPalomar2003August28)
{
  const double alpha = (22 + 38 / 60.0 + 7.25 / 3600.0);           // hours
  const double delta = -(15 + 46 / 60.0 + 15.9 / 3600.0);          // degrees
  const double longitude = (7 + 47 / 60.0 + 27 / 3600.0) * 15.0;    // degrees west
  const double jd = 2452879.5 + (3 + 17 / 60.0) / 24.0;             // 3h17m UT
  const CAA2DCoordinate topo =
      CAAParallax::Equatorial2Topocentric(alpha, delta, 0.37276, longitude, kPalomarLatitude, kPalomarHeight, jd);
  EXPECT_NEAR(22 + 38 / 60.0 + 8.54 / 3600.0, topo.X, 0.02 / 3600.0);
  EXPECT_NEAR(-(15 + 46 / 60.0 + 30.0 / 3600.0), topo.Y, 0.1 / 3600.0);
}

TEST(Parallax, AFarBodyKeepsItsPlaceAndRightAscensionStaysInTheDay)
{
  const CAA2DCoordinate far = CAAParallax::Equatorial2Topocentric(23.99999, 10.0, 1e9, 0, 51.5, 0, 2451545.0);
  EXPECT_NEAR(23.99999, far.X, 1e-9);
  EXPECT_NEAR(10.0, far.Y, 1e-9);
  for (double alpha : {0.0, 23.9999999}) {
    const CAA2DCoordinate c = CAAParallax::Equatorial2Topocentric(alpha, 0.0, 0.0025, 0, 0, 0, 2451545.25);
    EXPECT_GE(c.X, 0.0);
    EXPECT_LT(c.X, 24.0);
  }
}

}  // namespace
