#include "AnimationClock.h"

#include "OrreryView.h"
#include "SimulationClock.h"

namespace {

AnimationClockState clock;

void SetColour(ClockResult& result, int r, int g, int b)
{
    result.red = r;
    result.green = g;
    result.blue = b;
}

// Steps the clock by the accumulator: a day once timeCount reaches 1.
void FasterStep(bool forward)
{
    clock.timeCount = NextTimeCount(clock.timeCount, Orrery().OrbSpeed);
    if (clock.timeCount >= 1) {
        AdvanceClockDay(forward);
        clock.timeCount = 0;
    }
}

int TimeOfDaySeconds()
{
    return Instant().Current_hour * 3600 + Instant().Current_minute * 60 + Instant().Current_second;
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

bool IsRealClockSpeed(double speed)
{
    return speed == 0.005 || speed == 0;
}

double NextTimeCount(double count, double speed)
{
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

bool CheckDisplayedYear(const ClockHooks& hooks)
{
    if (!KeepClockInRange())
        return false;
    if (hooks.resetDialogs)
        hooks.resetDialogs();
    return true;
}

ClockResult StepAnimationClock(const ClockHooks& hooks)
{
    ClockResult result;
    const bool forward = Orrery().Forward == 1 && Orrery().Reverse == 0;
    const bool backward = Orrery().Forward == 0 && Orrery().Reverse == 1;
    if (forward) {
        const SimulatedInstant& now = Instant();
        const bool dayReset =
            hooks.checkDate && hooks.checkDate(now.Current_day, now.Current_month, now.Current_year) == 1;
        if (dayReset)
            SetOrbitSpeed(0);
        if (IsRealClockSpeed(Orrery().OrbSpeed)) {
            if (Instant().Current_hour <= 23)
                clock.NumSeconds = TimeOfDaySeconds();
            if (clock.NumSeconds > 86398 && clock.AddDay == 0) {
                clock.AddDay = 1;
                AdvanceClockDay(true);
            }
            if (clock.NumSeconds <= 86398)
                clock.AddDay = 0;
            result.invalidNotice = CheckDisplayedYear(hooks) && Instant().InvalidDateFlag == 1;
            if (Orrery().OrbSpeed == 0.005)
                SetColour(result, 255, 255, 255);
            if (Orrery().OrbSpeed == 0)
                SetColour(result, 255, 0, 120);
            if (dayReset)
                SetOrbitSpeed(0.005);
            if (!dayReset && Orrery().OrbSpeed != 0)
                SetColour(result, 255, 255, 255);
            result.caption = true;
        } else if (Orrery().OrbSpeed > 0.005) {
            FasterStep(true);
            result.invalidNotice = CheckDisplayedYear(hooks) && Instant().InvalidDateFlag == 1;
            SetColour(result, 0, 255, 0);
            result.caption = true;
        }
    } else if (backward) {
        if (IsRealClockSpeed(Orrery().OrbSpeed)) {
            clock.NumSeconds = TimeOfDaySeconds();
            if (clock.NumSeconds > 0 && clock.SubDay == 0) {
                clock.SubDay = 1;
                AdvanceClockDay(false);
            }
            if (clock.NumSeconds == 0)
                clock.SubDay = 0;
            result.invalidNotice = CheckDisplayedYear(hooks) && Instant().InvalidDateFlag == 1;
            SetColour(result, 255, 255, 255);
            if (Orrery().OrbSpeed == 0)
                SetColour(result, 255, 0, 120);
            result.caption = true;
        } else if (Orrery().OrbSpeed > 0.005) {
            FasterStep(false);
            result.invalidNotice = CheckDisplayedYear(hooks) && Instant().InvalidDateFlag == 1;
            SetColour(result, 0, 255, 0);
            result.caption = true;
        }
    }
    if (Instant().InvalidDateFlag == 1 || Orrery().dateShown != 1)
        result.caption = false;
    return result;
}
