// Time of one spa_calculate call with every output (function 3), on the published test case.

#include <benchmark/benchmark.h>

#include "spa.h"

#include "../tests/spa/spa_test_support.h"

static void BM_SpaCalculateAll(benchmark::State& state)
{
    const spa_data input = worked_example_record();
    for (auto _ : state) {
        spa_data s = input;
        benchmark::DoNotOptimize(spa_calculate(&s));
        benchmark::DoNotOptimize(s.zenith);
    }
}
BENCHMARK(BM_SpaCalculateAll);
