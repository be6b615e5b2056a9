// Saturn's satellites: the textbook's example of 1999 July 16, 0 h UT (JDE 2451439.50074).
#include "AASaturnMoons.h"

#include <gtest/gtest.h>

namespace
{

TEST(SaturnMoons, Example1999July16)
{
  const CAASaturnMoonsDetails d = CAASaturnMoons::Calculate(2451439.50074, true);
  // Ex. 46.a (shared/data/astro/saturn-moons.md): the published X, Y, the kit's Z and its table of
  // the elements on the equator; Delta and tau are the kit's computed intermediates.
  const double X[8] = {3.102, 3.823, 4.027, -5.365, -0.972, 14.568, -18.001, -48.760};
  const double Y[8] = {-0.204, 0.318, -1.061, -1.148, -3.136, 4.738, -5.328, 4.137};
  const double Z[8] = {0.295, -0.833, 2.545, 3.004, 8.080, -12.755, 15.121, 32.738};
  // Elements on Saturn's equator: lambda_j, r_j, gamma_j, Omega_j.
  const double lambda[8] = {319.99980, 300.46261, 347.96446, 102.64566, 49.98593, 270.52483, 91.92678, 103.13440};
  const double r[8] = {3.122442, 3.925723, 4.880998, 6.256136, 8.722113, 19.926583, 24.116028, 58.939684};
  const double gamma[8] = {1.56300, 0.02620, 1.09760, 0.01390, 0.33592, 0.37014, 1.04614, 15.50622};
  const double Omega[8] = {47.71102, 123.21348, 51.06152, 128.29820, 118.25889, 8.44670, 21.59918, 22.37562};
  for (int j = 0; j < 8; ++j)
  {
    SCOPED_TRACE(j + 1);
    EXPECT_NEAR(X[j], d[j].ApparentRectangularCoordinates.X, 0.0005);
    EXPECT_NEAR(Y[j], d[j].ApparentRectangularCoordinates.Y, 0.0005);
    EXPECT_NEAR(Z[j], d[j].ApparentRectangularCoordinates.Z, 0.0005);
    EXPECT_NEAR(lambda[j], d[j].TrueLongitude, 0.000005);
    EXPECT_NEAR(r[j], d[j].r, 0.0000005);
    EXPECT_NEAR(gamma[j], d[j].gamma, 0.000005);
    EXPECT_NEAR(Omega[j], d[j].Omega, 0.000005);
  }
  EXPECT_NEAR(8.557599, d.EarthSaturnDistance, 0.0000005);
  EXPECT_NEAR(0.049425, d.LightTime, 0.0000005);
  EXPECT_EQ(&d.Satellite6, &d[5]);
}

}  // namespace
