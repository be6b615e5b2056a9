/*
 * Samples the central phase of a solar eclipse at fixed time steps, stores the positions in
 * degrees, and turns them into pixel positions on a map. ComputeEclipsePath fills the store and
 * marks a half-open range, first to last, which EclipsePathDots then walks.
 */
#include "SolarEclipsePath.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "Eclipse.h"
#include "MathConstants.h"

namespace {

constexpr int kStoreSize = 501;
constexpr double kRadToDeg = 180.0 / kPi;

// Rounded to 0.1 degree through its one-decimal text, as the table's texts are.
double Tenths(double degrees)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.1f", degrees);
    return std::atof(text);
}

} // namespace

EclipsePath ComputeEclipsePath(const CalendarDate& date, const ClockTime& time)
{
    EclipsePath path = {std::vector<EclipsePathSample>(kStoreSize, EclipsePathSample{0, 0}), 0, 0};
    // An empty stream, so a read from it fails at once instead of waiting for typed input.
    std::istringstream noAnswer;
    std::ostringstream prompt;
    double start = 0, step = 0, end = 0, etMinusUt = 0;
    if (!apc::GetInput(noAnswer, prompt, date.year, date.month, date.day, 1, time.hour + time.minute / 60.0, start, step, end,
                       etMinusUt))
        return path;
    bool inside = false;
    int index = 0;
    // The half step keeps the sample at end when repeated addition drifts t past it. The index
    // also advances on skipped steps, so slot n belongs to start + n * step.
    for (double t = start; t < end + step / 2; t += step, ++index) {
        double lambda = 0, phi = 0, duration = 0;
        apc::enPhase phase = apc::PhaseNone;
        apc::Central(t, etMinusUt, lambda, phi, duration, phase);
        if (phase == apc::PhaseNone)
            continue;
        if (phase == apc::PhaseAnnularCentral || phase == apc::PhaseTotalCentral) {
            if (index >= kStoreSize)
                continue; // beyond the store: neither starts nor extends the run
            path.store[index] = {Tenths(phi * kRadToDeg), Tenths(lambda * kRadToDeg)};
            // A run that starts after a break replaces the earlier one's start. PhaseNone does not
            // count as a break, as it leaves inside unchanged.
            if (!inside)
                path.first = index;
            inside = true;
            path.last = index + 1;
        } else {
            inside = false;
        }
    }
    return path;
}

std::vector<MapDot> EclipsePathDots(const EclipsePath& path)
{
    std::vector<MapDot> dots;
    for (int i = path.first; i < path.last && i < static_cast<int>(path.store.size()); ++i) {
        // Longitude 10 and latitude 20 give x = 342 (342.7 truncated) and y = 130 (130.6
        // truncated).
        const int x = static_cast<int>(1.37 * path.store[i].longitude + 329);
        const int y = static_cast<int>(162 - 1.57 * path.store[i].latitude);
        if (x > 55 && x <= 618 && y > 19 && y <= 308)
            dots.push_back({x, y});
    }
    return dots;
}
