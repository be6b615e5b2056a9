/*
 * Moves the simulated date on timer ticks and decides how its caption looks. A tick follows one of
 * two paths: at the real clock's speeds the date changes when the time of day crosses midnight,
 * and at the faster speeds fractions of a day add up to a whole one. Both paths keep their
 * progress in one state shared across this file, which callers can read but change only by a tick
 * or a reset. The range check comes after the step.
 */
#include "AnimationClock.h"

#include "OrreryView.h"
#include "SimulationClock.h"

namespace {

AnimationClockState clock;

// Steps the clock by the accumulator: a day once timeCount reaches 1.
void FasterStep(bool forward)
{
    clock.timeCount = NextTimeCount(clock.timeCount, SimulationClockRate().daysPerTick);
    // At speed 0.5 the count goes 0, 0.5, 1, so the date moves on every second tick. Going back to
    // 0 drops anything above 1.
    if (clock.timeCount >= 1) {
        AdvanceClockDay(forward);
        clock.timeCount = 0;
    }
}

int TimeOfDaySeconds()
{
    const ClockTime& time = SimulatedTime().clock.time();
    return time.hour * 3600 + time.minute * 60 + time.second;
}

bool RunsForward()
{
    return SimulationClockRate().direction == MotionDirection::Forward;
}

bool RunsBackward()
{
    return SimulationClockRate().direction == MotionDirection::Backward;
}

// At the real clock's speeds the date moves when the clock's time of day passes midnight: forward
// once the time of day is past 23:59:58, back once it is past 0:00:00 (each once, latched).
void RealClockStepForward()
{
    if (SimulatedTime().clock.time().hour <= 23)
        clock.NumSeconds = TimeOfDaySeconds();
    // 86398 is 23:59:58, so the step comes at 23:59:59. The latch then blocks further ticks in
    // that same second and opens once the time of day is 86398 or less again.
    if (clock.NumSeconds > 86398 && clock.AddDay == 0) {
        clock.AddDay = 1;
        AdvanceClockDay(true);
    }
    if (clock.NumSeconds <= 86398)
        clock.AddDay = 0;
}

void RealClockStepBackward()
{
    clock.NumSeconds = TimeOfDaySeconds();
    if (clock.NumSeconds > 0 && clock.SubDay == 0) {
        clock.SubDay = 1;
        AdvanceClockDay(false);
    }
    if (clock.NumSeconds == 0)
        clock.SubDay = 0;
}

}  // namespace

const AnimationClockState& AnimationClock()
{
    return clock;
}

void ResetAnimationClock()
{
    clock = AnimationClockState();
}

// The comparison is exact, so the rate must hold this very value; one slightly above 0.005 takes
// the faster path.
bool IsRealClockSpeed(double speed)
{
    return speed == 0.005 || speed == 0;
}

double NextTimeCount(double count, double speed)
{
    // The count so far is ignored here: each tick is a whole day.
    if (speed == 1)
        return 1;
    if (speed == 0.5)
        return count + 0.5;
    if (speed == 0.1)
        return count + 0.1;
    if (speed == 0.05)
        return count + 0.05;
    if (speed == 0.01)
        return count + 0.01;
    return count;
}

ClockTick TickSimulationClock()
{
    ClockTick tick;
    const bool forward = RunsForward();
    if (!forward && !RunsBackward())
        return tick;
    const double speed = SimulationClockRate().daysPerTick;
    if (IsRealClockSpeed(speed))
        forward ? RealClockStepForward() : RealClockStepBackward();
    else if (speed > 0.005)
        FasterStep(forward);
    else
        return tick;
    // Checked after the step, because the step itself can carry the date out of range.
    tick.leftRange = KeepClockInRange();
    return tick;
}

ClockCaption ClockCaptionLook()
{
    ClockCaption look;
    const double speed = SimulationClockRate().daysPerTick;
    if (!RunsForward() && !RunsBackward())
        return look;
    if (IsRealClockSpeed(speed)) {
        look = speed == 0 ? ClockCaption{true, 255, 0, 120, false} : ClockCaption{true, 255, 255, 255, false};
    } else if (speed > 0.005) {
        look = ClockCaption{true, 0, 255, 0, false};
    } else {
        return look;
    }
    if (SimulatedTime().clockLeftRange) {
        look.caption = false;
        look.invalidNotice = true;
    }
    // Hiding the date removes the caption only; the notice of an invalid date stays.
    if (Orrery().dateShown != 1)
        look.caption = false;
    return look;
}
