// Minor-planet ephemeris: the perturbed integration of a main-belt orbit (Ceres) from its
// epoch (2024 Oct 17) over one year and over twenty years.
#include <benchmark/benchmark.h>

#include <vector>

#include "NumInt.h"

namespace {

const apc::NumIntElements Ceres = {2.7666200, 0.0791838, 10.58791, 80.25408, 73.28567, 145.84924,
                                   2024, 10, 17.0, 2000.0};

// Rows every step days from year/month/day on; reports the force evaluations of one call.
void BM_NumIntEphemeris(benchmark::State& state, int year, int month, int day, int count, double step = 1.0)
{
    std::vector<apc::NumIntRow> rows;
    const long before = apc::NumIntForceEvaluations();
    long runs = 0;
    for (auto _ : state) {
        if (apc::NumIntEphemeris(Ceres, year, month, day, count, step, rows) != apc::NumInt_OK) {
            state.SkipWithError("the integration failed");
            break;
        }
        benchmark::DoNotOptimize(rows.data());
        ++runs;
    }
    if (runs > 0)
        state.counters["force_evaluations"] = double(apc::NumIntForceEvaluations() - before) / double(runs);
    state.counters["rows"] = double(rows.size());
}

}  // namespace

// One date (the Ecliptic View and the sky chart)
BENCHMARK_CAPTURE(BM_NumIntEphemeris, one_date_1_year, 2025, 10, 17, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NumIntEphemeris, one_date_20_years, 2044, 10, 17, 0)->Unit(benchmark::kMillisecond);
// A month of daily rows (the Ephemeris list)
BENCHMARK_CAPTURE(BM_NumIntEphemeris, month_after_1_year, 2025, 10, 17, 30)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NumIntEphemeris, month_after_20_years, 2044, 10, 17, 30)->Unit(benchmark::kMillisecond);
// Every day of the first year and of twenty years
BENCHMARK_CAPTURE(BM_NumIntEphemeris, daily_1_year, 2024, 10, 17, 365)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NumIntEphemeris, daily_20_years, 2024, 10, 17, 7305)->Unit(benchmark::kMillisecond);
// The farthest date accepted (100 years from the epoch), and the most rows (100,000) over that
// span: the bounds that keep every command under a second.
BENCHMARK_CAPTURE(BM_NumIntEphemeris, one_date_100_years, 2124, 10, 16, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NumIntEphemeris, rows_100000_over_100_years, 2024, 10, 17, 100000, 0.365)->Unit(benchmark::kMillisecond);
