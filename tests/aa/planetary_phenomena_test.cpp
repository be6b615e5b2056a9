// Conjunctions, oppositions, elongations and stations: the textbook's worked examples and the
// published check values, to the digits they are given.
#include "AAPlanetaryPhenomena.h"

#include "AAElliptical.h"
#include "AASun.h"
#include "MathConstants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace
{

using P = CAAPlanetaryPhenomena;

struct PhenomenonCase
{
  const char* name;
  double year;  // decimal year passed to K
  P::PlanetaryObject planet;
  P::EventType cycle;  // kind passed to K
  P::EventType event;  // kind passed to True
  double k;
  double jde;
  double elongation;  // 0 when not an elongation
};

// Ex. 36.a-36.d and the published check values, as this kit gives them to four decimals
// (shared/data/astro/planetary-phenomena.md, section 4); Mercury station 2 is the kit's value, since
// the published one comes from a defective term (it lies 14 min from swetest's).
const PhenomenonCase kCases[] = {
  {"36.a Mercury inferior conjunction", 1993.75, P::MERCURY, P::INFERIOR_CONJUNCTION, P::INFERIOR_CONJUNCTION, -20, 2449297.6449, 0},
  {"36.b Saturn conjunction", 2125.5, P::SATURN, P::CONJUNCTION, P::CONJUNCTION, 121, 2497437.9035, 0},
  {"36.c Mercury western elongation", 1993.9, P::MERCURY, P::INFERIOR_CONJUNCTION, P::WESTERN_ELONGATION, -20, 2449314.1386, 19.7506},
  {"36.d Mars station 2", 1997.3, P::MARS, P::OPPOSITION, P::STATION2, -2, 2450566.2553, 0},
  {"Mercury superior conjunction", 1993.7479, P::MERCURY, P::SUPERIOR_CONJUNCTION, P::SUPERIOR_CONJUNCTION, -20, 2449228.8301, 0},
  {"Mercury eastern elongation", 1990.5808, P::MERCURY, P::INFERIOR_CONJUNCTION, P::EASTERN_ELONGATION, -30, 2448115.3514, 27.4201},
  {"Mercury western elongation", 1993.8329, P::MERCURY, P::INFERIOR_CONJUNCTION, P::WESTERN_ELONGATION, -20, 2449314.1386, 19.7506},
  {"Mercury station 1", 1993.7479, P::MERCURY, P::INFERIOR_CONJUNCTION, P::STATION1, -20, 2449286.4358, 0},
  {"Mercury station 2", 1993.7479, P::MERCURY, P::INFERIOR_CONJUNCTION, P::STATION2, -20, 2449306.7456, 0},
  {"Venus superior conjunction", 1993.7479, P::VENUS, P::SUPERIOR_CONJUNCTION, P::SUPERIOR_CONJUNCTION, -4, 2449369.5465, 0},
  {"Venus western elongation", 2019.0, P::VENUS, P::INFERIOR_CONJUNCTION, P::WESTERN_ELONGATION, 11, 2458489.6895, 46.9571},
  {"Venus eastern elongation", 2020.1639, P::VENUS, P::INFERIOR_CONJUNCTION, P::EASTERN_ELONGATION, 12, 2458933.4179, 46.0780},
  {"Venus station 1", 2018.7479, P::VENUS, P::INFERIOR_CONJUNCTION, P::STATION1, 11, 2458397.2908, 0},
  {"Venus station 2", 2018.7479, P::VENUS, P::INFERIOR_CONJUNCTION, P::STATION2, 11, 2458438.9390, 0},
  {"Venus inferior conjunction", 1882.9151, P::VENUS, P::INFERIOR_CONJUNCTION, P::INFERIOR_CONJUNCTION, -74, 2408786.1912, 0},
  {"Mars conjunction", 1993.7479, P::MARS, P::CONJUNCTION, P::CONJUNCTION, -3, 2449348.5898, 0},
  {"Mars opposition", 2729.7479, P::MARS, P::OPPOSITION, P::OPPOSITION, 341, 2718057.6412, 0},
  {"Mars station 1", 1997.1616, P::MARS, P::OPPOSITION, P::STATION1, -2, 2450485.5330, 0},
  {"Mars station 2", 1997.1616, P::MARS, P::OPPOSITION, P::STATION2, -2, 2450566.2553, 0},
  {"Jupiter conjunction", 1993.7479, P::JUPITER, P::CONJUNCTION, P::CONJUNCTION, -6, 2449278.8341, 0},
  {"Jupiter opposition", -5.3342, P::JUPITER, P::OPPOSITION, P::OPPOSITION, -1837, 1719123.7865, 0},
  {"Jupiter station 1", 2018.8329, P::JUPITER, P::OPPOSITION, P::STATION1, 16, 2458186.6288, 0},
  {"Jupiter station 2", 2018.8329, P::JUPITER, P::OPPOSITION, P::STATION2, 16, 2458310.1679, 0},
  {"Saturn conjunction", 2125.4137, P::SATURN, P::CONJUNCTION, P::CONJUNCTION, 121, 2497437.9035, 0},
  {"Saturn opposition", -5.3342, P::SATURN, P::OPPOSITION, P::OPPOSITION, -1938, 1719122.8709, 0},
  {"Saturn station 1", 2018.8329, P::SATURN, P::OPPOSITION, P::STATION1, 17, 2458226.4433, 0},
  {"Saturn station 2", 2018.8329, P::SATURN, P::OPPOSITION, P::STATION2, 17, 2458367.9175, 0},
  {"Uranus conjunction", 1993.7479, P::URANUS, P::CONJUNCTION, P::CONJUNCTION, -6, 2449365.2365, 0},
  {"Uranus opposition", 1780.9153, P::URANUS, P::OPPOSITION, P::OPPOSITION, -217, 2371543.0998, 0},
  {"Neptune conjunction", 1993.7479, P::NEPTUNE, P::CONJUNCTION, P::CONJUNCTION, -6, 2449363.8057, 0},
  {"Neptune opposition", 1846.5808, P::NEPTUNE, P::OPPOSITION, P::OPPOSITION, -153, 2395528.6623, 0},
};

TEST(PlanetaryPhenomena, WorkedExamplesAndCheckValues)
{
  for (const PhenomenonCase& c : kCases)
  {
    SCOPED_TRACE(c.name);
    const double k = P::K(c.year, c.planet, c.cycle);
    EXPECT_EQ(c.k, k);
    EXPECT_NEAR(c.jde, P::True(k, c.planet, c.event), 0.00006);
    if (c.elongation != 0)
    {
      EXPECT_NEAR(c.elongation, P::ElongationValue(k, c.planet, c.event), 0.00006);
    }
  }
}

// The textbook's historical events, given by cycle number (the hour of TD is the published value).
TEST(PlanetaryPhenomena, HistoricalEvents)
{
  struct Historical { P::PlanetaryObject planet; P::EventType event; double k; double jde; };
  // The kit's k and JDE of the textbook's historical events, whose hours are the published ones
  // (planetary-phenomena.md, section 4).
  const Historical cases[] = {
    {P::MERCURY, P::INFERIOR_CONJUNCTION, -1161, 2317080.8061},
    {P::VENUS, P::INFERIOR_CONJUNCTION, -74, 2408786.1912},
    {P::MARS, P::OPPOSITION, 341, 2718057.6412},
    {P::JUPITER, P::OPPOSITION, -1837, 1719123.7865},
    {P::SATURN, P::OPPOSITION, -1938, 1719122.8709},
    {P::URANUS, P::OPPOSITION, -217, 2371543.0998},
    {P::NEPTUNE, P::OPPOSITION, -153, 2395528.6623},
  };
  for (const Historical& h : cases)
    EXPECT_NEAR(h.jde, P::True(h.k, h.planet, h.event), 0.00006) << h.planet << " " << h.k;
}

// Venus inferior conjunctions and Mars oppositions against an accurate ephemeris (within hours).
TEST(PlanetaryPhenomena, AgreesWithAccurateEphemerisWithinHours)
{
  // swetest's instants (planetary-phenomena.md, section 5), within the accuracy stated there.
  const double venus[][2] = {{2, 2453164.864}, {7, 2456084.549}, {10, 2457837.929}, {14, 2460169.970}};
  for (const auto& v : venus)
    EXPECT_NEAR(v[1], P::True(v[0], P::VENUS, P::INFERIOR_CONJUNCTION), 0.3 / 24) << v[0];
  const double mars[][2] = {{1, 2452880.250}, {5, 2455990.341}, {8, 2458326.718}, {11, 2460691.611}};
  for (const auto& m : mars)
    EXPECT_NEAR(m[1], P::True(m[0], P::MARS, P::OPPOSITION), 2.5 / 24) << m[0];
}

// The accuracy the README and the class state, measured: every event of 2003-2025 against the
// instant found from the complete VSOP87 places (conjunction and opposition in apparent
// longitude, greatest elongation from the Sun, station in longitude). The stated figures are
// rounded to 0.1 h.
double Wrap180(double a)
{
  a = std::fmod(a, 360.0);
  if (a > 180)
    a -= 360;
  if (a <= -180)
    a += 360;
  return a;
}

double PreciseInstant(P::PlanetaryObject planet, P::EventType event, double estimate)
{
  const double kDegToRad = kPi / 180;
  const auto place = [&](double t) { return CAAElliptical::Calculate(t, planet + 1, true); };
  const auto sun = [](double t) { return CAASun::ApparentEclipticLongitude(t, true); };
  std::function<double(double)> f;
  double reach = 0.5;
  const double h = 0.05;  // days, for the rates of change
  switch (event)
  {
  case P::INFERIOR_CONJUNCTION:
  case P::SUPERIOR_CONJUNCTION:
  case P::CONJUNCTION:
  case P::OPPOSITION:
  {
    const double target = event == P::OPPOSITION ? 180 : 0;
    f = [&, target](double t) { return Wrap180(place(t).ApparentGeocentricLongitude - sun(t) - target); };
    break;
  }
  case P::EASTERN_ELONGATION:
  case P::WESTERN_ELONGATION:
  {
    const auto elongation = [&](double t) {
      const CAAEllipticalPlanetaryDetails d = place(t);
      return std::acos(std::cos(d.ApparentGeocentricLatitude * kDegToRad) *
                       std::cos((d.ApparentGeocentricLongitude - sun(t)) * kDegToRad));
    };
    f = [&, elongation](double t) { return elongation(t + h) - elongation(t - h); };
    break;
  }
  default:
    f = [&](double t) {
      return Wrap180(place(t + h).ApparentGeocentricLongitude - place(t - h).ApparentGeocentricLongitude);
    };
    break;
  }
  // Secant steps from both sides of the estimate.
  double a = estimate - reach, b = estimate + reach, fa = f(a), fb = f(b);
  for (int i = 0; i < 30 && std::fabs(b - a) > 1e-6 && fb != fa; ++i)
  {
    const double c = b - fb * (b - a) / (fb - fa);
    a = b;
    fa = fb;
    b = c;
    fb = f(b);
  }
  return b;
}

TEST(PlanetaryPhenomena, StatedAccuracyAgainstTheFullSeries2003To2025)
{
  // Regression pin: the worst errors measured here against the full-series instants, as the class
  // header states them (close to the swetest comparison of planetary-phenomena.md, section 3.6).
  struct Planet { P::PlanetaryObject planet; double statedHours; };
  const Planet planets[] = {{P::MERCURY, 0.5}, {P::VENUS, 1.8}, {P::MARS, 2.8}, {P::JUPITER, 2.6},
                            {P::SATURN, 4.6},  {P::URANUS, 1.6}, {P::NEPTUNE, 1.7}};
  const double kFrom = 2452640.5, kTo = 2461041.5;  // 2003 Jan 1 to 2026 Jan 1
  for (const Planet& p : planets)
  {
    std::vector<P::EventType> events = {P::OPPOSITION, P::CONJUNCTION, P::STATION1, P::STATION2};
    if (p.planet <= P::VENUS)
      events = {P::INFERIOR_CONJUNCTION, P::SUPERIOR_CONJUNCTION, P::EASTERN_ELONGATION,
                P::WESTERN_ELONGATION, P::STATION1, P::STATION2};
    else if (p.planet >= P::URANUS)
      events = {P::OPPOSITION, P::CONJUNCTION};
    double worst = 0;
    int count = 0;
    for (P::EventType event : events)
    {
      const P::EventType cycle = P::CycleEvent(p.planet, event);
      for (double k = P::K(2002.0, p.planet, cycle); k <= P::K(2027.0, p.planet, cycle); ++k)
      {
        const double jde = P::True(k, p.planet, event);
        if (jde < kFrom || jde >= kTo)
          continue;
        ++count;
        worst = std::max(worst, std::fabs(jde - PreciseInstant(p.planet, event, jde)) * 24);
      }
    }
    EXPECT_GT(count, 20) << p.planet;
    EXPECT_LT(worst, p.statedHours + 0.05) << p.planet;
    EXPECT_GT(worst, p.statedHours - 0.05) << p.planet << ": the stated figure is too cautious";
  }
}

TEST(PlanetaryPhenomena, EnumeratorsHaveTheFixedValues)
{
  EXPECT_EQ(0, P::MERCURY);
  EXPECT_EQ(6, P::NEPTUNE);
  EXPECT_EQ(0, P::INFERIOR_CONJUNCTION);
  EXPECT_EQ(3, P::CONJUNCTION);
  EXPECT_EQ(4, P::EASTERN_ELONGATION);
  EXPECT_EQ(7, P::STATION2);
}

TEST(PlanetaryPhenomena, CycleOfEachEvent)
{
  EXPECT_EQ(P::INFERIOR_CONJUNCTION, P::CycleEvent(P::VENUS, P::EASTERN_ELONGATION));
  EXPECT_EQ(P::OPPOSITION, P::CycleEvent(P::SATURN, P::STATION1));
  EXPECT_EQ(P::CONJUNCTION, P::CycleEvent(P::NEPTUNE, P::CONJUNCTION));
}

// Pairs the textbook gives no formula for return a finite harmless value (not pinned) and never crash.
TEST(PlanetaryPhenomena, UnsupportedPairsAreHarmless)
{
  EXPECT_TRUE(std::isfinite(P::K(2024.0, P::MERCURY, P::OPPOSITION)));
  EXPECT_TRUE(std::isfinite(P::True(5, P::URANUS, P::STATION1)));
  EXPECT_TRUE(std::isfinite(P::True(5, P::MARS, P::INFERIOR_CONJUNCTION)));
  EXPECT_TRUE(std::isfinite(P::ElongationValue(5, P::MARS, P::OPPOSITION)));
  // 7 is the one number past Neptune the enumeration can hold (its values need three bits); a
  // larger one would be undefined behaviour before the function ever saw it.
  EXPECT_TRUE(std::isfinite(P::True(1, static_cast<P::PlanetaryObject>(7), P::OPPOSITION)));
}

}  // namespace
