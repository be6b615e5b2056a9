// Orbit improvement: one pass from a disturbed state recovers the state the observations were
// made from, a further pass works on the stored state, right ascensions across 0 h, and every
// refused input as a reported status.
#include "Improve.h"
#include "OrbitPrograms.h"
#include "PosVel.h"
#include "MathConstants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

using namespace apc;

namespace {

// The constants repeat what the tests hand to Improve, so the made observations and the pass that
// fits them use the same gravitational constant and obliquity.
const double kDialog = 0.017202099;
const double OblDialog = 23.439291;
// Times go to Improve as days after this Julian day: the epoch 2460600.5 is passed as 20600.5.
const double JDOffset = 2440000;
// Light time in days for one AU. At a distance of 2 AU the light left the object 0.01155 days,
// about 16.6 minutes, before it is seen.
const double AB = 0.005775519;

struct Orbit {
    double a, e, M0, i, N, w, T0;  // T0: Julian day
};

// Heliocentric equatorial state at the Julian day t by two-body motion from the elements.
void StateAt(const Orbit& o, double t, double s[7])
{
    // Mean motion in degrees per day, k / a^1.5 turned from radians. For a = 2.76662 it is about
    // 0.2142, so 60 days add about 12.85 degrees to M0.
    const double nDeg = kDialog / std::pow(o.a, 1.5) / 0.0174532925;
    int Y, Mo, D, H, Mi;
    double S, T0Out;
    std::ostringstream out;
    std::istringstream in;
    // The ASSERT macros need a function that returns void, which is why the state comes back
    // through s. A failure leaves only this helper; the calling test runs on with s not filled.
    ASSERT_EQ(OrbitOK, PosVel(out, in, OblDialog, "", "", kDialog, 1.0, t, o.a, o.e,
                              o.M0 + nDeg * (t - o.T0), o.i, o.N, o.w, nullptr, nullptr, Y, Mo, D,
                              H, Mi, S, T0Out, s[1], s[2], s[3], s[4], s[5], s[6]));
}

void SunAt(double JD, double RR[4]) { ASSERT_TRUE(SunVector(JD, RR)); }

// Observed right ascension (hours) and declination (degrees) at the Julian day JD, light time
// included, seen from the centre of the Earth.
void Observe(const Orbit& o, double JD, double& RA, double& Dec)
{
    double RR[4];
    SunAt(JD, RR);
    // The light time depends on the distance and the distance on the light time, so tau starts at
    // 0 and is refined in the loop. Each round shrinks the error by about the ratio of the
    // object's speed to that of light, so ten rounds are ample.
    double tau = 0, P[4];
    for (int it = 0; it < 10; ++it) {
        double s[7];
        StateAt(o, JD - tau, s);
        // The Sun's vector from the Earth added to the object's vector from the Sun gives the
        // object from the Earth. Only the object is moved back by tau; the Sun's vector stays that
        // of the instant JD.
        for (int k = 1; k <= 3; ++k) P[k] = s[k] + RR[k];
        tau = AB * std::sqrt(P[1] * P[1] + P[2] * P[2] + P[3] * P[3]);
    }
    RA = std::atan2(P[2], P[1]) * 12 / kPi;
    // atan2 gives -12 h to +12 h, while observed hours run from 0 to 24: -1.5 h becomes 22.5 h.
    if (RA < 0) RA += 24;
    Dec = std::atan2(P[3], std::hypot(P[1], P[2])) * 180 / kPi;
}

struct Observations {
    std::vector<double> TA, AO, DO;  // 1-based: index 0 unused
};

// The days count from the epoch of the orbit and keep the order given, so a test can hand in
// unsorted observations.
Observations MakeObservations(const Orbit& o, const std::vector<double>& days)
{
    Observations obs;
    obs.TA.push_back(0);
    obs.AO.push_back(0);
    obs.DO.push_back(0);
    for (double d : days) {
        double RA, Dec;
        Observe(o, o.T0 + d, RA, Dec);
        obs.TA.push_back(o.T0 + d - JDOffset);
        obs.AO.push_back(RA);
        obs.DO.push_back(Dec);
    }
    return obs;
}

// Everything one call of Improve gives back. E and DE are used from index 1 to 6, DA and DD from
// index 1 to n.
struct PassResult {
    int status;
    double E[7];
    double DE[7];
    // Two more than the limit, so that even index ImproveMaxObservations + 1 lies inside the array
    // when a test asks for one observation too many.
    double DA[ImproveMaxObservations + 2];
    double DD[ImproveMaxObservations + 2];
    std::string report;
};

PassResult RunImprove(const Observations& obs, int n, int PC, double T0, const double E[7], int pass)
{
    PassResult r;
    // -99 marks a value as not written. The tests compare with it exactly to show which outputs a
    // call left alone.
    for (int m = 0; m < 7; ++m) r.E[m] = r.DE[m] = -99;
    for (double& v : r.DA) v = -99;
    for (double& v : r.DD) v = -99;
    std::ostringstream out;
    std::istringstream in;
    r.status = Improve(out, in, r.DA, r.DD, obs.TA.data(), obs.AO.data(), obs.DO.data(), n, PC,
                       OblDialog, "Ceres", "J2000.0", kDialog, 1.0, T0 - JDOffset, E[1], E[2],
                       E[3], E[4], E[5], E[6], pass, r.E[1], r.E[2], r.E[3], r.E[4], r.E[5], r.E[6],
                       r.DE[1], r.DE[2], r.DE[3], r.DE[4], r.DE[5], r.DE[6]);
    r.report = out.str();
    return r;
}

const Orbit kCeresOrbit = {2.76662, 0.0791838, 145.84924, 10.58791, 80.25408, 73.28567, 2460600.5};

double MaxPositionError(const double a[7], const double b[7])
{
    double m = 0;
    for (int k = 1; k <= 3; ++k) m = std::max(m, std::fabs(a[k] - b[k]));
    return m;
}

}  // namespace

TEST(Improve, OnePassRecoversTheObservedState)
{
    ImproveReset();
    const Observations obs = MakeObservations(kCeresOrbit, {0, 15, 30, 45, 60});
    double truth[7];
    StateAt(kCeresOrbit, kCeresOrbit.T0, truth);
    double start[7];
    // Positions grow by 0.05 percent and velocities shrink by as much, so a coordinate of 2.5 AU
    // is off by 0.00125 AU.
    for (int m = 1; m <= 6; ++m) start[m] = truth[m] * (m <= 3 ? 1.0005 : 0.9995);

    const PassResult first = RunImprove(obs, 5, 1, kCeresOrbit.T0, start, 0);
    ASSERT_EQ(OrbitOK, first.status) << OrbitStatusText(first.status);
    // Identity: the improved state is the start plus the correction the pass reports.
    for (int m = 1; m <= 6; ++m) EXPECT_DOUBLE_EQ(start[m] + first.DE[m], first.E[m]);
    // Makes sure the start is wrong by more than 1e-3 AU, so that the next bound proves at least a
    // tenfold gain.
    EXPECT_GT(MaxPositionError(start, truth), 1e-3);
    EXPECT_LT(MaxPositionError(first.E, truth), 1e-4);
    // Residuals of the starting state are of the size of the disturbance (arc minutes).
    EXPECT_GT(std::fabs(first.DD[1]) + std::fabs(first.DA[1]), 1e-3);

    // A further pass starts from the stored, corrected state; its residuals are nearly zero.
    const PassResult second = RunImprove(Observations(), 0, 0, 0, start, 1);
    // This pass got no observations and n = 0, so its success shows that it works on what the
    // first pass stored.
    ASSERT_EQ(OrbitOK, second.status);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_LT(std::fabs(second.DA[i]), 1e-5);   // hours
        EXPECT_LT(std::fabs(second.DD[i]), 1e-4);   // degrees
    }
    EXPECT_LT(MaxPositionError(second.E, truth), 1e-6);
    EXPECT_EQ(-99, second.DA[6]);  // only indices 1..n are written
    EXPECT_EQ(std::string::npos, second.report.find("Two-Body Orbit Improvement\n"));
    // Position 0 means that the report of a further pass opens with the residual table, with no
    // title or input lines before it.
    EXPECT_EQ(0u, second.report.find("\nResiduals in RA and Dec\n\nTA[i]        DA[i]             DD[i]\n"));
}

TEST(Improve, ObservationsInAnyOrder)
{
    // Each observation is propagated from the one before it, backwards in time where needed.
    ImproveReset();
    const Observations obs = MakeObservations(kCeresOrbit, {45, 0, 60, 15, 30});
    double truth[7];
    StateAt(kCeresOrbit, kCeresOrbit.T0, truth);
    double start[7];
    for (int m = 1; m <= 6; ++m) start[m] = truth[m] * (m <= 3 ? 1.0005 : 0.9995);
    const PassResult first = RunImprove(obs, 5, 1, kCeresOrbit.T0, start, 0);
    ASSERT_EQ(OrbitOK, first.status);
    EXPECT_LT(MaxPositionError(first.E, truth), 1e-4);
}

TEST(Improve, RightAscensionAcrossZeroHours)
{
    // Ceres passes 0 h in May 2025: the observed and computed hours straddle 24/0.
    ImproveReset();
    const Orbit o = {kCeresOrbit.a, kCeresOrbit.e, kCeresOrbit.M0, kCeresOrbit.i, kCeresOrbit.N, kCeresOrbit.w, kCeresOrbit.T0};
    const std::vector<double> days = {190, 200, 210, 220};
    const Observations obs = MakeObservations(o, days);
    bool before = false, after = false;
    for (int i = 1; i <= 4; ++i) {
        before = before || obs.AO[i] > 23.5;
        after = after || obs.AO[i] < 0.5;
    }
    // Without observations on both sides of 0 h the test would pass without ever meeting the wrap.
    ASSERT_TRUE(before && after);
    double truth[7];
    // The state belongs to day 200, inside the span of the observations, so they lie from 10 days
    // before it to 20 days after it.
    StateAt(o, o.T0 + 200, truth);
    double start[7];
    for (int m = 1; m <= 6; ++m) start[m] = truth[m] * (m <= 3 ? 1.0002 : 0.9998);
    const PassResult r = RunImprove(obs, 4, 1, o.T0 + 200, start, 0);
    ASSERT_EQ(OrbitOK, r.status);
    for (int i = 1; i <= 4; ++i) EXPECT_LT(std::fabs(r.DA[i]), 0.1);  // not 24 h
    const PassResult further = RunImprove(Observations(), 0, 0, 0, start, 1);
    ASSERT_EQ(OrbitOK, further.status);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_LT(std::fabs(further.DA[i]), 1e-4);
        EXPECT_LT(std::fabs(further.DD[i]), 1e-3);
    }
}

TEST(Improve, WrapHours)
{
    // Worked by hand: differences are brought into -12 h .. +12 h.
    EXPECT_DOUBLE_EQ(0.5, WrapHours(0.5));
    // Observed 0h00m, computed 23h58m: the object is 2 minutes east, not 23h58m west.
    EXPECT_NEAR(1.0 / 30, WrapHours(0.0 - (24 - 1.0 / 30)), 1e-12);
    EXPECT_NEAR(-1.0 / 30, WrapHours((24 - 1.0 / 30) - 0.0), 1e-12);
    // The range is half open: +12 h and -12 h are the same direction and both come out as -12.
    EXPECT_DOUBLE_EQ(-12.0, WrapHours(12.0));
    EXPECT_DOUBLE_EQ(-12.0, WrapHours(-12.0));
}

TEST(Improve, RefusedInputsAreReportedAndLeaveOutputs)
{
    const Observations five = MakeObservations(kCeresOrbit, {0, 15, 30, 45, 60});
    double truth[7];
    StateAt(kCeresOrbit, kCeresOrbit.T0, truth);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    Observations many = five;
    // The lists really hold one entry more than the limit, so the count passed in matches the
    // data.
    for (int i = 6; i <= ImproveMaxObservations + 1; ++i) {
        many.TA.push_back(five.TA[5] + i);
        many.AO.push_back(five.AO[5]);
        many.DO.push_back(five.DO[5]);
    }
    Observations sameTime = five;
    // Five copies of one observation give only two independent equations, one in right ascension
    // and one in declination, for six unknowns.
    for (int i = 2; i <= 5; ++i) {
        sameTime.TA[i] = five.TA[1];
        sameTime.AO[i] = five.AO[1];
        sameTime.DO[i] = five.DO[1];
    }
    double zeroComponent[7], notFinite[7];
    for (int m = 0; m < 7; ++m) zeroComponent[m] = notFinite[m] = truth[m];
    // A percentage of zero is no change at all, so a zero component is expected to end in the same
    // status as a zero percentage.
    zeroComponent[3] = 0;
    notFinite[2] = nan;

    struct Case {
        const char* what;
        const Observations* obs;
        int n, PC;
        const double* E;
        int pass;
        bool resetFirst;
        int status;
    };
    const std::vector<Case> cases = {
        {"two observations", &five, 2, 1, truth, 0, false, OrbitTooFewObservations},
        {"no observation", &five, 0, 1, truth, 0, false, OrbitTooFewObservations},
        {"26 observations", &many, ImproveMaxObservations + 1, 1, truth, 0, false, OrbitTooManyObservations},
        {"zero percent change", &five, 5, 0, truth, 0, false, OrbitZeroChange},
        {"zero state component", &five, 5, 1, zeroComponent, 0, false, OrbitZeroChange},
        {"NaN state", &five, 5, 1, notFinite, 0, false, OrbitNoConvergence},
        {"one instant five times", &sameTime, 5, 1, truth, 0, false, OrbitSingular},
        {"further pass with no state", &five, 5, 1, truth, 1, true, OrbitNoStoredState},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the last case asks for this. Its observations and state are good, so the refusal
        // can come only from the missing stored state.
        if (c.resetFirst) ImproveReset();
        const PassResult r = RunImprove(*c.obs, c.n, c.PC, kCeresOrbit.T0, c.E, c.pass);
        EXPECT_EQ(c.status, r.status) << OrbitStatusText(r.status);
        for (int m = 1; m <= 6; ++m) {
            EXPECT_EQ(-99, r.E[m]);
            EXPECT_EQ(-99, r.DE[m]);
        }
        // After a failed first pass there is nothing to improve further.
        const PassResult further = RunImprove(*c.obs, c.n, c.PC, kCeresOrbit.T0, c.E, 1);
        // A refused first pass must also drop a state stored by an earlier success; otherwise this
        // call would improve an orbit that has nothing to do with the refused input.
        EXPECT_EQ(OrbitNoStoredState, further.status);
    }
}

TEST(Improve, TooFewObservationsReport)
{
    // The list holds three observations, but the call below passes n = 2, and the count alone
    // decides the refusal.
    const Observations five = MakeObservations(kCeresOrbit, {0, 15, 30});
    double truth[7];
    StateAt(kCeresOrbit, kCeresOrbit.T0, truth);
    const PassResult r = RunImprove(five, 2, 1, kCeresOrbit.T0, truth, 0);
    EXPECT_EQ(OrbitTooFewObservations, r.status);
    // The title and the echo of the input are written before the count is refused, so the user
    // sees which object the note is about.
    EXPECT_EQ(0u, r.report.find("Two-Body Orbit Improvement\nMethod of Least Squares\n\n\n"
                                "You need at least 3 or more observations of the object's position. \n\n"
                                "\nObject Name: Ceres\nEpoch: J2000.0\nGravitational Constant: 0.017202099\n"));
    EXPECT_NE(std::string::npos, r.report.find("\nNote: There are an insufficient number of observations.\n"));
    EXPECT_EQ(-99, r.DA[1]);
}
