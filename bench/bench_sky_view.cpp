// One frame of the Sky View's computations: the star chart's 1,280 rows projected, the ecliptic
// turned for the frame's sidereal time, and the Sun, Moon and planets placed (stars + bodies).
// Also the first frame after the hour or year changes, when the Sun's path through the year is
// computed again, and one Sun place.
#include <benchmark/benchmark.h>

#include "SkyViewBodies.h"
#include "SkyViewChart.h"

namespace {

void ChartAndBodies(const SkyViewChart& at)
{
    const SkyViewGeometry& g = at.geometry;
    for (int group = 0; group < 64; ++group)
        for (int segment = 1; segment <= 20; ++segment)
            benchmark::DoNotOptimize(SkyViewRow(g, at.siderealHours, group, segment));
    benchmark::DoNotOptimize(SkyViewEclipticPoints(g, at.siderealHours, at.date.year, at.wholeHour));
    SkyViewBodies bodies;
    ComputeSkyViewBodies(at, nullptr, at.date.day, &bodies);
    benchmark::DoNotOptimize(bodies);
}

}  // namespace

static void BM_SkyViewFrame(benchmark::State& state)
{
    const SkyViewGeometry g = SkyViewGeometryFor(1100, 900);
    int minute = 0;
    for (auto _ : state) {
        minute = (minute + 1) % 60;  // the animation moves the instant; the hour stays
        ChartAndBodies(SkyViewChartFor({2026, 7, 4}, {21, minute, 0}, g));
    }
}
BENCHMARK(BM_SkyViewFrame)->Unit(benchmark::kMillisecond);

static void BM_SkyViewFrameNewHour(benchmark::State& state)
{
    const SkyViewGeometry g = SkyViewGeometryFor(1100, 900);
    int hour = 0;
    for (auto _ : state) {
        hour = (hour + 1) % 24;
        ChartAndBodies(SkyViewChartFor({2026, 7, 4}, {hour, 0, 0}, g));
    }
}
BENCHMARK(BM_SkyViewFrameNewHour)->Unit(benchmark::kMillisecond);

static void BM_SkyViewSunPlace(benchmark::State& state)
{
    double ra, dec;
    double jd = 2461225.5;
    for (auto _ : state) {
        jd += 1;
        SkyViewSunPlace(jd, &ra, &dec);
        benchmark::DoNotOptimize(ra);
    }
}
BENCHMARK(BM_SkyViewSunPlace)->Unit(benchmark::kMicrosecond);
