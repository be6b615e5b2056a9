#include "SunDateEvent.h"

#include "AAEclipses.h"
#include "EventCalendarDay.h"

#include <cmath>

namespace
{

const double kLunationOrigin = 2451549.5;  // 2000 January 6, 0 h
const double kSynodicMonth = 29.530588;
const int kExtraLunations = 12;             // integer part of 365.25 / 29.530588
const double kGregorianStart = 2299160.5;   // 1582 October 15, 0 h

// The kind named by the flag word, tested in the order 1, 2, 4, 16 (a later bit wins).
const char* EclipseText(std::uint32_t flags)
{
  const char* text = "";
  if (flags & CAASolarEclipseDetails::TOTAL_ECLIPSE)
    text = "Total Solar Eclipse";
  if (flags & CAASolarEclipseDetails::ANNULAR_ECLIPSE)
    text = "Annular Solar Eclipse";
  if (flags & CAASolarEclipseDetails::ANNULAR_TOTAL_ECLIPSE)
    text = "Annular-Total Solar Eclipse";
  if (flags & CAASolarEclipseDetails::PARTIAL_ECLIPSE)
    text = "Partial Solar Eclipse";
  return text;
}

}  // namespace

long SunDateEventFirstLunation(double JD)
{
  // Rounded down, not toward zero: toward zero would start one lunation late before 2000 and miss
  // an eclipse on the asked date (e.g. 1998 February 26, lunation -23).
  const long k0 = static_cast<long>(std::floor((JD - kLunationOrigin) / kSynodicMonth));
  return k0 == 0 ? 1 : k0;
}

const char* SunDateEvent(double JD)
{
  if (!std::isfinite(JD))
    return "";
  const CalendarDay asked = CalendarDayOf(JD, true);
  const long k0 = SunDateEventFirstLunation(JD);

  const char* answer = "";
  for (long k = k0; k <= k0 + kExtraLunations; ++k)
  {
    const CAASolarEclipseDetails details = CAAEclipses::CalculateSolar(static_cast<double>(k));
    if (details.Flags == 0)
      continue;
    const double t = details.TimeOfMaximumEclipse;
    const CalendarDay eclipse = CalendarDayOf(t, t >= kGregorianStart);
    if (SameCalendarDay(eclipse, asked))
      answer = EclipseText(details.Flags);
  }
  return answer;
}
