#pragma once
// The simulation clock: the one owner of the simulated time (SimulatedInstant.h) and the rules
// that change it. Each verb applies its rule and says what it did; no other code writes a field
// (the raw fields are reachable only from internal/). Every verb that moves a date marks the
// scene's date changed (Scene.h), so the frame redraws what shows it once the command is done.
// Dates are Gregorian; "today" is TodayUtc() (UtcClock.h), which tests fix.
#include <optional>

#include "DateSteps.h"
#include "SimulatedInstant.h"
#include "UtcClock.h"

// Start-up, and a test's fresh state: now's date is the simulated date, the clock's date and the
// start-up date (ClockStartDate), now's time of day the clock's; nothing is pending and no date
// waits to be drawn.
void StartClockAt(const Instant& now);

// The date the clock was started at (StartClockAt): the date the dialogs' date fields show when
// they are reset. None before the clock is started.
std::optional<CalendarDate> ClockStartDate();

// Back to the program image's instant: 21 June 2015 shown and on the clock (at 0 h UT), no
// pending date, no start-up date, the out-of-range mark clear.
void ResetSimulatedInstant();

// ---- setting the date ---------------------------------------------------------------------------

// What SetSimulationDate did with the date it was given.
enum class DateFix {
    None,              // taken as given
    MissingIsToday,    // the day, month or year was missing (0): today's date was taken
    YearReplaced,      // the year lay outside 1900-2100: this year's was put in its place
    NoSuchDayIsToday,  // the day does not exist in its month (after any year replacement), or the
                       // month is not 1-12: today's date was taken
};
struct DateOutcome {
    CalendarDate date;  // the date applied
    DateFix fix;
};

// The date every view shows, the pending date and the clock's date all become the given date,
// checked in this order: a missing part gives today; a year outside 1900-2100 is replaced by this
// year (day and month kept); a day the month does not have gives today. The clock's out-of-range
// mark is cleared.
DateOutcome SetSimulationDate(CalendarDate date);

// SetSimulationDate of today's date (DateFix::MissingIsToday's result); returns it.
CalendarDate ResetDateToToday();

// The simulation date one increment of "Incremental Motion" forward or back (DateSteps.h), and the
// clock's date with it; the pending date stays. A step may leave 1900-2100: the clock's next
// advance then brings everything back to today (KeepClockInRange). Returns the new date.
CalendarDate StepSimulationDateBy(int increment, bool forward);

// The clock's date back to the simulation date (as the Earth Moon Sun view starts from it).
void ReturnClockToSimulationDate();

// ---- the pending date ---------------------------------------------------------------------------

// A dialog that takes a date holds one until it is applied; dropped when it is closed.
void HoldPendingDate(const CalendarDate& date);
void DropPendingDate();

// ---- the animation clock ------------------------------------------------------------------------

// The clock's date one day forward or back by the calendar; the simulation date stays.
void AdvanceClockDay(bool forward);

// When the clock's year lies outside 1900-2100: the simulation date, the pending date and the
// clock's date go back to today's and the out-of-range mark is set; returns true. Otherwise false.
bool KeepClockInRange();

// ---- the clock's rate ---------------------------------------------------------------------------

// The way the animation clock runs at each tick of the frame's timer.
enum class MotionDirection { Forward, Backward, Still };

// How fast and which way the animation clock runs: days per tick of the frame's timer (0.005,
// "Default", and 0, "Pause", step by the real clock; 0.01 to 1 step a day once their ticks add up
// to one, views/AnimationClock.h) and the direction. Read it through SimulationClockRate().
struct ClockRate {
    double daysPerTick = 0.005;
    MotionDirection direction = MotionDirection::Forward;
};
const ClockRate& SimulationClockRate();

// The speed and the direction; a change is marked (SceneChange::ClockRate), so the main view,
// which writes them, is drawn again once the command is done.
void SetClockSpeed(double daysPerTick);
void SetClockDirection(MotionDirection direction);

// Back to the program image's rate: "Default", forward.
void ResetClockRate();
