// Instants of the Moon's principal phases from the lunation number k: a whole number for a New
// Moon, + 0.25 First Quarter, + 0.5 Full Moon, + 0.75 Last Quarter; k = 0 is the New Moon of
// 2000 January 6. Instants are Julian Ephemeris Days (TT).
// Source: Meeus, Astronomical Algorithms, 2nd ed., ch. 49.
// Failure: nothing is thrown; a NaN or infinite argument gives NaN results.
#pragma once

// The fundamental arguments of a lunation (degrees, reduced to -360..360) and its time in centuries.
struct CAAMoonPhaseArguments
{
  double T;      // k / 1236.85
  double E;      // eccentricity factor of the Earth's orbit
  double M;      // Sun's mean anomaly
  double Mp;     // Moon's mean anomaly
  double F;      // Moon's argument of latitude
  double Omega;  // longitude of the Moon's ascending node
};

class CAAMoonPhases
{
public:
  // Approximate (not rounded) lunation number for a decimal year: (Year - 2000) * 12.3685.
  static double K(double Year);

  // Mean phase (no periodic terms).
  static double MeanPhase(double k);

  // E, M, M', F and Omega of lunation k (shared with the eclipses).
  static CAAMoonPhaseArguments Arguments(double k);
  // Its F alone, the same value.
  static double ArgumentOfLatitude(double k);

  // True phase: the mean phase with the periodic and planetary corrections. A k that is not a
  // whole number plus 0, 0.25, 0.5 or 0.75 gives a meaningless instant.
  static double TruePhase(double k);

  // The same with degrees turned into radians through the given value of pi: the program's tables
  // that were published with a truncated pi keep their instants.
  static double TruePhase(double k, double pi);
};
