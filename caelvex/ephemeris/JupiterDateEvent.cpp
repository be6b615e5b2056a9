/*
 * Describes each Jupiter event as a constant PhenomenonQuery; the public functions pass theirs
 * with JD to PhenomenonDateEvent and return its answer as it is.
 */
#include "JupiterDateEvent.h"

#include "PhenomenonDateEvent.h"

namespace
{

using P = CAAPlanetaryPhenomena;

const PhenomenonQuery kJupiterConjunction = {P::JUPITER, P::CONJUNCTION, P::CONJUNCTION, "Jupiter at Conjunction"};
const PhenomenonQuery kJupiterOpposition = {P::JUPITER, P::OPPOSITION, P::OPPOSITION, "Jupiter at Opposition"};
// Both stations are paired with OPPOSITION because an outer planet's retrograde motion is centred
// near it, with one station before and one after.
const PhenomenonQuery kJupiterStation1 = {P::JUPITER, P::OPPOSITION, P::STATION1, "Jupiter at Station 1"};
const PhenomenonQuery kJupiterStation2 = {P::JUPITER, P::OPPOSITION, P::STATION2, "Jupiter at Station 2"};

}  // namespace

const char* JupiterConjunction(double JD)
{
  return PhenomenonDateEvent(kJupiterConjunction, JD);
}

const char* JupiterOpposition(double JD)
{
  return PhenomenonDateEvent(kJupiterOpposition, JD);
}

const char* JupiterStation1(double JD)
{
  return PhenomenonDateEvent(kJupiterStation1, JD);
}

const char* JupiterStation2(double JD)
{
  return PhenomenonDateEvent(kJupiterStation2, JD);
}
