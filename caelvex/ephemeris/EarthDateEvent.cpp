#include "EarthDateEvent.h"

#include "AADate.h"
#include "AADynamicalTime.h"
#include "AAEquinoxesAndSolstices.h"

namespace
{

using SeasonInstant = double (*)(long, bool);

struct CalendarDate
{
  long year, month, day;
};

CalendarDate GregorianDateOf(double JD)
{
  CAADate date;
  date.Set(JD, true);
  CalendarDate d;
  long hour, minute;
  double second;
  date.Get(d.year, d.month, d.day, hour, minute, second);
  return d;
}

// The event of the asked date's own year (TT instant converted to UTC) compared by date only.
const char* SeasonDateEvent(double JD, SeasonInstant instant, const char* text)
{
  const CalendarDate asked = GregorianDateOf(JD);
  const double jde = instant(asked.year, false);
  const CalendarDate event = GregorianDateOf(CAADynamicalTime::TT2UTC(jde));
  const bool match = event.year == asked.year && event.month == asked.month && event.day == asked.day;
  return match ? text : "";
}

}  // namespace

const char* EarthSpringEquin(double JD)
{
  return SeasonDateEvent(JD, CAAEquinoxesAndSolstices::NorthwardEquinox, "Earth at Spring Equinox");
}

const char* EarthSummerSolst(double JD)
{
  return SeasonDateEvent(JD, CAAEquinoxesAndSolstices::NorthernSolstice, "Earth at Summer Solstice");
}

const char* EarthFallEquin(double JD)
{
  return SeasonDateEvent(JD, CAAEquinoxesAndSolstices::SouthwardEquinox, "Earth at Fall Equinox");
}

const char* EarthWinterSolst(double JD)
{
  return SeasonDateEvent(JD, CAAEquinoxesAndSolstices::SouthernSolstice, "Earth at Winter Solstice");
}
