// Physical ephemeris of the Moon: optical and physical librations, the position angle of its
// axis and the selenographic position of the Sun. Angles in degrees; JD used as given (TT).
// Source: Meeus, Astronomical Algorithms, 2nd ed., ch. 53.
// Failure: nothing is thrown; a NaN or infinite argument gives NaN results.
#pragma once

struct CAAPhysicalMoonDetails
{
  double ldash = 0;    // optical libration in longitude l', -180..180
  double bdash = 0;    // optical libration in latitude b'
  double ldash2 = 0;   // physical libration in longitude l''
  double bdash2 = 0;   // physical libration in latitude b''
  double l = 0;        // total libration in longitude, -180..180
  double b = 0;        // total libration in latitude
  double P = 0;        // position angle of the axis of rotation, 0..360, from north towards east
};

struct CAASelenographicMoonDetails
{
  double l0 = 0;  // selenographic longitude of the Sun, -180..180
  double b0 = 0;  // selenographic latitude of the Sun
  double c0 = 0;  // selenographic colongitude of the Sun, 90 - l0 reduced to 0..360
};

class CAAPhysicalMoon
{
public:
  static CAAPhysicalMoonDetails CalculateGeocentric(double JD);
  // bHighPrecision selects the Sun's apparent longitude (see CAASun).
  static CAASelenographicMoonDetails CalculateSelenographicPositionOfSun(double JD,
                                                                          bool bHighPrecision);
};
