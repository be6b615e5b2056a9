// Instants of the equinoxes and solstices as Julian Ephemeris Days (TT): the mean instant with
// its periodic terms (textbook chapter 27, about a minute), refined on the Sun's apparent
// longitude from the complete VSOP87 series (within 0.5 s of the textbook's 1996-2005 list).
// One season asked year after year (a table) takes the Earth's series from its sines and cosines
// of the year before, moved through the year: the same instants within 1e-6 s.
// Source: Meeus, Astronomical Algorithms, 2nd ed., ch. 27, refined on the Sun of ch. 25.
// Failure: nothing is thrown; a NaN or infinite argument gives NaN results.
#pragma once

class CAAEquinoxesAndSolstices
{
public:
  // bHighPrecision selects the Sun used in the refinement (see CAASun); both give the instant
  // within a second.
  static double NorthwardEquinox(long Year, bool bHighPrecision);   // March
  static double NorthernSolstice(long Year, bool bHighPrecision);   // June
  static double SouthwardEquinox(long Year, bool bHighPrecision);   // September
  static double SouthernSolstice(long Year, bool bHighPrecision);   // December

  enum Season
  {
    MARCH_EQUINOX = 0,
    JUNE_SOLSTICE = 1,
    SEPTEMBER_EQUINOX = 2,
    DECEMBER_SOLSTICE = 3
  };

  // The unrefined instant (mean instant plus periodic terms, about a minute from the true one).
  static double MeanPlusPeriodicInstant(long Year, Season season);

  // The refined instant of any season.
  static double Instant(long Year, Season season, bool bHighPrecision);
};
