#pragma once
// The animation clock of the main view: at each tick of the frame's timer it moves the clock's
// date (the simulated time's clock instant, which the main view draws) by the clock's rate, its
// speed and direction (SimulationClock.h), through the simulation clock's verbs, and keeps it within 1900 to 2100. Painting
// only reads it (ClockCaptionLook).

// What the clock keeps from one tick to the next. Read it through AnimationClock(); the ticks
// (TickSimulationClock) change it, ResetAnimationClock clears it.
struct AnimationClockState {
    double timeCount = 0;        // tick accumulator of the faster speeds
    int NumSeconds = 0;          // seconds of the clock's time of day
    double AddDay = 0, SubDay = 0;  // latches of the real-clock steps
};

const AnimationClockState& AnimationClock();

// Every field back to 0.
void ResetAnimationClock();

// What a tick did beyond moving the date, for the frame to follow up.
struct ClockTick {
    // The clock's year left 1900..2100: everything went back to today's date (KeepClockInRange);
    // the frame ends the motion there and closes the motion dialogs.
    bool leftRange = false;
};

// One tick of the frame's timer: one step forward, backward or none, by the speed and direction.
ClockTick TickSimulationClock();

// How the main view writes the date caption for the clock as it stands: none when the orrery
// stands still or runs at a speed below the real clock's (other than "Pause"), when the date is
// hidden, or when the clock left 1900..2100 and nothing answered ("Date is Invalid - Reset Date"
// instead); white at the real clock's speed, pink when paused, green at the faster speeds.
struct ClockCaption {
    bool caption = false;              // write the date caption
    int red = 0, green = 0, blue = 0;  // in this colour
    bool invalidNotice = false;        // write "Date is Invalid - Reset Date"
};
ClockCaption ClockCaptionLook();

// True for the speeds that step by the real clock ("Default" 0.005 and "Pause" 0).
bool IsRealClockSpeed(double speed);

// The accumulator after one tick at a faster speed; a speed none of the known ones keeps it.
double NextTimeCount(double timeCount, double speed);
