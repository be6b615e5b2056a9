// Places from the Chebyshev fits of the VSOP87 series over fixed intervals (VSOP87Fitted.h): the
// build's table for 1899-2101, fitted when first needed elsewhere.
#include "VSOP87Fitted.h"

#include "VSOP87Fit.h"

#include <atomic>
#include <cmath>

// The tables the build generates, one per body (tools/vsop87_fit_generator).
extern const VSOP87FitTable kVSOP87FitTableMercury, kVSOP87FitTableVenus, kVSOP87FitTableEarth,
    kVSOP87FitTableMars, kVSOP87FitTableJupiter, kVSOP87FitTableSaturn, kVSOP87FitTableUranus,
    kVSOP87FitTableNeptune;

namespace {

const double kJ2000 = 2451545.0;
constexpr int kTerms = kVSOP87FitTerms;
// Intervals kept per body and thread.
constexpr int kCacheSlots = 32;

// The body number is the index, so the order must be that of VSOP87Body; a swapped pair would give
// another planet's place without any error.
const VSOP87FitTable* const kTables[VSOP87Bodies] = {
    &kVSOP87FitTableMercury, &kVSOP87FitTableVenus,   &kVSOP87FitTableEarth,  &kVSOP87FitTableMars,
    &kVSOP87FitTableJupiter, &kVSOP87FitTableSaturn, &kVSOP87FitTableUranus, &kVSOP87FitTableNeptune,
};

// Relaxed access is enough because the flag guards no other data.
std::atomic<bool> g_fullSeries{false};

bool IsBody(int body) { return body >= 0 && body < VSOP87Bodies; }

VSOP87Position NaNPosition()
{
    const double nan = std::nan("");
    return {nan, nan, nan};
}

// The fitted flag marks an unfilled slot, which interval = 0 can't do, since 0 is the valid
// interval that starts at J2000.0.
struct FittedInterval {
    long interval = 0;
    bool fitted = false;
    VSOP87FitCoefficients c;
};

// Clenshaw's recurrence for the sum of c[j] T_j(x).
double Chebyshev(const double (&c)[kTerms], double x)
{
    double b1 = 0, b2 = 0;
    const double twoX = 2 * x;
    for (int j = kTerms - 1; j >= 1; --j) {
        const double b = twoX * b1 - b2 + c[j];
        b2 = b1;
        b1 = b;
    }
    return x * b1 - b2 + c[0];
}

const FittedInterval& IntervalFit(int body, long interval)
{
    thread_local FittedInterval cache[VSOP87Bodies][kCacheSlots];
    // The % operator keeps the dividend's sign, so the second step makes the slot non-negative:
    // interval -1 gives -1, then 31.
    const long slot = ((interval % kCacheSlots) + kCacheSlots) % kCacheSlots;
    FittedInterval& kept = cache[body][slot];
    // Intervals 5 and 37 share slot 5, so the number must match too. The later one overwrites the
    // earlier, so a returned reference holds only until this thread asks for another interval of
    // the same slot.
    if (!kept.fitted || kept.interval != interval) {
        if (!VSOP87TableCoefficients(body, interval, kept.c))
            FitVSOP87Interval(body, interval, kept.c);
        kept.interval = interval;
        kept.fitted = true;
    }
    return kept;
}

// Farthest instant served, days from J2000.0 (as VSOP87FitInterval).
const double kFarthestDays = 1e9;

} // namespace

bool VSOP87TableCoefficients(int body, long interval, VSOP87FitCoefficients& c)
{
    if (!IsBody(body))
        return false;
    const VSOP87FitTable& table = *kTables[body];
    const long index = interval - table.first;
    if (index < 0 || index >= table.count)
        return false;
    std::uint64_t bit = static_cast<std::uint64_t>(index) * static_cast<std::uint64_t>(table.bits);
    for (int axis = 0; axis < 3; ++axis) {
        for (int j = 0; j < kTerms; ++j) {
            const int width = table.width[axis][j];
            // A code of 5 is odd and yields -3 quanta; a width of 0 reads no bits and yields 0.
            c[axis][j] = static_cast<double>(VSOP87TableMultiple(VSOP87TableBits(table.words, bit, width))) *
                         kVSOP87FitQuantum;
            bit += width;
        }
    }
    return true;
}

VSOP87Position VSOP87FittedPlace(int body, double JD)
{
    const double days = JD - kJ2000;
    // The negated < refuses NaN as well. The test must precede the cast to long, which is
    // undefined for a value out of range; 1e9 days in 8-day intervals is only 1.25e8.
    if (!IsBody(body) || !(std::fabs(days) < kFarthestDays))
        return NaNPosition();
    const double length = VSOP87FitIntervalDays(body);
    // Rounding is downward, not towards zero, so that day -1 belongs to interval -1.
    const long interval = static_cast<long>(std::floor(days / length));
    const FittedInterval& fit = IntervalFit(body, interval);
    // Maps the interval to [-1, 1]: with 16-day intervals, day 20 lies in interval 1 and gives 4 *
    // 0.125 - 1 = -0.5.
    const double x = (days - interval * length) * (2 / length) - 1;
    return {Chebyshev(fit.c[0], x), Chebyshev(fit.c[1], x), Chebyshev(fit.c[2], x)};
}

VSOP87Position VSOP87Place(int body, double JD)
{
    return g_fullSeries.load(std::memory_order_relaxed) ? VSOP87FullPlace(body, JD) : VSOP87FittedPlace(body, JD);
}

void VSOP87UseFullSeries(bool full) { g_fullSeries.store(full, std::memory_order_relaxed); }

bool VSOP87FullSeriesInUse() { return g_fullSeries.load(std::memory_order_relaxed); }
