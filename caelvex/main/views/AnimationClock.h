#pragma once
// The animation clock of the main view: once per frame it moves the clock's date (Current_day,
// Current_month, Current_year of the simulated instant, which the main view draws) by the speed
// and direction settings, through the simulation clock's verbs, and keeps it within 1900 to 2100.

// What the clock keeps from one frame to the next. Read it through AnimationClock(); the frames
// (StepAnimationClock) change it, ResetAnimationClock clears it.
struct AnimationClockState {
    double timeCount = 0;        // tick accumulator of the faster speeds
    int NumSeconds = 0;          // seconds of the clock's time of day
    double AddDay = 0, SubDay = 0;  // latches of the real-clock steps
};

const AnimationClockState& AnimationClock();

// Every field back to 0.
void ResetAnimationClock();

// What the frame's window side does for the clock: the day check (1 = the day did not exist and
// the date was reset) and the reset of the dialogs after a year outside 1900..2100.
struct ClockHooks {
    int (*checkDate)(int day, int month, int year) = nullptr;
    void (*resetDialogs)() = nullptr;
};

struct ClockResult {
    bool caption = false;          // write the date caption
    int red = 0, green = 0, blue = 0;  // in this colour
    bool invalidNotice = false;    // write "Date is Invalid - Reset Date"
};

// True for the speeds that step by the real clock ("Default" 0.005 and "Pause" 0).
bool IsRealClockSpeed(double speed);

// The accumulator after one frame at a faster speed; a speed none of the known ones keeps it.
double NextTimeCount(double timeCount, double speed);

// One frame's step (forward, backward or nothing) with the year check; hooks may be null.
ClockResult StepAnimationClock(const ClockHooks& hooks);

// The year check after a step: outside 1900..2100 everything goes back to today's UTC date
// (KeepClockInRange) and the dialogs are reset. Returns true when it reset.
bool CheckDisplayedYear(const ClockHooks& hooks);
