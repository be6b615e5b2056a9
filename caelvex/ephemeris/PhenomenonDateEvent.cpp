/*
 * Answers whether a planetary phenomenon falls on a given calendar date, driven by one constant
 * table that ties each planet and phenomenon to the AA+ codes and a display text. PlanetDateEvent
 * finds the row and PhenomenonDateEvent does the search, computing candidate events across the
 * year and comparing their calendar days with the day asked for. Other callers can list a planet's
 * rows or test whether a phenomenon exists for it. Two compile-time checks keep the table in step
 * with the planet catalogue.
 */
#include "PhenomenonDateEvent.h"

#include "EventCalendarDay.h"

namespace
{

using P = CAAPlanetaryPhenomena;
using Ph = Phenomenon;

// Every planet's queries, from Mercury out, each planet's rows together and in the orrery's order.
// An inner planet's elongations and inferior conjunction share the inferior conjunctions' cycle;
// an outer planet's stations share the oppositions'.
constexpr PhenomenonQuery kQueries[] = {
  {Planet::Mercury, Ph::InferiorConjunction, P::MERCURY, P::INFERIOR_CONJUNCTION, P::INFERIOR_CONJUNCTION, "Mercury at Inferior Conjunction"},
  {Planet::Mercury, Ph::SuperiorConjunction, P::MERCURY, P::SUPERIOR_CONJUNCTION, P::SUPERIOR_CONJUNCTION, "Mercury at Superior Conjunction"},
  {Planet::Mercury, Ph::WesternElongation, P::MERCURY, P::INFERIOR_CONJUNCTION, P::WESTERN_ELONGATION, "Mercury at Western Elongation"},
  {Planet::Mercury, Ph::EasternElongation, P::MERCURY, P::INFERIOR_CONJUNCTION, P::EASTERN_ELONGATION, "Mercury at Eastern Elongation"},
  {Planet::Venus, Ph::InferiorConjunction, P::VENUS, P::INFERIOR_CONJUNCTION, P::INFERIOR_CONJUNCTION, "Venus at Inferior Conjunction"},
  {Planet::Venus, Ph::SuperiorConjunction, P::VENUS, P::SUPERIOR_CONJUNCTION, P::SUPERIOR_CONJUNCTION, "Venus at Superior Conjunction"},
  {Planet::Venus, Ph::WesternElongation, P::VENUS, P::INFERIOR_CONJUNCTION, P::WESTERN_ELONGATION, "Venus at Western Elongation"},
  {Planet::Venus, Ph::EasternElongation, P::VENUS, P::INFERIOR_CONJUNCTION, P::EASTERN_ELONGATION, "Venus at Eastern Elongation"},
  {Planet::Mars, Ph::Opposition, P::MARS, P::OPPOSITION, P::OPPOSITION, "Mars at Opposition"},
  {Planet::Mars, Ph::Conjunction, P::MARS, P::CONJUNCTION, P::CONJUNCTION, "Mars at Conjunction"},
  {Planet::Mars, Ph::Station1, P::MARS, P::OPPOSITION, P::STATION1, "Mars at Station 1"},
  {Planet::Mars, Ph::Station2, P::MARS, P::OPPOSITION, P::STATION2, "Mars at Station 2"},
  {Planet::Jupiter, Ph::Opposition, P::JUPITER, P::OPPOSITION, P::OPPOSITION, "Jupiter at Opposition"},
  {Planet::Jupiter, Ph::Conjunction, P::JUPITER, P::CONJUNCTION, P::CONJUNCTION, "Jupiter at Conjunction"},
  {Planet::Jupiter, Ph::Station1, P::JUPITER, P::OPPOSITION, P::STATION1, "Jupiter at Station 1"},
  {Planet::Jupiter, Ph::Station2, P::JUPITER, P::OPPOSITION, P::STATION2, "Jupiter at Station 2"},
  {Planet::Saturn, Ph::Opposition, P::SATURN, P::OPPOSITION, P::OPPOSITION, "Saturn at Opposition"},
  {Planet::Saturn, Ph::Conjunction, P::SATURN, P::CONJUNCTION, P::CONJUNCTION, "Saturn at Conjunction"},
  {Planet::Saturn, Ph::Station1, P::SATURN, P::OPPOSITION, P::STATION1, "Saturn at Station 1"},
  {Planet::Saturn, Ph::Station2, P::SATURN, P::OPPOSITION, P::STATION2, "Saturn at Station 2"},
  {Planet::Uranus, Ph::Opposition, P::URANUS, P::OPPOSITION, P::OPPOSITION, "Uranus at Opposition"},
  {Planet::Uranus, Ph::Conjunction, P::URANUS, P::CONJUNCTION, P::CONJUNCTION, "Uranus at Conjunction"},
  {Planet::Neptune, Ph::Opposition, P::NEPTUNE, P::OPPOSITION, P::OPPOSITION, "Neptune at Opposition"},
  {Planet::Neptune, Ph::Conjunction, P::NEPTUNE, P::CONJUNCTION, P::CONJUNCTION, "Neptune at Conjunction"},
};

// Runs at compile time, so a row pasted from another planet with its old text stops the build
// rather than showing the wrong name.
constexpr bool TextsNameTheirPlanet()
{
  for (const PhenomenonQuery& query : kQueries)
    if (!StartsWithPlanetName(query.text, query.body))
      return false;
  return true;
}
static_assert(TextsNameTheirPlanet(), "each phenomenon's text names its planet as the catalogue does");

constexpr bool EverySkyPlanetHasQueries()
{
  for (Planet planet : kSkyPlanets)
  {
    // Starts afresh for each planet; otherwise one planet's rows would vouch for the ones after
    // it.
    bool asked = false;
    for (const PhenomenonQuery& query : kQueries)
      asked = asked || query.body == planet;
    if (!asked)
      return false;
  }
  return true;
}
static_assert(EverySkyPlanetHasQueries(), "each planet seen from the Earth has its phenomena here");

}  // namespace

// Returns a view into the table, not a copy: a pointer to the first matching row and a count. This
// holds only while a planet's rows are adjacent; a stray row further down would raise the count
// and make the view run into another planet's rows. A planet without rows gives null and 0.
PhenomenonQueries PhenomenonQueriesOf(Planet planet)
{
  PhenomenonQueries rows = {nullptr, 0};
  for (const PhenomenonQuery& query : kQueries)
  {
    if (query.body != planet)
      continue;
    if (!rows.first)
      rows.first = &query;
    ++rows.count;
  }
  return rows;
}

// Compares whole calendar days, so the hour of JD within its day does not matter. The search
// starts from the year of that day, and the text returned is the query's own pointer.
const char* PhenomenonDateEvent(const PhenomenonQuery& query, double JD)
{
  const CalendarDay asked = CalendarDayOf(JD, true);

  // Decimal years Y, Y + 0.1, ..., Y + 1.1 (repeated addition): their cycle numbers cover every
  // event of the kind in year Y without a gap, since every synodic period exceeds 0.1 year.
  double year = static_cast<double>(asked.year);
  bool found = false;
  for (int step = 0; step < 12; ++step)
  {
    // The cycle number must come from cycleKind and the instant from eventKind: Mars at Station 1
    // is numbered by its opposition and then computed as a station. Neighbouring steps often give
    // the same k, which merely repeats a comparison.
    const double k = CAAPlanetaryPhenomena::K(year, query.planet, query.cycleKind);
    const double jde = CAAPlanetaryPhenomena::True(k, query.planet, query.eventKind);
    // Uses the same flag as for JD, so both days are counted in the same calendar.
    const CalendarDay event = CalendarDayOf(jde, true);
    // Once set, found stays set, so later steps that land on other events cannot undo a match.
    if (SameCalendarDay(event, asked))
      found = true;
    year += 0.1;
  }
  return found ? query.text : "";
}

// Tells apart what the empty text of PlanetDateEvent cannot: a phenomenon the planet lacks, such
// as Neptune at Station 1, and one that does not fall on the date.
bool HasPhenomenon(Planet planet, Phenomenon phenomenon)
{
  for (const PhenomenonQuery& query : kQueries)
  {
    if (query.body == planet && query.phenomenon == phenomenon)
      return true;
  }
  return false;
}

const char* PlanetDateEvent(Planet planet, Phenomenon phenomenon, double JD)
{
  for (const PhenomenonQuery& query : kQueries)
  {
    // The first matching row decides, so a second row for the same planet and phenomenon would
    // never be consulted.
    if (query.body == planet && query.phenomenon == phenomenon)
      return PhenomenonDateEvent(query, JD);
  }
  return "";
}
