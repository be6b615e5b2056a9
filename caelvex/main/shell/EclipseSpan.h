#pragma once
// The span an eclipse table covers and the lunations that can hold an eclipse dated in it.

// From the first day of the start month for a number of whole years (0 h UT to 0 h UT). Months
// are counted as year * 12 + month - 1. Lunation numbers are those of the New Moons (k = 0: the
// New Moon of 2000 January 6); a Full Moon is k + 0.5. The range reaches one lunation beyond
// each end, so an eclipse whose greatest phase lies up to a day from its mean lunation is never
// missed; the table keeps the eclipses whose date falls inside the span.
struct EclipseSpan {
    long firstMonth;     // the span's first month
    long endMonth;       // the first month after the span (equal to firstMonth: empty)
    long firstLunation;  // first New Moon to examine
    long lastLunation;   // last New Moon to examine (below firstLunation: none)
    double firstDay;     // Julian day of the span's first 0 h UT
    double endDay;       // Julian day of the 0 h UT that ends it
    bool cut;            // the years asked for ran past the tables' last year, at whose end it ends
};

// The span of `years` years from the start month, ended at the end of the tables' last year
// (2100, DateRules.h) when it would run past it; no years (or fewer) give an empty span with no
// lunations.
EclipseSpan EclipseSpanOf(int startYear, int startMonth, int years);

// True when the date's month lies inside the span.
bool IsInEclipseSpan(const EclipseSpan& span, long year, long month);

// False when an instant (a Julian day, UT or dynamical time) lies more than two days before the
// span or after it. The mean New or Full Moon of a lunation lies within a day of its eclipse's
// greatest phase (its correction terms sum to at most 0.63 day), so an eclipse of a lunation whose
// mean phase lies there has its date outside the span and a table need not work it out.
bool NearEclipseSpan(const EclipseSpan& span, double julianDay);
