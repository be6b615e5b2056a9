/*
 * Answers for Uranus by passing PhenomenonDateEvent a constant query; in both queries the kind
 * that gives the cycle number is also the kind whose instant is dated.
 */
#include "UranusDateEvent.h"

#include "PhenomenonDateEvent.h"

namespace
{

using P = CAAPlanetaryPhenomena;

const PhenomenonQuery kUranusConjunction = {P::URANUS, P::CONJUNCTION, P::CONJUNCTION, "Uranus at Conjunction"};
const PhenomenonQuery kUranusOpposition = {P::URANUS, P::OPPOSITION, P::OPPOSITION, "Uranus at Opposition"};

}  // namespace

const char* UranusConjunction(double JD)
{
  return PhenomenonDateEvent(kUranusConjunction, JD);
}

const char* UranusOpposition(double JD)
{
  return PhenomenonDateEvent(kUranusOpposition, JD);
}
