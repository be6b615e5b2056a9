/*
 * Splits a Julian day through CAADate and compares the calendar fields alone.
 */
#include "EventCalendarDay.h"

#include "AADate.h"

CalendarDay CalendarDayOf(double JD, bool bGregorian)
{
  const CAADate date(JD, bGregorian);
  CalendarDay d;
  // Get fills the time as well, so it needs these variables although nothing reads them.
  long hour, minute;
  double second;
  date.Get(d.year, d.month, d.day, hour, minute, second);
  return d;
}

bool SameCalendarDay(const CalendarDay& a, const CalendarDay& b)
{
  return a.year == b.year && a.month == b.month && a.day == b.day;
}
