/*
 * Binds each Mars event to a constant query record, which its public function hands with JD to
 * PhenomenonDateEvent.
 */
#include "MarsDateEvent.h"

#include "PhenomenonDateEvent.h"

namespace
{

using P = CAAPlanetaryPhenomena;

const PhenomenonQuery kMarsConjunction = {P::MARS, P::CONJUNCTION, P::CONJUNCTION, "Mars at Conjunction"};
const PhenomenonQuery kMarsOpposition = {P::MARS, P::OPPOSITION, P::OPPOSITION, "Mars at Opposition"};
// The stations are paired with OPPOSITION since Mars turns retrograde before it and direct again
// after it; each station therefore has its own date, apart from the opposition's.
const PhenomenonQuery kMarsStation1 = {P::MARS, P::OPPOSITION, P::STATION1, "Mars at Station 1"};
const PhenomenonQuery kMarsStation2 = {P::MARS, P::OPPOSITION, P::STATION2, "Mars at Station 2"};

}  // namespace

const char* MarsConjunction(double JD)
{
  return PhenomenonDateEvent(kMarsConjunction, JD);
}

const char* MarsOpposition(double JD)
{
  return PhenomenonDateEvent(kMarsOpposition, JD);
}

const char* MarsStation1(double JD)
{
  return PhenomenonDateEvent(kMarsStation1, JD);
}

const char* MarsStation2(double JD)
{
  return PhenomenonDateEvent(kMarsStation2, JD);
}
