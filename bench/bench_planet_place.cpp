// Cost of one apparent planet place against the bare cosines its full series would evaluate.
//
// The places come from the fitted series (caelvex/vsop87/VSOP87Fitted.h): with the date moving
// 0.37 day per iteration most places find their intervals fitted, and one in every 22 (Mercury) to
// 170 (the outer planets) fits a new one from the full series. Beside each place the benchmark runs
// one std::cos call per term of the full series over the same arguments (C t + B of every term of
// orders 0 to 4: the Earth's once, the planet's twice, as a place from the full series took them);
// the ratio of the two times is what a place costs against evaluating the full series term by term.
#include "GetPlanetRADecByJulian.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Terms of non-zero frequency of orders 0 to 4 of X, Y and Z, counted from the generated series.
const int kEarthCosines = 4178;
const int kPlanetCosines[7] = {8111, 2888, 8239, 5515, 8689, 6982, 2873};
const char* const kPlanetNames[7] = {"Mercury", "Venus", "Mars", "Jupiter",
                                     "Saturn", "Uranus", "Neptune"};

int PlaceCosines(int planet)
{
    return kEarthCosines + 2 * kPlanetCosines[planet];
}

}  // namespace

// The bare cosines take the series' own arguments, C t + B of every term of the place, read
// back from the generated sources with the tests' reader.
#include "../tests/vsop87/series_source.cpp"

namespace {

void AddArguments(const std::string& body, double t, std::vector<double>& arguments)
{
    for (const char* coordinate : {"_X", "_Y", "_Z"}) {
        for (int k = 0; k <= 4; ++k) {
            for (const SourceTerm& term : GeneratedSeries(body + coordinate + std::to_string(k)).terms) {
                if (!term.constant) {
                    arguments.push_back(term.C * t + term.B);
                }
            }
        }
    }
}

// The arguments of the places of `planets` at JD: the Earth once and each planet twice (at JD
// and, close enough for timing, one light-time step earlier).
std::vector<double> PlaceArguments(const std::vector<int>& planets, double JD)
{
    std::vector<double> arguments;
    const double t = (JD - 2451545.0) / 365250.0;
    for (int planet : planets) {
        AddArguments("Earth", t, arguments);
        AddArguments(kPlanetNames[planet], t, arguments);
        AddArguments(kPlanetNames[planet], t - 0.0001 / 365250.0, arguments);
    }
    return arguments;
}

double Seconds(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

// Each iteration times the places of `planets` and then the same number of bare cosines, one
// right after the other, so that a busy machine slows both alike. The benchmark's time is that
// of the places; the counters give the cosine count, the bare cosines' time per iteration and
// the ratio of the two.
void PlacesAgainstBareCosines(benchmark::State& state, const std::vector<int>& planets)
{
    int cosines = 0;
    for (int planet : planets) {
        cosines += PlaceCosines(planet);
    }
    // The date moves on every iteration, for the places and for the bare cosines alike: with
    // the same arguments every time the branch predictor would learn the cosine's paths.
    double JD = 2460676.5;
    std::vector<double> arguments = PlaceArguments(planets, JD);
    if (static_cast<int>(arguments.size()) != cosines) {
        state.SkipWithError("the generated series sources could not be read");
        return;
    }
    double placeSeconds = 0.0;
    double cosineSeconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (int planet : planets) {
            double RA, Dec;
            GetPlanetRaDecByJulian(JD, kSkyPlanets[planet], RA, Dec);  // planet: a position in kSkyPlanets
            benchmark::DoNotOptimize(RA);
            benchmark::DoNotOptimize(Dec);
        }
        const auto placesDone = std::chrono::steady_clock::now();
        double sum = 0.0;
        for (double a : arguments) {
            sum = sum + std::cos(a);
        }
        benchmark::DoNotOptimize(sum);
        const auto cosinesDone = std::chrono::steady_clock::now();

        state.SetIterationTime(Seconds(start, placesDone));
        placeSeconds += Seconds(start, placesDone);
        cosineSeconds += Seconds(placesDone, cosinesDone);
        JD += 0.37;
        arguments = PlaceArguments(planets, JD);  // not timed
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["cosines"] = cosines;
    state.counters["bare_cos_us"] = cosineSeconds / iterations * 1e6;
    state.counters["ratio"] = cosineSeconds > 0.0 ? placeSeconds / cosineSeconds : 0.0;
}

void BM_PlanetPlace(benchmark::State& state)
{
    const int planet = static_cast<int>(state.range(0));
    state.SetLabel(kPlanetNames[planet]);
    PlacesAgainstBareCosines(state, {planet});
}
// The machine may be shared: besides mean and median, the minimum over repetitions shows the
// undisturbed cost (run with --benchmark_repetitions=N).
double Minimum(const std::vector<double>& values)
{
    double minimum = values.empty() ? 0.0 : values.front();
    for (double v : values) {
        minimum = v < minimum ? v : minimum;
    }
    return minimum;
}

BENCHMARK(BM_PlanetPlace)
    ->DenseRange(0, 6)
    ->UseManualTime()
    ->ComputeStatistics("min", Minimum)
    ->Unit(benchmark::kMicrosecond);

void BM_SevenPlanetPlaces(benchmark::State& state)
{
    PlacesAgainstBareCosines(state, {0, 1, 2, 3, 4, 5, 6});
}
BENCHMARK(BM_SevenPlanetPlaces)
    ->UseManualTime()
    ->ComputeStatistics("min", Minimum)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
