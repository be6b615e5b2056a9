// The Sun's place for each day of a year, and a year of daily rising, transit and setting of the
// Sun and of the Moon for one place (Greenwich): by the textbook's method for each UT day (the
// body's place at 0 h UT of the day before, the day and the day after, then the rise/transit/set
// solution), and by local date as the tables compute them (every event of each local date, from the
// body's true place at each trial instant).
#include "AADate.h"
#include "AADynamicalTime.h"
#include "AAMoon.h"
#include "AARiseTransitSet.h"
#include "GetLunarRaDecByJulian.h"
#include "GetSolarRaDecByJulian.h"
#include "LocalDateEvents.h"

#include <benchmark/benchmark.h>

namespace {

const ObserverPlace kGreenwich = ObserverAt(51.4772, 0.0, 0.0);
const int kDays = 365;

struct Place
{
    double alpha, delta;
};

Place SunAt(double jd)
{
    Place p;
    double lambda, beta, epsilon;
    GetSolarRaDecByJulian(jd, true, p.alpha, p.delta, lambda, beta, epsilon);
    return p;
}

Place MoonAt(double jd)
{
    Place p;
    GetLunarRaDecByJulian(jd, p.alpha, p.delta);
    return p;
}

template <typename Body>
void RiseTransitSetYear(benchmark::State& state, Body body, double h0)
{
    const double start = CAADate(2024, 1, 1, true).Julian();
    for (auto _ : state) {
        for (int day = 0; day < kDays; ++day) {
            const double jd = start + day;
            const Place p1 = body(jd - 1), p2 = body(jd), p3 = body(jd + 1);
            double rise, transit, set;
            bool riseValid, transitValid, setValid;
            CAARiseTransitSet::Calculate(jd, p1.alpha, p1.delta, p2.alpha, p2.delta, p3.alpha,
                                         p3.delta, LongitudeWest(kGreenwich), kGreenwich.latitude, h0, rise, transit,
                                         set, riseValid, transitValid, setValid);
            benchmark::DoNotOptimize(rise + transit + set);
        }
    }
    // Time per day of the table.
    state.counters["per_day"] = benchmark::Counter(
        kDays, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The Sun's apparent right ascension and declination at 0 h UT of each day of a year.
void BM_SunPlaceYear(benchmark::State& state)
{
    const double start = CAADate(2024, 1, 1, true).Julian();
    for (auto _ : state) {
        for (int day = 0; day < kDays; ++day) {
            const Place p = SunAt(start + day);
            benchmark::DoNotOptimize(p.alpha + p.delta);
        }
    }
    state.counters["per_day"] = benchmark::Counter(
        kDays, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_SunRiseTransitSetYear(benchmark::State& state)
{
    RiseTransitSetYear(state, SunAt, -0.8333);
}

void BM_MoonRiseTransitSetYear(benchmark::State& state)
{
    RiseTransitSetYear(state, MoonAt, 0.125);
}

// A year of local dates at UT + 1 by the tables' method.
void LocalDatesYear(benchmark::State& state, const PlaceAtInstant& placeAt, double placeStep)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(
            EventsByLocalDate({2024, 1, 1}, kDays, 1.0, kGreenwich, placeAt, placeStep));
    state.counters["per_day"] = benchmark::Counter(
        kDays, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_SunByLocalDateYear(benchmark::State& state)
{
    LocalDatesYear(state, [](double jd) {
        const Place p = SunAt(jd);
        return BodyPlace{p.alpha, p.delta, -0.8333};
    }, kSunPlaceStep);
}

void BM_MoonByLocalDateYear(benchmark::State& state)
{
    // The upper limb on the horizon, with the parallax at the instant, as the Moon's table.
    LocalDatesYear(state, [](double jd) {
        const Place p = MoonAt(jd);
        const double parallax =
            CAAMoon::RadiusVectorToHorizontalParallax(CAAMoon::RadiusVector(CAADynamicalTime::UTC2TT(jd)));
        return BodyPlace{p.alpha, p.delta, 0.7275 * parallax - 0.5667};
    }, kMoonPlaceStep);
}

} // namespace

BENCHMARK(BM_SunPlaceYear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SunRiseTransitSetYear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MoonRiseTransitSetYear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SunByLocalDateYear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MoonByLocalDateYear)->Unit(benchmark::kMillisecond);
