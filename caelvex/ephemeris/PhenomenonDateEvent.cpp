#include "PhenomenonDateEvent.h"

#include "EventCalendarDay.h"

const char* PhenomenonDateEvent(const PhenomenonQuery& query, double JD)
{
  const CalendarDay asked = CalendarDayOf(JD, true);

  // Decimal years Y, Y + 0.1, ..., Y + 1.1 (repeated addition): their cycle numbers cover every
  // event of the kind in year Y without a gap, since every synodic period exceeds 0.1 year.
  double year = static_cast<double>(asked.year);
  bool found = false;
  for (int step = 0; step < 12; ++step)
  {
    const double k = CAAPlanetaryPhenomena::K(year, query.planet, query.cycleKind);
    const double jde = CAAPlanetaryPhenomena::True(k, query.planet, query.eventKind);
    const CalendarDay event = CalendarDayOf(jde, true);
    if (SameCalendarDay(event, asked))
      found = true;
    year += 0.1;
  }
  return found ? query.text : "";
}
