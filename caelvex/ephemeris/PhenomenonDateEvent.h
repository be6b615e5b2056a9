// The search shared by the planetary-phenomena date queries (MercuryDateEvent ... NeptuneDateEvent).
#pragma once

#include "AAPlanetaryPhenomena.h"

// One query: its planet, the kind whose cycle number is sought, the kind whose instant is dated,
// and the text answered on a match.
struct PhenomenonQuery
{
  CAAPlanetaryPhenomena::PlanetaryObject planet;
  CAAPlanetaryPhenomena::EventType cycleKind;
  CAAPlanetaryPhenomena::EventType eventKind;
  const char* text;
};

// query.text when an event of the query's kind falls on the Gregorian calendar date of JD (the
// instant dated as it comes, in dynamical time), otherwise "". Never null.
const char* PhenomenonDateEvent(const PhenomenonQuery& query, double JD);
