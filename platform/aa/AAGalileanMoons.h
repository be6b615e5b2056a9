// Positions of Jupiter's four great satellites as seen from the Earth (Lieske's E5 theory for the
// high-precision method, the textbook's short method otherwise). JD is used as given (TT).
// Source: Meeus, Astronomical Algorithms, 2nd ed., ch. 44 (high-precision method after Lieske's E5
// theory).
// Failure: nothing is thrown; a NaN or infinite argument gives NaN results.
#pragma once

#include "AA3DCoordinate.h"

struct CAAGalileanMoonDetails
{
  double MeanLongitude = 0;       // l_j, degrees 0..360 (high precision only)
  double TrueLongitude = 0;       // L_j = l_j + periodic terms, degrees 0..360 (high precision only)
  double TropicalLongitude = 0;   // L_j precessed to the equinox of date, degrees 0..360 (high precision only)
  double EquatorialLatitude = 0;  // B_j on Jupiter's equator, degrees (high precision only)
  double r = 0;                   // distance from Jupiter's centre, Jupiter equatorial radii
  // Apparent rectangular coordinates in Jupiter equatorial radii: X positive towards the west
  // along Jupiter's projected equator, Y towards Jupiter's north pole, Z positive when the
  // satellite is farther from the Earth than Jupiter (behind it), negative in front.
  CAA3DCoordinate ApparentRectangularCoordinates;
};

struct CAAGalileanMoonsDetails
{
  CAAGalileanMoonDetails Satellite1;  // I Io
  CAAGalileanMoonDetails Satellite2;  // II Europa
  CAAGalileanMoonDetails Satellite3;  // III Ganymede
  CAAGalileanMoonDetails Satellite4;  // IV Callisto
  double EarthJupiterDistance = 0;    // AU
  double LightTime = 0;               // days

  // Satellite by index 0..3 (I..IV).
  const CAAGalileanMoonDetails& operator[](int index) const;
};

class CAAGalileanMoons
{
public:
  static CAAGalileanMoonsDetails Calculate(double JD, bool bHighPrecision);
};
