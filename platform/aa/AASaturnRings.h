// The ring of Saturn as seen from the Earth and the Sun. Angles in degrees; JD used as given (TT).
// Source: Meeus, Astronomical Algorithms, 2nd ed., ch. 45.
// Failure: nothing is thrown; a NaN or infinite argument gives NaN results.
#pragma once

struct CAASaturnRingDetails
{
  double B = 0;       // Saturnicentric latitude of the Earth on the ring plane, positive north
  double Bdash = 0;   // Saturnicentric latitude of the Sun on the ring plane
  double P = 0;       // position angle of the northern semiminor axis, from north towards east
  double a = 0;       // major axis of the outer edge of the outer ring, arcseconds
  double b = 0;       // minor axis, arcseconds
  double DeltaU = 0;  // difference of the Saturnicentric longitudes of the Sun and the Earth, 0..180
  double U1 = 0;      // Saturnicentric longitude of the Sun in the ring plane
  double U2 = 0;      // Saturnicentric longitude of the Earth in the ring plane
  double Delta = 0;   // Earth-Saturn distance, AU
};

class CAASaturnRings
{
public:
  // The full series is used whatever the flag.
  static CAASaturnRingDetails Calculate(double JD, bool bHighPrecision);
};
