// Conjunctions, oppositions, greatest elongations and stations of the planets (mean instant of the
// cycle plus periodic terms, textbook chapter 36). Instants are Julian Ephemeris Days (dynamical
// time). Against the complete VSOP87 places (every event of 2003-2025) they are within 0.5 h for
// Mercury, 1.8 h for Venus, 2.8 h for Mars, 2.6 h for Jupiter, 4.6 h for Saturn (station 1),
// 1.6 h for Uranus and 1.7 h for Neptune, so an event near midnight can be dated a day off;
// elongation values within 0.01 deg.
// Uranus and Neptune have no stations; Mercury and Venus have them.
// Source: Meeus, Astronomical Algorithms, 2nd ed., ch. 36.
// Failure: nothing is thrown; a NaN or infinite argument gives NaN results.
#pragma once

class CAAPlanetaryPhenomena
{
public:
  // Values are fixed: callers pass plain integers (list indexes) in their place.
  enum PlanetaryObject
  {
    MERCURY = 0,
    VENUS = 1,
    MARS = 2,
    JUPITER = 3,
    SATURN = 4,
    URANUS = 5,
    NEPTUNE = 6
  };

  enum EventType
  {
    INFERIOR_CONJUNCTION = 0,
    SUPERIOR_CONJUNCTION = 1,
    OPPOSITION = 2,
    CONJUNCTION = 3,
    EASTERN_ELONGATION = 4,
    WESTERN_ELONGATION = 5,
    STATION1 = 6,
    STATION2 = 7
  };

  // Whole cycle number of the event of kind `type` nearest to the decimal year. `type` is a cycle
  // kind: INFERIOR/SUPERIOR_CONJUNCTION for Mercury and Venus, OPPOSITION/CONJUNCTION for the
  // others. Any other pair gives 0.
  static double K(double Year, PlanetaryObject object, EventType type);

  // Instant (JDE) of the event of cycle k. Elongations and stations of Mercury and Venus use the
  // inferior-conjunction k; stations of Mars, Jupiter and Saturn the opposition k. A pair without
  // formulas (e.g. a station of Uranus) gives 0.
  static double True(double k, PlanetaryObject object, EventType type);

  // Greatest elongation in degrees for EASTERN_ELONGATION or WESTERN_ELONGATION of Mercury or
  // Venus (k of the inferior conjunction); 0 for any other pair.
  static double ElongationValue(double k, PlanetaryObject object, EventType type);

  // The cycle kind whose k `True` expects for this event (e.g. OPPOSITION for STATION1 of Mars);
  // returns `type` itself when the pair has no formulas.
  static EventType CycleEvent(PlanetaryObject object, EventType type);
};
