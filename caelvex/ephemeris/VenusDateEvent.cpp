/*
 * Answers for Venus by passing PhenomenonDateEvent one of four constant queries. Both conjunctions
 * are dated from their own cycle, while the elongations borrow the cycle of the inferior
 * conjunction.
 */
#include "VenusDateEvent.h"

#include "PhenomenonDateEvent.h"

namespace
{

using P = CAAPlanetaryPhenomena;

const PhenomenonQuery kVenusInfConj = {P::VENUS, P::INFERIOR_CONJUNCTION, P::INFERIOR_CONJUNCTION, "Venus at Inferior Conjunction"};
const PhenomenonQuery kVenusSupConj = {P::VENUS, P::SUPERIOR_CONJUNCTION, P::SUPERIOR_CONJUNCTION, "Venus at Superior Conjunction"};
// The cycle number is sought as for an inferior conjunction; only the last kind makes the western
// elongation the instant that is dated.
const PhenomenonQuery kVenusWestElong = {P::VENUS, P::INFERIOR_CONJUNCTION, P::WESTERN_ELONGATION, "Venus at Western Elongation"};
const PhenomenonQuery kVenusEastElong = {P::VENUS, P::INFERIOR_CONJUNCTION, P::EASTERN_ELONGATION, "Venus at Eastern Elongation"};

}  // namespace

const char* VenusInfConj(double JD)
{
  return PhenomenonDateEvent(kVenusInfConj, JD);
}

const char* VenusSupConj(double JD)
{
  return PhenomenonDateEvent(kVenusSupConj, JD);
}

const char* VenusWestElong(double JD)
{
  return PhenomenonDateEvent(kVenusWestElong, JD);
}

const char* VenusEastElong(double JD)
{
  return PhenomenonDateEvent(kVenusEastElong, JD);
}
