/*
 * Keeps one constant query record for each Mercury event, and the public functions only choose
 * which record goes to PhenomenonDateEvent with JD.
 */
#include "MercuryDateEvent.h"

#include "PhenomenonDateEvent.h"

namespace
{

using P = CAAPlanetaryPhenomena;

// An inner planet has two kinds of conjunction and no opposition, so the records differ from those
// of the outer planets.
const PhenomenonQuery kMercuryInfConj = {P::MERCURY, P::INFERIOR_CONJUNCTION, P::INFERIOR_CONJUNCTION, "Mercury at Inferior Conjunction"};
const PhenomenonQuery kMercurySupConj = {P::MERCURY, P::SUPERIOR_CONJUNCTION, P::SUPERIOR_CONJUNCTION, "Mercury at Superior Conjunction"};
// Both elongations are paired with INFERIOR_CONJUNCTION: the eastern one comes before it and the
// western one after.
const PhenomenonQuery kMercuryWestElong = {P::MERCURY, P::INFERIOR_CONJUNCTION, P::WESTERN_ELONGATION, "Mercury at Western Elongation"};
const PhenomenonQuery kMercuryEastElong = {P::MERCURY, P::INFERIOR_CONJUNCTION, P::EASTERN_ELONGATION, "Mercury at Eastern Elongation"};

}  // namespace

const char* MercuryInfConj(double JD)
{
  return PhenomenonDateEvent(kMercuryInfConj, JD);
}

const char* MercurySupConj(double JD)
{
  return PhenomenonDateEvent(kMercurySupConj, JD);
}

const char* MercuryWestElong(double JD)
{
  return PhenomenonDateEvent(kMercuryWestElong, JD);
}

const char* MercuryEastElong(double JD)
{
  return PhenomenonDateEvent(kMercuryEastElong, JD);
}
