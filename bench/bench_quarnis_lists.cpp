// The observation list of the most rows it shows (kMostObservationLines), laid out natively as the
// list's window takes it: its text, its columns' places and its Copy as Table lines, each made
// from the rows (every row formatted three times, as the window did before) or all three from the
// list's cells built once (ObservationCellsOf, as the window does now).
#include <benchmark/benchmark.h>

#include "ObservationList.h"

#include <string>
#include <vector>

namespace {

// Rows spread over the sky and the years, stations among a few codes.
std::vector<ObservationRow> SomeRows()
{
    std::vector<ObservationRow> rows(kMostObservationLines);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        ObservationRow& row = rows[k];
        row.year = 2000 + static_cast<int>(k % 26);
        row.month = 1 + static_cast<int>(k % 12);
        row.day = 1 + static_cast<int>(k % 28);
        row.hour = static_cast<int>(k % 24);
        row.minute = static_cast<int>(k % 60);
        row.second = static_cast<int>((k * 7) % 60);
        row.rightAscension = static_cast<double>((k * 37) % 36000) / 100.0;
        row.declination = static_cast<double>(static_cast<long>((k * 53) % 18000) - 9000) / 100.0;
        row.station = k % 3 == 0 ? "F51" : "G96";
    }
    return rows;
}

const std::vector<ObservationRow>& Rows()
{
    static const std::vector<ObservationRow> rows = SomeRows();
    return rows;
}

const std::string kNotes = "70658 observations beyond the first 10000 are not listed.\r\n";

void ThreeFromTheRows(benchmark::State& state)
{
    for (auto _ : state) {
        std::string text = ObservationListText("433 Eros", Rows(), kNotes, 120);
        ListColumnPlaces places = ObservationColumnPlacesOf("433 Eros", Rows(), 120);
        std::vector<std::string> lines = ObservationCopyLines("433 Eros", Rows(), kNotes, 120);
        benchmark::DoNotOptimize(text);
        benchmark::DoNotOptimize(places);
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(ThreeFromTheRows)->Unit(benchmark::kMillisecond);

void AllFromTheCellsBuiltOnce(benchmark::State& state)
{
    for (auto _ : state) {
        const ListCells cells = ObservationCellsOf(Rows());
        std::string text = ObservationListText("433 Eros", cells, kNotes, 120);
        ListColumnPlaces places = ObservationColumnPlacesOf("433 Eros", cells, 120);
        std::vector<std::string> lines = ObservationCopyLines("433 Eros", cells, kNotes, 120);
        benchmark::DoNotOptimize(text);
        benchmark::DoNotOptimize(places);
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(AllFromTheCellsBuiltOnce)->Unit(benchmark::kMillisecond);

} // namespace
