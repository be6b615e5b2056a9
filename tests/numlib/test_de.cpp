// Adams predictor-corrector integrator.
// Expected values are the closed-form solutions of the test equations: y' = y gives e^t, the
// oscillator y'' = -y started at (1, 0) gives cos t and -sin t; and the integrator's own run
// without outputs for the same steps (bit for bit).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "APC_DE.h"

using namespace apc;

namespace {

// The solver counts components from 1, so a system of n equations needs arrays of n + 1 elements;
// y[0] and yp[0] are left alone here and in the other right-hand sides.
void Exponential(double, double y[], double yp[]) { yp[1] = y[1]; }

void NotANumber(double, double[], double yp[]) { yp[1] = std::nan(""); }

void Oscillator(double, double y[], double yp[])
{
    // The second-order equation is split into two of first order: y[1] is the position and y[2]
    // its derivative, which is why the solver is built with 2 equations.
    yp[1] = y[2];
    yp[2] = -y[1];
}

}  // namespace

TEST(SolverDE, ExponentialToOne)
{
    SolverDE solver(Exponential, 1);
    double y[2] = {0.0, 1.0};
    double t = 0.0, relerr = 1e-10, abserr = 0.0;
    DE_STATE State = DE_Start;
    solver.Integ(y, t, 1.0, relerr, abserr, State, true);
    EXPECT_EQ(State, DE_Reached);
    EXPECT_EQ(t, 1.0);
    EXPECT_NEAR(y[1], std::exp(1.0), 1e-9);
}

TEST(SolverDE, EqualTimesReturnAtOnce)
{
    SolverDE solver(Exponential, 1);
    double y[2] = {0.0, 1.0};
    double t = 2.0, relerr = 1e-10, abserr = 0.0;
    DE_STATE State = DE_Start;
    solver.Integ(y, t, 2.0, relerr, abserr, State, true);
    // The state still reads DE_Start, not DE_Reached: a call with t equal to tout is no step, and
    // the next call would still be a first one.
    EXPECT_EQ(State, DE_Start);
    EXPECT_EQ(y[1], 1.0);
}

TEST(SolverDE, BadInput)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case { double relerr, abserr, tout; };
    // Each case spoils one thing: both tolerances zero, a negative relerr beside a valid abserr, a
    // negative abserr, then NaN as output time and as tolerance.
    for (const Case& c : {Case{0.0, 0.0, 1.0}, Case{-1e-10, 1e-10, 1.0}, Case{1e-10, -1.0, 1.0},
                          Case{1e-10, 0.0, nan}, Case{nan, 0.0, 1.0}}) {
        SolverDE solver(Exponential, 1);
        double y[2] = {0.0, 1.0};
        double t = 0.0, relerr = c.relerr, abserr = c.abserr;
        DE_STATE State = DE_Start;
        solver.Integ(y, t, c.tout, relerr, abserr, State, true);
        EXPECT_EQ(State, DE_BadInput) << c.relerr << " " << c.abserr << " " << c.tout;
        // A refused call must leave t and y as the caller set them.
        EXPECT_EQ(t, 0.0);
        EXPECT_EQ(y[1], 1.0);
    }
}

TEST(SolverDE, ContinuingFromAnotherTimeIsBadInput)
{
    SolverDE solver(Exponential, 1);
    double y[2] = {0.0, 1.0};
    double t = 0.0, relerr = 1e-10, abserr = 0.0;
    DE_STATE State = DE_Start;
    solver.Integ(y, t, 0.5, relerr, abserr, State, true);
    ASSERT_EQ(State, DE_Reached);
    // The solver stands at 0.5 and the state says the integration goes on, so a caller's t of 0.6
    // contradicts it. With DE_Start the same t would be an ordinary starting point.
    t = 0.6;
    solver.Integ(y, t, 1.0, relerr, abserr, State, true);
    EXPECT_EQ(State, DE_BadInput);
}

TEST(SolverDE, StepLimitThenContinue)
{
    SolverDE solver(Oscillator, 2);
    double y[3] = {0.0, 1.0, 0.0};
    double t = 0.0, relerr = 1e-12, abserr = 0.0;
    // About 80 periods of the oscillator (500 / 2 pi), too many at this tolerance for the steps
    // allowed in one call.
    const double tout = 500.0;
    DE_STATE State = DE_Start;
    solver.Integ(y, t, tout, relerr, abserr, State, true);
    ASSERT_EQ(State, DE_StepLimit);
    EXPECT_GT(t, 0.0);
    EXPECT_LT(t, tout);
    EXPECT_NEAR(y[1], std::cos(t), 1e-9);  // the point reached

    int calls = 1;
    // The comparison relies on the order of the enumerators: DE_StepLimit has to come after
    // DE_Reached. The cap of 100 calls turns an integration that makes no progress into a failed
    // test, not a hang.
    while (State > DE_Reached && calls < 100) {
        solver.Integ(y, t, tout, relerr, abserr, State, true);
        calls++;
    }
    EXPECT_EQ(State, DE_Reached);
    // The count starts at 1 for the call above, so more than 2 means that at least one continued
    // call stopped early as well and was itself continued.
    EXPECT_GT(calls, 2);
    EXPECT_EQ(t, tout);
    EXPECT_NEAR(y[1], std::cos(tout), 1e-7);
    EXPECT_NEAR(y[2], -std::sin(tout), 1e-7);
}

TEST(SolverDE, TooSmallToleranceIsRaised)
{
    SolverDE solver(Exponential, 1);
    double y[2] = {0.0, 1.0};
    // Far below the spacing of doubles near 1 (about 2.2e-16), so no step could meet it.
    double t = 0.0, relerr = 1e-18, abserr = 0.0;
    DE_STATE State = DE_Start;
    solver.Integ(y, t, 1.0, relerr, abserr, State, true);
    EXPECT_EQ(State, DE_ToleranceRaised);
    // The solver writes the raised tolerance into the caller's variable. The second call passes
    // that value back unchanged, and this is what lets it reach 1.0.
    EXPECT_GT(relerr, 1e-18);
    solver.Integ(y, t, 1.0, relerr, abserr, State, true);
    EXPECT_EQ(State, DE_Reached);
    EXPECT_NEAR(y[1], std::exp(1.0), 1e-12);
}

TEST(SolverDE, BackwardsAndSeveralOutputPoints)
{
    SolverDE solver(Oscillator, 2);
    double y[3] = {0.0, 1.0, 0.0};
    double t = 0.0, relerr = 1e-11, abserr = 0.0;
    DE_STATE State = DE_Start;
    // Steps of 0.5 are exact in binary, so the loop makes 20 outputs and ends at -10.0 itself.
    // State is carried from one output to the next, which makes this one continued integration and
    // not 20 separate ones.
    for (double tout = -0.5; tout >= -10.0; tout -= 0.5) {
        do solver.Integ(y, t, tout, relerr, abserr, State, true);
        while (State > DE_Reached);
        ASSERT_EQ(t, tout);
        EXPECT_NEAR(y[1], std::cos(tout), 1e-9);
    }
}

TEST(SolverDE, ComponentExactlyZeroUnderPureRelativeTest)
{
    // y2 stays exactly 0: its relative weight would be 0 without a floor.
    SolverDE solver(Oscillator, 2);
    // With both components at 0 the derivatives vanish too, so the exact solution stays at zero
    // and any other y[1] would come from the integrator.
    double y[3] = {0.0, 0.0, 0.0};
    double t = 0.0, relerr = 1e-10, abserr = 0.0;
    DE_STATE State = DE_Start;
    int calls = 0;
    do solver.Integ(y, t, 1.0, relerr, abserr, State, true);
    while (State > DE_Reached && ++calls < 20);
    EXPECT_EQ(State, DE_Reached);
    EXPECT_EQ(y[1], 0.0);
}

TEST(SolverDE, NonFiniteStateIsBadInput)
{
    SolverDE solver(Exponential, 1);
    // The tolerances and times are valid here, so only the infinite start value can cause the
    // refusal.
    double y[2] = {0.0, std::numeric_limits<double>::infinity()};
    double t = 0.0, relerr = 1e-10, abserr = 0.0;
    DE_STATE State = DE_Start;
    solver.Integ(y, t, 1.0, relerr, abserr, State, true);
    EXPECT_EQ(State, DE_BadInput);
}

TEST(SolverDE, RightHandSideWithoutANumberReturnsFromZero)
{
    // Starting at x = 0 the step could be halved for ever; the call must come back.
    SolverDE solver(NotANumber, 1);
    double y[2] = {0.0, 1.0};
    double t = 0.0, relerr = 1e-10, abserr = 0.0;
    DE_STATE State = DE_Start;
    solver.Integ(y, t, 1.0, relerr, abserr, State, true);
    // The inputs themselves are finite, so the answer is not DE_BadInput; t and y keep their start
    // values and no NaN reaches the caller.
    EXPECT_EQ(State, DE_ToleranceRaised);
    EXPECT_EQ(t, 0.0);
    EXPECT_EQ(y[1], 1.0);
}

TEST(SolverDE, TowardsAHorizonTheStepsDoNotDependOnTheOutputs)
{
    // One call to 40, outputs close together and then every unit on the way, and a copy taken
    // at 17 going on alone: the same steps, so the same bits at 40.
    auto start = [](SolverDE& solver, double y[3], double& t) {
        // Set before the first call to Integ and beyond the last output at 40, so that the output
        // times need not shape the steps.
        solver.SetHorizon(100.0);
        y[0] = 0.0;
        y[1] = 1.0;
        y[2] = 0.0;
        t = 0.0;
    };
    // relerr and State are references because they belong to the running integration: a raised
    // tolerance or a new state must reach the next call.
    auto integrate = [](SolverDE& solver, double y[3], double& t, double tout, double& relerr, DE_STATE& State) {
        double abserr = 0.0;
        do solver.Integ(y, t, tout, relerr, abserr, State, true);
        while (State > DE_Reached);
    };
    SolverDE direct(Oscillator, 2);
    double yDirect[3], tDirect, relerrDirect = 1e-12;
    DE_STATE stateDirect = DE_Start;
    start(direct, yDirect, tDirect);
    integrate(direct, yDirect, tDirect, 40.0, relerrDirect, stateDirect);

    SolverDE stepped(Oscillator, 2);
    double y[3], t, relerr = 1e-12;
    DE_STATE State = DE_Start;
    start(stepped, y, t);
    // The first output closer than the first step would be, then outputs closer than 1/100 of the
    // step size the integrator has reached.
    integrate(stepped, y, t, 1e-8, relerr, State);
    for (double tout = 1.0; tout <= 5.0; tout += 1.0) integrate(stepped, y, t, tout, relerr, State);
    // 200 outputs from 5.001 to 5.2.
    for (int k = 1; k <= 200; k++) integrate(stepped, y, t, 5.0 + k * 0.001, relerr, State);
    for (double tout = 6.0; tout <= 17.0; tout += 1.0) integrate(stepped, y, t, tout, relerr, State);
    // Copying the solver takes only its own part of the integration; y, t, relerr and State are
    // held by the caller and have to be copied beside it.
    SolverDE copy = stepped;
    double yCopy[3] = {y[0], y[1], y[2]}, tCopy = t, relerrCopy = relerr;
    DE_STATE stateCopy = State;
    // The original runs on to 40 before the copy moves, so anything the two shared would spoil the
    // copy's result.
    for (double tout = 18.0; tout <= 40.0; tout += 1.0) integrate(stepped, y, t, tout, relerr, State);
    integrate(copy, yCopy, tCopy, 40.0, relerrCopy, stateCopy);

    // Equal bits alone could be equally wrong; this ties the direct run to the true solution.
    EXPECT_NEAR(yDirect[1], std::cos(40.0), 1e-9);
    for (int l = 1; l <= 2; l++) {
        EXPECT_EQ(y[l], yDirect[l]) << l;
        EXPECT_EQ(yCopy[l], yDirect[l]) << l;
    }
}
