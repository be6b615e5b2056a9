// Time of one spa_calculate call with every output (function 3), on the published test case.

#include <benchmark/benchmark.h>

#include "spa.h"

static void BM_SpaCalculateAll(benchmark::State& state)
{
    spa_data input = {};
    input.year = 2003;
    input.month = 10;
    input.day = 17;
    input.hour = 12;
    input.minute = 30;
    input.second = 30.0;
    input.timezone = -7.0;
    input.delta_t = 67.0;
    input.longitude = -105.1786;
    input.latitude = 39.742476;
    input.elevation = 1830.14;
    input.pressure = 820.0;
    input.temperature = 11.0;
    input.slope = 30.0;
    input.azm_rotation = -10.0;
    input.atmos_refract = 0.5667;
    input.function = SPA_ALL;
    for (auto _ : state) {
        spa_data s = input;
        benchmark::DoNotOptimize(spa_calculate(&s));
        benchmark::DoNotOptimize(s.zenith);
    }
}
BENCHMARK(BM_SpaCalculateAll);
