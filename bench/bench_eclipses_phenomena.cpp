// Eclipses 1900-2100, a century of planetary phenomena, and one call of each satellite and ring
// computation (the satellite views call them once per drawn instant).
#include "AAEclipses.h"
#include "AAGalileanMoons.h"
#include "AAPlanetaryPhenomena.h"
#include "AASaturnMoons.h"
#include "AASaturnRings.h"

#include <benchmark/benchmark.h>

namespace
{

// Lunations whose New and Full Moons span 1900-2100.
const long kFirstLunation = -1236;
const long kLastLunation = 1247;

void BM_SolarEclipses1900To2100(benchmark::State& state)
{
  for (auto _ : state)
  {
    int eclipses = 0;
    for (long k = kFirstLunation; k <= kLastLunation; ++k)
      eclipses += CAAEclipses::CalculateSolar(static_cast<double>(k)).Flags != 0;
    benchmark::DoNotOptimize(eclipses);
  }
}
BENCHMARK(BM_SolarEclipses1900To2100)->Unit(benchmark::kMicrosecond);

void BM_LunarEclipses1900To2100(benchmark::State& state)
{
  for (auto _ : state)
  {
    int eclipses = 0;
    for (long k = kFirstLunation; k <= kLastLunation; ++k)
      eclipses += CAAEclipses::CalculateLunar(k + 0.5).bEclipse;
    benchmark::DoNotOptimize(eclipses);
  }
}
BENCHMARK(BM_LunarEclipses1900To2100)->Unit(benchmark::kMicrosecond);

// Every event of every planet whose cycle falls in 2000-2100: for each cycle kind, the cycle
// numbers from K(2000) to K(2100) and every event belonging to that cycle.
void BM_PlanetaryPhenomenaOneCentury(benchmark::State& state)
{
  using P = CAAPlanetaryPhenomena;
  struct Cycle { P::PlanetaryObject planet; P::EventType cycle; P::EventType events[4]; int count; };
  const Cycle cycles[] = {
    {P::MERCURY, P::INFERIOR_CONJUNCTION, {P::INFERIOR_CONJUNCTION, P::EASTERN_ELONGATION, P::WESTERN_ELONGATION, P::STATION1}, 4},
    {P::MERCURY, P::INFERIOR_CONJUNCTION, {P::STATION2}, 1},
    {P::MERCURY, P::SUPERIOR_CONJUNCTION, {P::SUPERIOR_CONJUNCTION}, 1},
    {P::VENUS, P::INFERIOR_CONJUNCTION, {P::INFERIOR_CONJUNCTION, P::EASTERN_ELONGATION, P::WESTERN_ELONGATION, P::STATION1}, 4},
    {P::VENUS, P::INFERIOR_CONJUNCTION, {P::STATION2}, 1},
    {P::VENUS, P::SUPERIOR_CONJUNCTION, {P::SUPERIOR_CONJUNCTION}, 1},
    {P::MARS, P::OPPOSITION, {P::OPPOSITION, P::STATION1, P::STATION2}, 3},
    {P::MARS, P::CONJUNCTION, {P::CONJUNCTION}, 1},
    {P::JUPITER, P::OPPOSITION, {P::OPPOSITION, P::STATION1, P::STATION2}, 3},
    {P::JUPITER, P::CONJUNCTION, {P::CONJUNCTION}, 1},
    {P::SATURN, P::OPPOSITION, {P::OPPOSITION, P::STATION1, P::STATION2}, 3},
    {P::SATURN, P::CONJUNCTION, {P::CONJUNCTION}, 1},
    {P::URANUS, P::OPPOSITION, {P::OPPOSITION}, 1},
    {P::URANUS, P::CONJUNCTION, {P::CONJUNCTION}, 1},
    {P::NEPTUNE, P::OPPOSITION, {P::OPPOSITION}, 1},
    {P::NEPTUNE, P::CONJUNCTION, {P::CONJUNCTION}, 1},
  };
  int64_t events = 0;
  for (auto _ : state)
  {
    double sum = 0;
    events = 0;
    for (const Cycle& c : cycles)
    {
      const double first = P::K(2000.0, c.planet, c.cycle);
      const double last = P::K(2100.0, c.planet, c.cycle);
      for (double k = first; k <= last; ++k)
        for (int i = 0; i < c.count; ++i, ++events)
          sum += P::True(k, c.planet, c.events[i]);
    }
    benchmark::DoNotOptimize(sum);
  }
  state.counters["events"] = static_cast<double>(events);
}
BENCHMARK(BM_PlanetaryPhenomenaOneCentury)->Unit(benchmark::kMicrosecond);

// One Calculate call an iteration, the Julian day moving on by step each time.
template <typename Calculate>
void BM_MoonsAndRings(benchmark::State& state, Calculate calculate, double step)
{
  double jd = 2460000.5;
  for (auto _ : state)
  {
    benchmark::DoNotOptimize(calculate(jd, true));
    jd += step;
  }
}
BENCHMARK_CAPTURE(BM_MoonsAndRings, GalileanMoons, CAAGalileanMoons::Calculate, 0.01)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_MoonsAndRings, SaturnMoons, CAASaturnMoons::Calculate, 0.01)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_MoonsAndRings, SaturnRings, CAASaturnRings::Calculate, 1.0)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
