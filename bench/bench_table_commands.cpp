// Each table and view command's computation (bench/cases), natively; `make bench` prints these
// beside the same cases timed under Wine.
#include <benchmark/benchmark.h>

#include "TableCommandCases.h"

namespace {

void RunCase(benchmark::State& state, const TableCommandCase* command)
{
    int round = 0;
    for (auto _ : state)
        command->run(++round);
    benchmark::DoNotOptimize(TableCommandSink());
}

const bool registered = [] {
    for (const TableCommandCase& c : TableCommandCases())
        benchmark::RegisterBenchmark(c.name, RunCase, &c)->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
