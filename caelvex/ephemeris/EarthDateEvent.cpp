/*
 * Answers each query by computing one instant for the calendar year of JD and comparing dates. The
 * four public functions differ only in the equinox or solstice function and the text they hand to
 * SeasonDateEvent.
 */
#include "EarthDateEvent.h"

#include "AADynamicalTime.h"
#include "AAEquinoxesAndSolstices.h"
#include "EventCalendarDay.h"

namespace
{

using SeasonInstant = double (*)(long, bool);

// The event of the asked date's own year (TT instant converted to UTC) compared by date only.
const char* SeasonDateEvent(double JD, SeasonInstant instant, const char* text)
{
  const CalendarDay asked = CalendarDayOf(JD, true);
  const double jde = instant(asked.year, false);
  // JD is in UTC and the instant in TT; left unconverted, an event close to midnight could be
  // dated to the wrong day.
  const CalendarDay event = CalendarDayOf(CAADynamicalTime::TT2UTC(jde), true);
  return SameCalendarDay(event, asked) ? text : "";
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
