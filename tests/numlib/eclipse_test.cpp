// Central line of a solar eclipse: the tracks of 1999 Aug 11 and 2017 Aug 21, the non-central
// phases, and the search window with its ET - UT proposal.
#include "Eclipse.h"

#include "AADynamicalTime.h"
#include "APC_Const.h"
#include "APC_Time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <vector>

using namespace apc;

namespace {

struct TrackPoint {
    double mjd, lonDeg, latDeg, duration;
    enPhase phase;
};

// The central points of a search, as the eclipse-path command samples them.
std::vector<TrackPoint> CentralTrack(int year, int month, int day, double hour, double& dT)
{
    std::istringstream in;
    std::ostringstream out;
    double start, step, end;
    EXPECT_TRUE(GetInput(in, out, year, month, day, 1, hour, start, step, end, dT));
    std::vector<TrackPoint> track;
    int samples = 0;
    for (double t = start; t < end + step / 2; t += step) {
        ++samples;
        double lambda, phi, duration;
        enPhase phase;
        Central(t, dT, lambda, phi, duration, phase);
        if (phase > PhaseTotalNonCentral)
            track.push_back({t, lambda * Deg, phi * Deg, duration, phase});
    }
    EXPECT_EQ(721, samples);
    return track;
}

double HoursOfDay(double mjd) { return (mjd - std::floor(mjd)) * 24; }

}  // namespace

TEST(Eclipse, TotalEclipseOf1999August11)
{
    double dT;
    const std::vector<TrackPoint> track = CentralTrack(1999, 8, 11, 11.0, dT);
    ASSERT_FALSE(track.empty());
    // TT - UTC = 32.184 s + 32 leap seconds in 1999 (shared/data/astro/leap-seconds.tsv).
    EXPECT_NEAR(64.0, dT, 1.5);  // table value of 1999
    // The greatest eclipse: the track passes 45.1 N 24.3 E near 11:03 UT.
    // NASA's eclipse predictions (Espenak): greatest eclipse at 45.1 N, 24.3 E, 11:03 UT, totality
    // 2 min 23 s.
    const TrackPoint* best = nullptr;
    double bestDist = 1e9;
    for (const TrackPoint& p : track) {
        const double d = std::hypot(p.latDeg - 45.1, (p.lonDeg - 24.3) * std::cos(45.1 * Rad));
        if (d < bestDist) {
            bestDist = d;
            best = &p;
        }
    }
    ASSERT_NE(nullptr, best);
    EXPECT_LT(bestDist, 0.5);
    EXPECT_EQ(PhaseTotalCentral, best->phase);
    EXPECT_NEAR(11.05, HoursOfDay(best->mjd), 4.0 / 60);
    // About 2 min 23 s of totality at greatest eclipse.
    EXPECT_NEAR(2.4, best->duration, 0.3);
    for (const TrackPoint& p : track) EXPECT_EQ(PhaseTotalCentral, p.phase);
}

TEST(Eclipse, TotalEclipseOf2017August21CrossesTennessee)
{
    double dT;
    const std::vector<TrackPoint> track = CentralTrack(2017, 8, 21, 18.0, dT);
    ASSERT_GT(track.size(), 2u);
    // Outside the table's years the Delta T model proposes the value (68.7 s in 2017).
    // TT - UTC from 2017 January 1 is 69.184 s (leap-seconds.tsv).
    EXPECT_NEAR(68.7, dT, 1.0);
    // Where the line crosses 36.97 N (it runs south-east there, so latitude falls with time).
    // NASA's eclipse predictions: the centre line crosses 36.97 N near 87.67 W (greatest eclipse,
    // near Hopkinsville) at about 18:25 UT.
    bool found = false;
    for (size_t k = 1; k < track.size(); ++k) {
        const TrackPoint& a = track[k - 1];
        const TrackPoint& b = track[k];
        if (b.mjd - a.mjd > 1.5 / 1440) continue;
        if ((a.latDeg - 36.97) * (b.latDeg - 36.97) > 0) continue;
        const double f = (36.97 - a.latDeg) / (b.latDeg - a.latDeg);
        const double lon = a.lonDeg + f * (b.lonDeg - a.lonDeg);
        const double hours = HoursOfDay(a.mjd + f * (b.mjd - a.mjd));
        EXPECT_NEAR(-87.67, lon, 0.5);
        EXPECT_NEAR(18.0 + 25.0 / 60, hours, 5.0 / 60);
        EXPECT_EQ(PhaseTotalCentral, a.phase);
        found = true;
    }
    EXPECT_TRUE(found);
}

TEST(Eclipse, NoEclipseGivesZeros)
{
    double lambda = 1, phi = 1, duration = 1;
    enPhase phase = PhaseTotalCentral;
    Central(Mjd(2017, 8, 21, 0, 0, 0), 68.7, lambda, phi, duration, phase);  // Moon over the Pacific night side
    EXPECT_EQ(PhaseNone, phase);
    EXPECT_EQ(0.0, lambda);
    EXPECT_EQ(0.0, phi);
    EXPECT_EQ(0.0, duration);
}

TEST(Eclipse, PartialPhaseAtTheEdgesOfTheSearch)
{
    // Before the umbra reaches the Earth the penumbra already does: phase 1 with zero results.
    bool sawPartial = false;
    for (double h = 15.0; h < 16.5; h += 1.0 / 60) {
        double lambda, phi, duration;
        enPhase phase;
        Central(Mjd(2017, 8, 21, 0, 0, 0) + h / 24, 68.7, lambda, phi, duration, phase);
        if (phase == PhasePartial) {
            sawPartial = true;
            EXPECT_EQ(0.0, lambda);
            EXPECT_EQ(0.0, phi);
            EXPECT_EQ(0.0, duration);
        }
    }
    EXPECT_TRUE(sawPartial);
}

TEST(Eclipse, GetInputWindowAndPrompt)
{
    // The proposal is the program's Delta T (TT - UTC from the leap-second list where it applies);
    // a typed number replaces it.
    // TT - UTC from leap-seconds.tsv (64.184 s in 1999, 69.184 s from 2017); in 2100 the
    // Espenak-Meeus polynomial of deltat-polynomials.tsv (about 203 s).
    struct Case {
        const char* what;
        int year;
        double hour;
        const char* input;
        double wantDT;
        double tolerance;
        const char* shown;  // the proposal as the prompt shows it
    };
    const std::vector<Case> cases = {
        {"no console", 1999, 13.51, "", 64.184, 1e-9, "  64.2"},
        {"an answer", 1999, 13.51, "70.5 rest of line\n", 70.5, 0, "  64.2"},
        {"not a number", 1999, 13.51, "abc\n", 64.184, 1e-9, "  64.2"},
        {"after 2017", 2017, 13.51, "", 69.184, 1e-9, "  69.2"},
        {"far ahead", 2100, 13.51, "", 203.0, 10.0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::istringstream in(c.input);
        std::ostringstream out;
        double start, step, end, dT;
        ASSERT_TRUE(GetInput(in, out, c.year, 8, 11, 1, c.hour, start, step, end, dT));
        const double centre = Mjd(c.year, 8, 11, 13, 31, 0);
        EXPECT_NEAR(centre - 0.25, start, 1e-9);
        EXPECT_NEAR(centre + 0.25, end, 1e-9);
        EXPECT_DOUBLE_EQ(1.0 / 1440, step);
        EXPECT_NEAR(c.wantDT, dT, c.tolerance);
        if (c.input[0] == 0) {
            EXPECT_EQ(CAADynamicalTime::DeltaT(centre + 2400000.5), dT);
        }
        EXPECT_EQ(0u, out.str().find(" Difference ET-UT (proposal:"));
        if (c.shown) {
            EXPECT_NE(std::string::npos, out.str().find(std::string("(proposal:") + c.shown + " sec) ... "));
        }
        EXPECT_NE(std::string::npos, out.str().find(" sec) ... "));
    }
    std::istringstream in;
    std::ostringstream out;
    double start = -1, step = -1, end = -1, dT = -1;
    EXPECT_FALSE(GetInput(in, out, 2017, 8, 21, 0, 12.0, start, step, end, dT));
    EXPECT_EQ(-1.0, step);
    EXPECT_TRUE(out.str().empty());
}

TEST(Eclipse, AnnularEclipseOf2023October14)
{
    // The annular path crossed south Texas, west of San Antonio, about 16:53 UT.
    // (NASA's eclipse predictions: annularity at San Antonio 11:52 CDT.)
    double dT;
    const std::vector<TrackPoint> track = CentralTrack(2023, 10, 14, 18.0, dT);
    ASSERT_GT(track.size(), 60u);
    for (const TrackPoint& p : track) {
        EXPECT_EQ(PhaseAnnularCentral, p.phase);
        EXPECT_GT(p.duration, 0.0);
    }
    bool overTexas = false;
    for (const TrackPoint& p : track)
        if (std::fabs(HoursOfDay(p.mjd) - (16 + 53.0 / 60)) < 1.0 / 120)
            overTexas = p.latDeg > 28.5 && p.latDeg < 30.5 && p.lonDeg > -100.5 && p.lonDeg < -98.5;
    EXPECT_TRUE(overTexas);
}
