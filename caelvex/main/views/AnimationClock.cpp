#include "AnimationClock.h"

#include "DateRules.h"
#include "OrreryView.h"
#include "Scene.h"
#include "SimulatedInstant.h"
#include "UtcClock.h"

namespace {

AnimationClockState clock;

void CopyClockToDisplay()
{
    SetDisplayedDate(Instant().Current_day, Instant().Current_month, Instant().Current_year);
}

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
        StepClockDate(forward);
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

void SetInvalidDateFlag(int flag)
{
    clock.InvalidDateFlag = flag;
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

bool CheckDisplayedYear(const ClockHooks& hooks, ClockRefresh refresh)
{
    if (Instant().years_CalX <= 2100 && Instant().years_CalX >= 1900)
        return false;
    const UtcTime today = TodayUtc();
    SetPendingDate(today.day, today.month, today.year);
    SetDate(today.day, today.month, today.year);
    SetDisplayedDate(today.day, today.month, today.year);
    SetClockDate(today.day, today.month, today.year);
    SetInvalidDateFlag(1);
    if (hooks.resetDialogs)
        hooks.resetDialogs(refresh);
    return true;
}

ClockResult StepAnimationClock(const ClockHooks& hooks)
{
    ClockResult result;
    const bool forward = Orrery().Forward == 1 && Orrery().Reverse == 0;
    const bool backward = Orrery().Forward == 0 && Orrery().Reverse == 1;
    if (forward) {
        const SimulatedInstant& now = Instant();
        SetDateCheckResult(hooks.checkDate ? hooks.checkDate(now.Current_day, now.Current_month, now.Current_year)
                                           : 0);
        if (Instant().CheckDateOK == 1)
            SetOrbitSpeed(0);
        if (IsRealClockSpeed(Orrery().OrbSpeed)) {
            if (Instant().Current_hour <= 23)
                clock.NumSeconds = TimeOfDaySeconds();
            if (clock.NumSeconds > 86398 && clock.AddDay == 0) {
                clock.AddDay = 1;
                StepClockDate(true);
            }
            if (clock.NumSeconds <= 86398)
                clock.AddDay = 0;
            CopyClockToDisplay();
            result.invalidNotice = CheckDisplayedYear(hooks, ClockRefresh::Full) && clock.InvalidDateFlag == 1;
            if (Orrery().OrbSpeed == 0.005)
                SetColour(result, 255, 255, 255);
            if (Orrery().OrbSpeed == 0)
                SetColour(result, 255, 0, 120);
            if (Instant().CheckDateOK == 1)
                SetOrbitSpeed(0.005);
            if (Instant().CheckDateOK == 0 && Orrery().OrbSpeed != 0)
                SetColour(result, 255, 255, 255);
            result.caption = true;
        } else if (Orrery().OrbSpeed > 0.005) {
            FasterStep(true);
            CopyClockToDisplay();
            result.invalidNotice = CheckDisplayedYear(hooks, ClockRefresh::EclipticOnly) && clock.InvalidDateFlag == 1;
            SetColour(result, 0, 255, 0);
            result.caption = true;
        }
    } else if (backward) {
        if (IsRealClockSpeed(Orrery().OrbSpeed)) {
            clock.NumSeconds = TimeOfDaySeconds();
            if (clock.NumSeconds > 0 && clock.SubDay == 0) {
                clock.SubDay = 1;
                StepClockDate(false);
            }
            if (clock.NumSeconds == 0)
                clock.SubDay = 0;
            CopyClockToDisplay();
            result.invalidNotice = CheckDisplayedYear(hooks, ClockRefresh::None) && clock.InvalidDateFlag == 1;
            SetColour(result, 255, 255, 255);
            if (Orrery().OrbSpeed == 0)
                SetColour(result, 255, 0, 120);
            result.caption = true;
        } else if (Orrery().OrbSpeed > 0.005) {
            FasterStep(false);
            CopyClockToDisplay();
            result.invalidNotice = CheckDisplayedYear(hooks, ClockRefresh::None) && clock.InvalidDateFlag == 1;
            SetColour(result, 0, 255, 0);
            result.caption = true;
        }
    }
    if (clock.InvalidDateFlag == 1 || Orrery().ShowDateCheck != 1)
        result.caption = false;
    return result;
}
