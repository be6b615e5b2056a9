// Instants of the Moon's principal phases from the lunation number k: a whole number for a New
// Moon, + 0.25 First Quarter, + 0.5 Full Moon, + 0.75 Last Quarter; k = 0 is the New Moon of
// 2000 January 6. Instants are Julian Ephemeris Days (TT).
#pragma once

class CAAMoonPhases
{
public:
  // Approximate (not rounded) lunation number for a decimal year: (Year - 2000) * 12.3685.
  static double K(double Year);

  // Mean phase (no periodic terms).
  static double MeanPhase(double k);

  // True phase: the mean phase with the periodic and planetary corrections. A k that is not a
  // whole number plus 0, 0.25, 0.5 or 0.75 gives a meaningless instant.
  static double TruePhase(double k);
};
