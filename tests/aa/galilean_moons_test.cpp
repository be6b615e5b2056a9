// Jupiter's Galilean satellites: the textbook's examples for both methods (1992 December 16,
// 0 h UT = JDE 2448972.50068) and its exercise of 1988 November 23.
#include "AAGalileanMoons.h"

#include "AADate.h"

#include <gtest/gtest.h>

namespace
{

const double kJDE = 2448972.50068;

TEST(GalileanMoons, HighPrecisionExample)
{
  const CAAGalileanMoonsDetails d = CAAGalileanMoons::Calculate(kJDE, true);
  // Ex. 44.b, this kit's X, Y, Z (shared/data/astro/galilean-moons.md), the published soniakeys row.
  const double X[4] = {-3.4503, 7.4418, 1.2010, 7.0720};
  const double Y[4] = {0.2137, 0.2752, 0.5900, 1.0290};
  const double Z[4] = {-4.8189, -5.7472, -14.9406, -25.2244};
  for (int j = 0; j < 4; ++j)
  {
    SCOPED_TRACE(j + 1);
    EXPECT_NEAR(X[j], d[j].ApparentRectangularCoordinates.X, 0.00005);
    EXPECT_NEAR(Y[j], d[j].ApparentRectangularCoordinates.Y, 0.00005);
    EXPECT_NEAR(Z[j], d[j].ApparentRectangularCoordinates.Z, 0.00005);
  }
  // The kit's computed intermediates of Ex. 44.b: Delta and tau (galilean-moons.md).
  EXPECT_NEAR(5.6611217, d.EarthJupiterDistance, 0.00000005);
  EXPECT_NEAR(0.0326959, d.LightTime, 0.00000005);
  // The kit's computed intermediates of Ex. 44.b (galilean-moons.md): L + P, B, R and l1...l4.
  // Intermediate values of the E5 theory.
  const double L[4] = {336.19977, 64.04226, 16.35063, 27.38210};  // true longitudes + precession
  const double B[4] = {0.04341, 0.15654, -0.22553, -0.14813};
  const double R[4] = {5.92989, 9.40374, 15.00020, 26.21292};
  const double l[4] = {335.60628, 62.34212, 15.71005, 26.19104};
  for (int j = 0; j < 4; ++j)
  {
    SCOPED_TRACE(j + 1);
    EXPECT_NEAR(L[j], d[j].TropicalLongitude, 0.000005);
    EXPECT_NEAR(B[j], d[j].EquatorialLatitude, 0.000005);
    EXPECT_NEAR(R[j], d[j].r, 0.000005);
    EXPECT_NEAR(l[j], d[j].MeanLongitude, 0.000005);
  }
  // Named members and the index agree.
  EXPECT_EQ(&d.Satellite1, &d[0]);
  EXPECT_EQ(&d.Satellite4, &d[3]);
}

// Ex. 44.a, the published X, Y and the kit's Z = -r cos u (galilean-moons.md).
TEST(GalileanMoons, LowPrecisionExample)
{
  const CAAGalileanMoonsDetails d = CAAGalileanMoons::Calculate(kJDE, false);
  const double X[4] = {-3.44, 7.44, 1.24, 7.08};
  const double Y[4] = {0.21, 0.25, 0.65, 1.10};
  const double Z[4] = {-4.83, -5.74, -14.95, -25.24};
  for (int j = 0; j < 4; ++j)
  {
    SCOPED_TRACE(j + 1);
    EXPECT_NEAR(X[j], d[j].ApparentRectangularCoordinates.X, 0.005);
    EXPECT_NEAR(Y[j], d[j].ApparentRectangularCoordinates.Y, 0.005);
    EXPECT_NEAR(Z[j], d[j].ApparentRectangularCoordinates.Z, 0.005);
  }
}

// The textbook's exercise: conjunctions with Jupiter's centre on 1988 November 23 (Delta T of
// 56.29 s added to UT): III at 7 h 28 m, IV at 5 h 15 m.
TEST(GalileanMoons, ConjunctionsOf1988November23)
{
  const double deltaT = 56.29 / 86400.0;
  const double ganymede = CAADate(1988, 11, 23, 7, 28, 0, true).Julian() + deltaT;
  // The textbook's exercise of p. 314 as published (soniakeys test) for both methods (galilean-moons.md).
  const double callisto = CAADate(1988, 11, 23, 5, 15, 0, true).Julian() + deltaT;

  const CAA3DCoordinate iii = CAAGalileanMoons::Calculate(ganymede, true)[2].ApparentRectangularCoordinates;
  EXPECT_NEAR(0.0032, iii.X, 0.00005);
  EXPECT_NEAR(-0.8042, iii.Y, 0.00005);
  const CAA3DCoordinate iv = CAAGalileanMoons::Calculate(callisto, true)[3].ApparentRectangularCoordinates;
  EXPECT_NEAR(0.0002, iv.X, 0.00005);
  EXPECT_NEAR(1.3990, iv.Y, 0.00005);

  const CAA3DCoordinate iiiLow = CAAGalileanMoons::Calculate(ganymede, false)[2].ApparentRectangularCoordinates;
  EXPECT_NEAR(0.00, iiiLow.X, 0.005);
  EXPECT_NEAR(-0.84, iiiLow.Y, 0.005);
  const CAA3DCoordinate ivLow = CAAGalileanMoons::Calculate(callisto, false)[3].ApparentRectangularCoordinates;
  EXPECT_NEAR(0.06, ivLow.X, 0.005);
  EXPECT_NEAR(1.48, ivLow.Y, 0.005);
}

}  // namespace
