// Planetary phenomena on a date: conjunctions, oppositions, greatest elongations and stations of
// the planets other than the Earth, from one table of queries. Each query answers its text when
// its event falls on the Gregorian calendar date of a Julian day (the instant dated as it comes,
// in dynamical time), otherwise the empty text; never null. The instants are those of the
// platform's planetary phenomena (Meeus, Astronomical Algorithms, 2nd ed., ch. 36).
#pragma once

#include "AAPlanetaryPhenomena.h"
#include "Planet.h"

// The phenomena a planet is asked about.
enum class Phenomenon
{
  InferiorConjunction,
  SuperiorConjunction,
  WesternElongation,
  EasternElongation,
  Conjunction,
  Opposition,
  Station1,
  Station2
};

// One query: its planet and phenomenon, the kind whose cycle number is sought, the kind whose
// instant is dated, and the text answered on a match ("Mercury at Inferior Conjunction").
struct PhenomenonQuery
{
  Planet body;
  Phenomenon phenomenon;
  CAAPlanetaryPhenomena::PlanetaryObject planet;
  CAAPlanetaryPhenomena::EventType cycleKind;
  CAAPlanetaryPhenomena::EventType eventKind;
  const char* text;
};

// The queries of one planet, in the order the orrery writes their texts: for Mercury and Venus
// inferior and superior conjunction, western and eastern elongation; for Mars, Jupiter and Saturn
// opposition, conjunction, station 1 and station 2; for Uranus and Neptune opposition and
// conjunction. None (count 0) for the Earth or a value outside the enumeration.
struct PhenomenonQueries
{
  const PhenomenonQuery* first;
  int count;
};
PhenomenonQueries PhenomenonQueriesOf(Planet planet);

// query.text when an event of the query's kind falls on the date of JD, otherwise "".
const char* PhenomenonDateEvent(const PhenomenonQuery& query, double JD);

// The planet's query for the phenomenon answered for JD; "" when the planet has no such query
// (an outer planet's elongation, an inner planet's opposition, the Earth).
const char* PlanetDateEvent(Planet planet, Phenomenon phenomenon, double JD);

// True when the planet has a query for the phenomenon (the phenomena a planet shows: an inner
// planet's inferior conjunction, an outer planet's stations where the tables give them).
bool HasPhenomenon(Planet planet, Phenomenon phenomenon);
