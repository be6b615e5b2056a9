/*
 * Answers for Saturn by handing PhenomenonDateEvent one of four constant queries with the caller's
 * JD. Each query pairs the kind that gives the cycle number with the kind whose instant is dated,
 * and no state is kept between calls.
 */
#include "SaturnDateEvent.h"

#include "PhenomenonDateEvent.h"

namespace
{

using P = CAAPlanetaryPhenomena;

const PhenomenonQuery kSaturnConjunction = {P::SATURN, P::CONJUNCTION, P::CONJUNCTION, "Saturn at Conjunction"};
const PhenomenonQuery kSaturnOpposition = {P::SATURN, P::OPPOSITION, P::OPPOSITION, "Saturn at Opposition"};
// A station has no cycle of its own here: the cycle number is sought as for an opposition, and
// STATION1 selects the instant dated.
const PhenomenonQuery kSaturnStation1 = {P::SATURN, P::OPPOSITION, P::STATION1, "Saturn at Station 1"};
const PhenomenonQuery kSaturnStation2 = {P::SATURN, P::OPPOSITION, P::STATION2, "Saturn at Station 2"};

}  // namespace

const char* SaturnConjunction(double JD)
{
  return PhenomenonDateEvent(kSaturnConjunction, JD);
}

const char* SaturnOpposition(double JD)
{
  return PhenomenonDateEvent(kSaturnOpposition, JD);
}

const char* SaturnStation1(double JD)
{
  return PhenomenonDateEvent(kSaturnStation1, JD);
}

const char* SaturnStation2(double JD)
{
  return PhenomenonDateEvent(kSaturnStation2, JD);
}
