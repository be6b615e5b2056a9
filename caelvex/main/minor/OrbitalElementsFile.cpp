// The dates and the element set Caelvex draws and integrates from an orbital-elements file.
#include "OrbitalElementsFile.h"

#include <cmath>

#include "AADate.h"
#include "ElementRanges.h"

double PerihelionJulianDay(const OrbitalElementsFile& file)
{
    double jd = file.perihelionJd;
    if (jd == 0.0 && file.epochJd > 0.0 && file.M > 0.0 && file.n > 0.0)
        jd = file.epochJd - file.M / file.n;
    // Only a date of the years the program's theories hold; the file may give any other.
    return jd >= apc::OrbitFirstJulianDay && jd < apc::OrbitLastJulianDay ? jd : 0.0;
}

CalendarInstant GregorianFromJulianDay(double jd)
{
    const CAADate date(jd, true);
    long year, month, day, hour, minute;
    double second;
    date.Get(year, month, day, hour, minute, second);
    // A Julian day without a date: no year, month or day (never a NaN day).
    if (!std::isfinite(second))
        return {0, 0, 0.0};
    return {static_cast<int>(year), static_cast<int>(month),
            day + hour / 24.0 + minute / 1440.0 + second / 86400.0};
}

apc::NumIntElements IntegrationElements(const OrbitalElementsFile& file)
{
    const bool hasEpoch = file.epochJd > 0.0;
    const CalendarInstant start = GregorianFromJulianDay(hasEpoch ? file.epochJd : PerihelionJulianDay(file));
    apc::NumIntElements elements;
    elements.a = file.a;
    elements.e = file.e;
    elements.i = file.i;
    elements.Omega = file.node;
    elements.omega = file.peri;
    elements.M = hasEpoch ? file.M : 0.0;
    elements.year = start.year;
    elements.month = start.month;
    elements.day = start.day;
    elements.equinox = 2000.0;
    return elements;
}
