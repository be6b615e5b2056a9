/*
 * Finds an event by taking the mean instant of its cycle and adding the table terms that belong to
 * it. True and ElongationValue sum different quantities of the same table through SumTerms. For a
 * station or elongation, a caller asks CycleEvent for the cycle kind, gives that kind to K, and
 * then passes the resulting k with the event itself to True.
 */
#include "AAPlanetaryPhenomena.h"

#include <cmath>
#include <cstddef>

#include "MathConstants.h"

namespace
{

struct PhenomenonCycle
{
  int planet;
  int cycleEvent;
  double A;   // JDE of the cycle's first event after 2000 January 1
  double B;   // mean period, days
  double M0;  // mean anomaly at k = 0, degrees
  double M1;  // its increase per cycle, degrees
};

struct PhenomenonAngle
{
  double c0;  // degrees
  double c1;  // degrees per Julian century
};

enum PhenomenonQuantity { QUANTITY_JDE = 0, QUANTITY_ELONGATION = 1 };
enum PhenomenonFunction { FUNCTION_CONST = 0, FUNCTION_SIN = 1, FUNCTION_COS = 2 };

// event is what the row computes; cycleEvent is the conjunction or opposition whose k and mean
// instant it builds on. The coefficient is a quadratic in T.
struct PhenomenonTerm
{
  int planet;
  int event;
  int cycleEvent;
  int quantity;
  int function;
  int argument;  // 0 = M, 1..7 = the slow arguments A..G
  int multiple;
  double c0, c1, c2;
};

#include "AAPlanetaryPhenomenaTerms.inc"

const double kDegToRad = kPi / 180.0;

const PhenomenonCycle* FindCycle(int planet, int cycleEvent)
{
  for (const PhenomenonCycle& c : g_PhenomenonCycles)
    if (c.planet == planet && c.cycleEvent == cycleEvent)
      return &c;
  return nullptr;
}

// The cycle an event belongs to, from its periodic terms; -1 when the pair has none.
int FindCycleEvent(int planet, int event)
{
  for (const PhenomenonTerm& t : g_PhenomenonTerms)
    if (t.planet == planet && t.event == event)
      return t.cycleEvent;
  return -1;
}

// Sum of the terms of one quantity of (planet, event) for cycle k; false when the pair is unknown.
bool SumTerms(double k, int planet, int event, int quantity, double& jde0, double& sum)
{
  const int cycleEvent = FindCycleEvent(planet, event);
  const PhenomenonCycle* cycle = cycleEvent < 0 ? nullptr : FindCycle(planet, cycleEvent);
  if (cycle == nullptr)
    return false;

  jde0 = cycle->A + k * cycle->B;
  // fmod keeps the sign of its input, so for negative k a result of -30 is lifted to 330.
  double M = std::fmod(cycle->M0 + k * cycle->M1, 360.0);
  if (M < 0)
    M += 360.0;
  const double T = (jde0 - 2451545.0) / 36525.0;

  // Slot 0 is M and the slow angles follow in table order, so reordering that table changes which
  // angle a term uses.
  double arguments[8];
  arguments[0] = M;
  const size_t angleCount = sizeof(g_PhenomenonAngles) / sizeof(g_PhenomenonAngles[0]);
  for (size_t i = 0; i < angleCount && i < 7; ++i)
    arguments[i + 1] = g_PhenomenonAngles[i].c0 + g_PhenomenonAngles[i].c1 * T;

  sum = 0.0;
  for (const PhenomenonTerm& t : g_PhenomenonTerms)
  {
    if (t.planet != planet || t.event != event || t.quantity != quantity)
      continue;
    const double coefficient = t.c0 + t.c1 * T + t.c2 * T * T;
    // The array is read for constant terms as well, so argument must stay within 0 to 7 in their
    // rows too.
    const double angle = t.multiple * arguments[t.argument] * kDegToRad;
    if (t.function == FUNCTION_SIN)
      sum += coefficient * std::sin(angle);
    else if (t.function == FUNCTION_COS)
      sum += coefficient * std::cos(angle);
    else
      sum += coefficient;
  }
  return true;
}

}  // namespace

double CAAPlanetaryPhenomena::K(double Year, PlanetaryObject object, EventType type)
{
  const PhenomenonCycle* cycle = FindCycle(object, type);
  // 0 is also a real cycle number, so a caller can't detect an unsupported pair from this result.
  if (cycle == nullptr)
    return 0.0;
  // Adding 0.5 before floor rounds to the nearest cycle, also below zero: -0.6 gives -1. Year 2000
  // becomes day 730485 + 1721060 = 2451545.
  return std::floor((365.2425 * Year + 1721060.0 - cycle->A) / cycle->B + 0.5);
}

double CAAPlanetaryPhenomena::True(double k, PlanetaryObject object, EventType type)
{
  double jde0 = 0.0;
  double correction = 0.0;
  if (!SumTerms(k, object, type, QUANTITY_JDE, jde0, correction))
    return 0.0;
  // For an elongation or station, jde0 is the instant of the cycle's conjunction or opposition,
  // and the sum carries it to the event.
  return jde0 + correction;
}

double CAAPlanetaryPhenomena::ElongationValue(double k, PlanetaryObject object, EventType type)
{
  if (type != EASTERN_ELONGATION && type != WESTERN_ELONGATION)
    return 0.0;
  double jde0 = 0.0;
  double elongation = 0.0;
  if (!SumTerms(k, object, type, QUANTITY_ELONGATION, jde0, elongation))
    return 0.0;
  return elongation;
}

CAAPlanetaryPhenomena::EventType CAAPlanetaryPhenomena::CycleEvent(PlanetaryObject object,
                                                                   EventType type)
{
  const int cycleEvent = FindCycleEvent(object, type);
  return cycleEvent < 0 ? type : static_cast<EventType>(cycleEvent);
}
