#include "PhenomenonDateEvent.h"

#include "AADate.h"

namespace
{

struct CalendarDate
{
  long year, month, day;
};

CalendarDate GregorianDateOf(double JD)
{
  const CAADate date(JD, true);
  CalendarDate d;
  long hour, minute;
  double second;
  date.Get(d.year, d.month, d.day, hour, minute, second);
  return d;
}

}  // namespace

const char* PhenomenonDateEvent(const PhenomenonQuery& query, double JD)
{
  const CalendarDate asked = GregorianDateOf(JD);

  // Decimal years Y, Y + 0.1, ..., Y + 1.1 (repeated addition): their cycle numbers cover every
  // event of the kind in year Y without a gap, since every synodic period exceeds 0.1 year.
  double year = static_cast<double>(asked.year);
  bool found = false;
  for (int step = 0; step < 12; ++step)
  {
    const double k = CAAPlanetaryPhenomena::K(year, query.planet, query.cycleKind);
    const double jde = CAAPlanetaryPhenomena::True(k, query.planet, query.eventKind);
    const CalendarDate event = GregorianDateOf(jde);
    if (event.year == asked.year && event.month == asked.month && event.day == asked.day)
      found = true;
    year += 0.1;
  }
  return found ? query.text : "";
}
