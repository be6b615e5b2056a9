/*
 * Turns a start month and a number of years into the months, Julian days and New Moon numbers an
 * eclipse table has to examine. EclipseSpanOf fills the span; the two tests then use it, one by
 * month and one by Julian day.
 */
#include "EclipseSpan.h"

#include <cmath>

#include "AADate.h"
#include "DateRules.h"

namespace {

// The New Moon of 2000 January 6 and the mean synodic month (textbook chapter 49).
constexpr double kNewMoonOfLunationZero = 2451550.09766;
constexpr double kSynodicMonth = 29.530588861;

double LunationAt(double jd)
{
    return (jd - kNewMoonOfLunationZero) / kSynodicMonth;
}

} // namespace

EclipseSpan EclipseSpanOf(int startYear, int startMonth, int years)
{
    EclipseSpan span{};
    span.firstMonth = startYear * 12L + startMonth - 1;
    if (years <= 0) {
        span.endMonth = span.firstMonth;
        // First above last, so a loop from one to the other makes no turn.
        span.firstLunation = 1;
        span.lastLunation = 0;
        return span;
    }
    // In long arithmetic, so a start year near the int's ends does not overflow.
    long endYear = static_cast<long>(startYear) + years, endMonth = startMonth;
    const long firstPastTables = (kLastYear + 1L) * 12;
    // A span ending exactly at January 2101 is not cut: one year from 2100 January fits, one from
    // 2100 March is cut.
    span.cut = endYear * 12 + endMonth - 1 > firstPastTables;
    if (span.cut) {
        endYear = kLastYear + 1;
        endMonth = 1;
    }
    span.endMonth = endYear * 12 + endMonth - 1;
    const double jdStart = CAADate::DateToJD(startYear, startMonth, 1, true);
    const double jdEnd = CAADate::DateToJD(endYear, endMonth, 1, true);
    // For 2000 January the quotient is about -0.19, floor gives -1 and the extra lunation -2.
    span.firstLunation = static_cast<long>(std::floor(LunationAt(jdStart))) - 1;
    span.lastLunation = static_cast<long>(std::ceil(LunationAt(jdEnd))) + 1;
    span.firstDay = jdStart;
    span.endDay = jdEnd;
    return span;
}

bool IsInEclipseSpan(const EclipseSpan& span, long year, long month)
{
    const long m = year * 12 + month - 1;
    return m >= span.firstMonth && m < span.endMonth;
}

bool NearEclipseSpan(const EclipseSpan& span, double julianDay)
{
    return julianDay >= span.firstDay - 2 && julianDay < span.endDay + 2;
}
