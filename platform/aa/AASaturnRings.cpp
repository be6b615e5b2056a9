/*
 * Computes how Saturn's rings appear from the Earth at one instant. The ring plane and Saturn's
 * light-time corrected place give the tilt towards the Earth and the size of the ellipse; the
 * heliocentric place gives the tilt towards the Sun and the difference in ring longitude. The
 * position angle comes last, because it alone needs nutation and aberration added to Saturn's
 * place.
 */
#include "AASaturnRings.h"

#include "AADegrees.h"
#include "AACoordinateTransformation.h"
#include "AAEarth.h"
#include "AAElliptical.h"
#include "AANutation.h"
#include "AAPlanetFK5Place.h"
#include "AASaturn.h"

#include <cmath>

namespace
{

using CT = CAACoordinateTransformation;

using namespace aa_degrees;

}  // namespace

CAASaturnRingDetails CAASaturnRings::Calculate(double JD, bool /*bHighPrecision*/)
{
  const double T = (JD - 2451545.0) / 36525.0;
  const double T2 = T * T;

  // Inclination and ascending node of the ring plane (ecliptic and mean equinox of date).
  const double i = 28.075216 - 0.012998 * T + 0.000004 * T2;
  const double Omega = 169.508470 + 1.394681 * T + 0.000412 * T2;

  const AAPlanetFK5Place earth = AAFK5PlaceOf(CAAEarth::RectangularCoordinates, JD);

  // Saturn's geocentric place, retarded by the light time until it settles.
  double tau = CAAElliptical::DistanceToLightTime(9.0);
  AAPlanetFK5Place saturn{};
  double x = 0, y = 0, z = 0, Delta = 0;
  for (int pass = 0; pass < 10; ++pass)
  {
    saturn = AAFK5PlaceOf(CAASaturn::RectangularCoordinates, JD - tau);
    x = saturn.r * Cos(saturn.b) * Cos(saturn.l) - earth.r * Cos(earth.l);
    y = saturn.r * Cos(saturn.b) * Sin(saturn.l) - earth.r * Sin(earth.l);
    z = saturn.r * Sin(saturn.b) - earth.r * Sin(earth.b);
    Delta = std::sqrt(x * x + y * y + z * z);
    const double newTau = CAAElliptical::DistanceToLightTime(Delta);
    // The tolerance is about 0.17 second of light time. A NaN never passes this test, so the limit
    // of ten passes is what ends the loop then.
    const bool settled = std::fabs(newTau - tau) <= 0.000002;
    tau = newTau;
    if (settled)
      break;
  }
  double lambda = Atan2Degrees(y, x);
  double beta = Atan2Degrees(z, std::sqrt(x * x + y * y));

  CAASaturnRingDetails d;
  d.Delta = Delta;
  // Positive when the Earth is north of the ring plane, negative when south, which is why b below
  // takes the absolute sine.
  d.B = AsinDegrees(Sin(i) * Cos(beta) * Sin(lambda - Omega) - Cos(i) * Sin(beta));
  d.a = 375.35 / Delta;
  d.b = d.a * std::fabs(Sin(d.B));

  // The Sun as seen from Saturn (with its aberration).
  const double N = 113.6655 + 0.8771 * T;
  // saturn still holds the place from the last pass, so the Sun's direction belongs to the moment
  // the light left.
  const double ldash = saturn.l - 0.01759 / saturn.r;
  const double bdash = saturn.b - 0.000764 * Cos(saturn.l - N) / saturn.r;
  d.Bdash = AsinDegrees(Sin(i) * Cos(bdash) * Sin(ldash - Omega) - Cos(i) * Sin(bdash));

  d.U1 = CT::MapTo0To360Range(Atan2Degrees(Sin(i) * Sin(bdash) + Cos(i) * Cos(bdash) * Sin(ldash - Omega),
                                           Cos(bdash) * Cos(ldash - Omega)));
  d.U2 = CT::MapTo0To360Range(Atan2Degrees(Sin(i) * Sin(beta) + Cos(i) * Cos(beta) * Sin(lambda - Omega),
                                           Cos(beta) * Cos(lambda - Omega)));
  // Takes the shorter way round: 359 and 2 degrees differ by 357, which becomes 3.
  d.DeltaU = std::fabs(d.U1 - d.U2);
  if (d.DeltaU > 180.0)
    d.DeltaU = 360.0 - d.DeltaU;

  // Position angle: the ring's north pole and Saturn, both apparent, in equatorial coordinates.
  const double deltaPsi = CAANutation::NutationInLongitude(JD) / 3600.0;
  const double epsilon = CAANutation::TrueObliquityOfEcliptic(JD);
  // The pole of a plane with node Omega and inclination i lies 90 degrees behind the node, at
  // latitude 90 - i.
  const double lambda0 = Omega - 90.0 + deltaPsi;
  const double beta0 = 90.0 - i;
  const double aberrationLongitude = 0.005693 * Cos(earth.l - lambda) / Cos(beta);
  const double aberrationLatitude = 0.005693 * Sin(earth.l - lambda) * Sin(beta);
  // lambda and beta change only now, after B, U2 and both aberration terms have used the geometric
  // values.
  lambda += aberrationLongitude + deltaPsi;
  beta += aberrationLatitude;

  const CAA2DCoordinate pole = CT::Ecliptic2Equatorial(lambda0, beta0, epsilon);
  const CAA2DCoordinate planet = CT::Ecliptic2Equatorial(lambda, beta, epsilon);
  const double alpha0 = CT::HoursToDegrees(pole.X), delta0 = pole.Y;
  const double alpha = CT::HoursToDegrees(planet.X), delta = planet.Y;
  d.P = Atan2Degrees(Cos(delta0) * Sin(alpha0 - alpha),
                     Sin(delta0) * Cos(delta) - Cos(delta0) * Sin(delta) * Cos(alpha0 - alpha));
  return d;
}
