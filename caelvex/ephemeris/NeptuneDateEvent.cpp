/*
 * Both queries hand a constant row to PhenomenonDateEvent, which looks for the event around the
 * year of JD and returns the row's text or the empty text.
 */
#include "NeptuneDateEvent.h"

#include "PhenomenonDateEvent.h"

namespace
{

using P = CAAPlanetaryPhenomena;

const PhenomenonQuery kNeptuneConjunction = {P::NEPTUNE, P::CONJUNCTION, P::CONJUNCTION, "Neptune at Conjunction"};
const PhenomenonQuery kNeptuneOpposition = {P::NEPTUNE, P::OPPOSITION, P::OPPOSITION, "Neptune at Opposition"};

}  // namespace

const char* NeptuneConjunction(double JD)
{
  return PhenomenonDateEvent(kNeptuneConjunction, JD);
}

const char* NeptuneOpposition(double JD)
{
  return PhenomenonDateEvent(kNeptuneOpposition, JD);
}
