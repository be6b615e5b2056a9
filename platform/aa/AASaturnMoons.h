// Positions of Saturn's eight major satellites as seen from the Earth (the textbook's method after
// the Harper-Taylor elements). JD is used as given (TT); the full series is used whatever the flag.
// Source: Meeus, Astronomical Algorithms, 2nd ed., ch. 46.
// Failure: nothing is thrown; a NaN or infinite argument gives NaN results.
#pragma once

#include "AA3DCoordinate.h"

struct CAASaturnMoonDetails
{
  double TrueLongitude = 0;  // lambda_j on Saturn's equator (B1950), degrees 0..360
  double r = 0;              // distance from Saturn's centre, Saturn equatorial radii
  double gamma = 0;          // inclination of the orbit on Saturn's equator, degrees
  double Omega = 0;          // its node, degrees 0..360
  // Apparent rectangular coordinates in Saturn equatorial radii: X positive towards the west
  // along Saturn's projected equator, Y towards Saturn's north pole, Z positive when the
  // satellite is farther from the Earth than Saturn (behind it), negative in front.
  CAA3DCoordinate ApparentRectangularCoordinates;
};

struct CAASaturnMoonsDetails
{
  CAASaturnMoonDetails Satellite1;  // I Mimas
  CAASaturnMoonDetails Satellite2;  // II Enceladus
  CAASaturnMoonDetails Satellite3;  // III Tethys
  CAASaturnMoonDetails Satellite4;  // IV Dione
  CAASaturnMoonDetails Satellite5;  // V Rhea
  CAASaturnMoonDetails Satellite6;  // VI Titan
  CAASaturnMoonDetails Satellite7;  // VII Hyperion
  CAASaturnMoonDetails Satellite8;  // VIII Iapetus
  double EarthSaturnDistance = 0;   // AU
  double LightTime = 0;             // days

  // Satellite by index 0..7 (I..VIII).
  const CAASaturnMoonDetails& operator[](int index) const;
  CAASaturnMoonDetails& operator[](int index);
};

class CAASaturnMoons
{
public:
  static CAASaturnMoonsDetails Calculate(double JD, bool bHighPrecision);
};
