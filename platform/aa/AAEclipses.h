// Solar and lunar eclipses at a New or Full Moon, from the lunation number (k = 0: New Moon of
// 2000 January 6; a whole k for a New Moon, k + 0.5 for a Full Moon). Instants are JDE (TT).
// Textbook chapter 54: greatest eclipse within about 1.5 minutes of a precise ephemeris. Where the
// method's gamma, u or magnitudes lie near a limit between two kinds (or between an eclipse and
// none), the kind is decided again from the full Sun and Moon positions around greatest eclipse
// (Refined = true): the Moon's shadow axis and cones against the flattened Earth; for the Moon,
// the Earth's shadow by Danjon's rule. Every eclipse of 1900-2100 is then found with the kind a
// precise ephemeris gives.
// Global circumstances only: no local contacts, paths or magnitudes at a place.
// Source: Meeus, Astronomical Algorithms, 2nd ed., ch. 54; the refinement on the Sun of ch. 25 and
// the Moon of ch. 47.
// Failure: nothing is thrown; a lunation without an eclipse gives bEclipse false.
#pragma once

#include <cstdint>
#include <optional>

struct CAASolarEclipseDetails
{
  // Bits of Flags: exactly one of the kinds (1, 2, 4, 16) and one of 8 / 32; 0 = no eclipse.
  enum
  {
    TOTAL_ECLIPSE = 1,
    ANNULAR_ECLIPSE = 2,
    ANNULAR_TOTAL_ECLIPSE = 4,
    CENTRAL_ECLIPSE = 8,
    PARTIAL_ECLIPSE = 16,
    NON_CENTRAL_ECLIPSE = 32
  };

  std::uint32_t Flags = 0;
  double TimeOfMaximumEclipse = 0;  // JDE of greatest eclipse (meaningful only when Flags != 0)
  double F = 0;                     // Moon's argument of latitude, degrees 0..360
  double u = 0;                     // radius of the umbral cone in the fundamental plane, Earth radii
  double gamma = 0;                 // least distance of the shadow axis from the Earth's centre, Earth radii
  double GreatestMagnitude = 0;     // magnitude of a partial eclipse (0 otherwise)
  double PenumbralRadius = 0;       // u + 0.5461, Earth radii
  // True when Flags and GreatestMagnitude come from the full positions; the instant, gamma and u
  // stay the method's.
  bool Refined = false;
};

struct CAALunarEclipseDetails
{
  bool bEclipse = false;            // penumbral magnitude > 0
  double TimeOfMaximumEclipse = 0;  // JDE (TT)
  double F = 0;                     // degrees 0..360
  double u = 0;
  double gamma = 0;
  double rho = 0;                   // penumbral radius, Earth radii
  double sigma = 0;                 // umbral radius, Earth radii
  double PenumbralMagnitude = 0;    // may be negative: no eclipse
  double UmbralMagnitude = 0;       // may be negative: no umbral eclipse
  double PartialPhaseSemiDuration = 0;           // minutes (0 when the umbra is not reached)
  double TotalPhaseSemiDuration = 0;             // minutes (0 when not total)
  double PartialPhasePenumbraSemiDuration = 0;   // minutes, penumbral phase
  // True when bEclipse, the magnitudes and the semi-durations come from the full positions; the
  // instant, gamma, u, rho and sigma stay the method's.
  bool Refined = false;
};

// Instants of a lunar eclipse from the full Sun and Moon positions, JDE (TT). A phase the eclipse
// does not reach has the instant 0.
struct CAALunarEclipseInstants
{
  double Middle = 0;       // the Moon's centre nearest the centre of the Earth's shadow
  double UmbraFirst = 0;   // the Moon's limb touches the umbra from outside (partial phase begins)
  double TotalBegin = 0;   // the Moon wholly inside the umbra
  double TotalEnd = 0;
  double UmbraLast = 0;
};

class CAAEclipses
{
public:
  static CAASolarEclipseDetails CalculateSolar(double k);
  static CAALunarEclipseDetails CalculateLunar(double k);

  // Greatest solar eclipse from the full positions (the Sun's VSOP87 place from the fitted series,
  // within 0.00002" of the complete series'; the Moon of chapter 47): the instant (JDE) when the axis of the Moon's shadow passes nearest the Earth's
  // centre, found near the method's instant; within a few seconds of a precise ephemeris where the
  // method is within about 1.5 minutes. Without an eclipse (Flags 0) the method's instant is returned.
  static double SolarGreatestEclipse(const CAASolarEclipseDetails& details);

  // The middle and the umbral contacts of a lunar eclipse from the full positions: the Moon's
  // centre against the centre of the Earth's shadow, whose umbra is enlarged by Danjon's rule (the
  // rule the kinds are decided by). The phases are those of the details' umbral magnitude; a
  // contact that the full positions do not reach falls back to the method's semi-duration. Without
  // an eclipse (bEclipse false) every instant is 0.
  static CAALunarEclipseInstants LunarInstants(const CAALunarEclipseDetails& details);

  // Estimates for tables that show minutes, several times faster: the same geometry and searches
  // on a shorter route. The separation of the Moon from the shadow's centre and the distance of
  // the shadow axis from the Earth's centre do not depend on the frame they are measured in, and
  // the nutation turns the Sun and the Moon alike: they are taken in the ecliptic of date without
  // the nutation, the Moon from a Taylor series of its full theory about the method's instant.
  // Each instant lies within EstimateBound / 4 days of the one above (checked for every eclipse of
  // 1900-2100), so that an instant whose minute is the same at both ends of the interval of
  // EstimateBound either way has the minute of the one above. Empty when a search leaves the hours
  // the series are made for or a contact is not reached: the caller then asks the functions above.
  static std::optional<double> SolarGreatestEclipseEstimate(const CAASolarEclipseDetails& details);
  // CalculateLunar with a borderline eclipse's magnitudes and semi-durations from the estimates'
  // route, the magnitudes within MagnitudeBound / 4 of CalculateLunar's, where each lies farther
  // than MagnitudeBound from the limits between kinds (0, and 1 for the umbral): the kind is then
  // CalculateLunar's. Otherwise CalculateLunar's own details.
  static CAALunarEclipseDetails CalculateLunarEstimate(double k);
  // The instants of details from CalculateLunarEstimate(k): within EstimateBound / 4 of
  // LunarInstants(CalculateLunar(k)).
  static std::optional<CAALunarEclipseInstants> LunarInstantsEstimate(const CAALunarEclipseDetails& details);
  static constexpr double EstimateBound = 1e-6;    // days (0.086 s)
  static constexpr double MagnitudeBound = 1e-4;
};
