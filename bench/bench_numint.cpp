// Minor-planet ephemeris: the perturbed integration of a main-belt orbit (Ceres) from its
// epoch (2024 Oct 17) over one year and over twenty years. Each run starts from the epoch: the
// integrations a call keeps are dropped before every run (outside the timing), so the figures are
// those of a first Go. The last case times the next day of a view from the kept integration.
#include <benchmark/benchmark.h>

#include <vector>

#include "NumInt.h"

namespace {

const apc::NumIntElements Ceres = {2.7666200, 0.0791838, 10.58791, 80.25408, 73.28567, 145.84924,
                                   2024, 10, 17.0, 2000.0};

// Rows every step days from year/month/day on, from the epoch each run (cold) or going on from
// the integration the previous run kept (kept); reports the force evaluations of one call.
void Ephemeris(benchmark::State& state, bool cold, int year, int month, int day, int count, double step)
{
    std::vector<apc::NumIntRow> rows;
    long evaluations = 0, runs = 0;
    apc::NumIntForgetIntegrations();
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            apc::NumIntForgetIntegrations();
            state.ResumeTiming();
        }
        const long before = apc::NumIntForceEvaluations();
        if (apc::NumIntEphemeris(Ceres, year, month, day, count, step, rows) != apc::NumInt_OK) {
            state.SkipWithError("the integration failed");
            break;
        }
        evaluations += apc::NumIntForceEvaluations() - before;
        benchmark::DoNotOptimize(rows.data());
        ++runs;
    }
    if (runs > 0)
        state.counters["force_evaluations"] = double(evaluations) / double(runs);
    state.counters["rows"] = double(rows.size());
}

void BM_NumIntEphemeris(benchmark::State& state, int year, int month, int day, int count, double step = 1.0)
{
    Ephemeris(state, true, year, month, day, count, step);
}

// The next date of a view after the first: the kept integration goes on by one day.
void BM_NumIntNextDay(benchmark::State& state)
{
    std::vector<apc::NumIntRow> rows;
    apc::NumIntForgetIntegrations();
    apc::NumIntEphemeris(Ceres, 2044, 10, 17, 0, 1.0, rows);
    int day = 0;
    for (auto _ : state) {
        day = day % 27 + 1;  // the days of a month, the first kept state behind each
        if (apc::NumIntEphemeris(Ceres, 2044, 11, day, 0, 1.0, rows) != apc::NumInt_OK) {
            state.SkipWithError("the integration failed");
            break;
        }
        benchmark::DoNotOptimize(rows.data());
    }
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
// A date of a view after another: from the kept integration.
BENCHMARK(BM_NumIntNextDay)->Unit(benchmark::kMicrosecond);
