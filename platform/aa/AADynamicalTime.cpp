// Delta T model:
// - From 1972-01-01 0 h UTC: the leap-second table, TT - UTC = (TAI - UTC) + 32.184 s exactly.
//   No leap second has been added since 2017 and none can be predicted; leap seconds are to be
//   discontinued by 2035, so the last value (69.184 s) is held until 2035.0.
// - Before 1972: the Espenak-Meeus polynomial bands (NASA five-millennium canon), evaluated at
//   y = year + (month - 0.5) / 12 of the Gregorian calendar date.
// - From 2050.0 on: the same published bands, as a forecast of TT - UT for dates far ahead.
//   Between 2035.0 and 2050.0 Delta T runs linearly from 69.184 s to the band's value at 2050.0,
//   so that the model has no jump.
// The step at 1972-01-01 (42.208 s from the polynomial, 42.184 s from the table) is 0.024 s.
#include "AADynamicalTime.h"

#include "AADate.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <limits>

namespace {

struct LeapSecondStep
{
    double jdUtc;        // 0 h UTC of the first day of the step
    double taiMinusUtc;  // seconds
};

struct DeltaTBand
{
    double fromYear;     // inclusive
    double beforeYear;   // exclusive
    double origin;
    double divisor;
    double c[8];
};

const double kInfinity = std::numeric_limits<double>::infinity();

#include "AADynamicalTimeTables.inc"

const double kTTMinusTAI = 32.184;
const double kHoldUntilYear = 2035.0;
const double kForecastFromYear = 2050.0;

double DecimalYearOf(double JD)
{
    // The last month's span is kept per thread: the instants asked for come in runs within a
    // month. It is used a tenth of a second inside its ends, clear of how the calendar rounds an
    // instant at them.
    struct Month {
        double from = 0, before = 0;  // Julian days of its first day and of the next month's
        double year = 0;
    };
    thread_local Month last;
    const double margin = 1e-6;
    if (JD >= last.from + margin && JD < last.before - margin)
        return last.year;
    long year, month, day, hour, minute;
    double second;
    CAADate(JD, true).Get(year, month, day, hour, minute, second);
    const double decimalYear = year + (month - 0.5) / 12;
    last = {CAADate::DateToJD(year, month, 1, true), CAADate::DateToJD(month == 12 ? year + 1 : year, month % 12 + 1, 1, true),
            decimalYear};
    return decimalYear;
}

double LeapSecondDeltaT(double JD)
{
    // The steps in the order of time: the last one begun holds (the first before them all).
    const std::size_t count = sizeof g_LeapSeconds / sizeof g_LeapSeconds[0];
    std::size_t i = count - 1;
    while (i > 0 && !(JD >= g_LeapSeconds[i].jdUtc))
        --i;
    return g_LeapSeconds[i].taiMinusUtc + kTTMinusTAI;
}

} // namespace

double CAADynamicalTime::DeltaTPolynomial(double y)
{
    // The bands follow one another in the order of years; the later ones are asked for most.
    for (auto band = std::rbegin(g_DeltaTBands); band != std::rend(g_DeltaTBands); ++band) {
        if (y >= band->fromYear && y < band->beforeYear) {
            const double x = (y - band->origin) / band->divisor;
            double sum = 0;
            for (int i = 7; i >= 0; --i)
                sum = sum * x + band->c[i];
            return sum;
        }
    }
    return std::nan("");
}

double CAADynamicalTime::DeltaT(double JD)
{
    if (!std::isfinite(JD))
        return std::nan("");
    if (JD < g_LeapSeconds[0].jdUtc)
        return DeltaTPolynomial(DecimalYearOf(JD));

    const double held = LeapSecondDeltaT(JD);
    const double y = DecimalYearOf(JD);
    if (y < kHoldUntilYear)
        return held;
    const double forecast = DeltaTPolynomial(std::max(y, kForecastFromYear));
    if (y >= kForecastFromYear)
        return forecast;
    const double share = (y - kHoldUntilYear) / (kForecastFromYear - kHoldUntilYear);
    return held + (forecast - held) * share;
}

double CAADynamicalTime::UTC2TT(double JD)
{
    return JD + DeltaT(JD) / 86400;
}

double CAADynamicalTime::TT2UTC(double JDE)
{
    // Delta T belongs to the UTC instant: two passes settle everything but an instant inside a
    // leap second.
    double utc = JDE - DeltaT(JDE) / 86400;
    utc = JDE - DeltaT(utc) / 86400;
    return utc;
}
