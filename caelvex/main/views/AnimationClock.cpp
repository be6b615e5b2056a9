#include "AnimationClock.h"

#include "AddDaytoDays.h"
#include "DateRules.h"
#include "MainState.h"
#include "OrreryView.h"
#include "SimulatedInstant.h"
#include "SubtractDayfromDays.h"
#include "UtcClock.h"

double timeCount = 0;
int NumSeconds = 0;
double AddDay = 0, SubDay = 0;

namespace {

void CopyClockToDisplay()
{
    days_CalX = Current_day;
    months_CalX = Current_month;
    years_CalX = Current_year;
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
    timeCount = NextTimeCount(timeCount, Orrery().OrbSpeed);
    if (timeCount >= 1) {
        if (forward)
            AddDaytoDays(&Current_month, &Current_day, &Current_year);
        else
            SubtractDayfromDays(&Current_month, &Current_day, &Current_year);
        timeCount = 0;
    }
}

int TimeOfDaySeconds()
{
    return Current_hour * 3600 + Current_minute * 60 + Current_second;
}

}  // namespace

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
    if (years_CalX <= 2100 && years_CalX >= 1900)
        return false;
    const UtcTime today = TodayUtc();
    SetPendingDate(today.day, today.month, today.year);
    SetSimulatedDate(today.day, today.month, today.year);
    years_CalX = today.year;
    months_CalX = today.month;
    days_CalX = today.day;
    Current_day = today.day;
    Current_month = today.month;
    Current_year = today.year;
    InvalidDateFlag = 1;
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
        CheckDateOK = hooks.checkDate ? hooks.checkDate(Current_day, Current_month, Current_year)
                                      : 0;
        if (CheckDateOK == 1)
            SetOrbitSpeed(0);
        if (IsRealClockSpeed(Orrery().OrbSpeed)) {
            if (Current_hour <= 23)
                NumSeconds = TimeOfDaySeconds();
            if (NumSeconds > 86398 && AddDay == 0) {
                AddDay = 1;
                AddDaytoDays(&Current_month, &Current_day, &Current_year);
            }
            if (NumSeconds <= 86398)
                AddDay = 0;
            CopyClockToDisplay();
            result.invalidNotice = CheckDisplayedYear(hooks, ClockRefresh::Full) && InvalidDateFlag == 1;
            if (Orrery().OrbSpeed == 0.005)
                SetColour(result, 255, 255, 255);
            if (Orrery().OrbSpeed == 0)
                SetColour(result, 255, 0, 120);
            if (CheckDateOK == 1)
                SetOrbitSpeed(0.005);
            if (CheckDateOK == 0 && Orrery().OrbSpeed != 0)
                SetColour(result, 255, 255, 255);
            result.caption = true;
        } else if (Orrery().OrbSpeed > 0.005) {
            FasterStep(true);
            CopyClockToDisplay();
            result.invalidNotice = CheckDisplayedYear(hooks, ClockRefresh::EclipticOnly) && InvalidDateFlag == 1;
            SetColour(result, 0, 255, 0);
            result.caption = true;
        }
    } else if (backward) {
        if (IsRealClockSpeed(Orrery().OrbSpeed)) {
            NumSeconds = TimeOfDaySeconds();
            if (NumSeconds > 0 && SubDay == 0) {
                SubDay = 1;
                SubtractDayfromDays(&Current_month, &Current_day, &Current_year);
            }
            if (NumSeconds == 0)
                SubDay = 0;
            CopyClockToDisplay();
            result.invalidNotice = CheckDisplayedYear(hooks, ClockRefresh::None) && InvalidDateFlag == 1;
            SetColour(result, 255, 255, 255);
            if (Orrery().OrbSpeed == 0)
                SetColour(result, 255, 0, 120);
            result.caption = true;
        } else if (Orrery().OrbSpeed > 0.005) {
            FasterStep(false);
            CopyClockToDisplay();
            result.invalidNotice = CheckDisplayedYear(hooks, ClockRefresh::None) && InvalidDateFlag == 1;
            SetColour(result, 0, 255, 0);
            result.caption = true;
        }
    }
    if (InvalidDateFlag == 1 || Orrery().ShowDateCheck != 1)
        result.caption = false;
    return result;
}
