/*
 * Holds the simulated instant and the clock's rate, and changes them by rule. The shown date and
 * the clock's date are separate: setting or stepping moves both, while a daily advance moves the
 * clock alone until it is returned or leaves the year range. Moves of either date leave a mark for
 * the next redraw, but holding or dropping a pending date leaves none.
 */
#include "SimulationClock.h"

#include "AddDaytoDays.h"
#include "DateRules.h"
#include "SceneChange.h"
#include "SimulatedInstantFields.h"
#include "SubtractDayfromDays.h"

namespace {

SimulatedInstant instant;
std::optional<CalendarDate> startDate;  // the date StartClockAt was given
ClockRate rate;

CalendarDate Today()
{
    return TodayUtc().date();
}

void PutDate(const CalendarDate& date)
{
    instant.shown = InstantAt(date);
}

// The clock's date, at the clock's time of day.
void PutClockDate(const CalendarDate& date)
{
    instant.clock = InstantAt(date, instant.clock.time());
}

// The date everywhere: shown, pending and on the clock.
void TakeDate(const CalendarDate& date)
{
    PutDate(date);
    // Copies the shown instant, so the new date must be put there first.
    instant.pending = instant.shown;
    PutClockDate(date);
    MarkSceneChanged(SceneChange::Date);
}

bool IsMissing(const CalendarDate& date)
{
    return date.day == 0 || date.month == 0 || date.year == 0;
}

} // namespace

SimulatedInstant& InstantFields()
{
    return instant;
}

const SimulatedInstant& SimulatedTime()
{
    return instant;
}

CalendarDate DisplayedDate()
{
    return instant.clock.date();
}

Instant SimulatedDateNow()
{
    return InstantAt(instant.shown.date(), TodayUtc().time());
}

void StartClockAt(const Instant& now)
{
    PutDate(now.date());
    instant.pending.reset();
    instant.clock = now;
    instant.clockLeftRange = false;
    startDate = now.date();
    MarkSceneChanged(SceneChange::Date);
}

std::optional<CalendarDate> ClockStartDate()
{
    return startDate;
}

void ResetSimulatedInstant()
{
    // Marks nothing, unlike StartClockAt, and leaves the clock's rate as it is.
    instant = SimulatedInstant();
    startDate.reset();
}

DateOutcome SetSimulationDate(CalendarDate date)
{
    DateOutcome outcome = {date, DateFix::None};
    if (IsMissing(date)) {
        outcome = {Today(), DateFix::MissingIsToday};
    } else {
        if (!IsYearInRange(date.year)) {
            outcome.date.year = TodayUtc().date().year;
            outcome.fix = DateFix::YearReplaced;
        }
        // Tests the date after any year replacement: 29 February 1896 set during 2023 becomes 29
        // February 2023, which does not exist, so today is taken and NoSuchDayIsToday overwrites
        // YearReplaced.
        if (!IsDayInMonth(outcome.date))
            outcome = {Today(), DateFix::NoSuchDayIsToday};
    }
    TakeDate(outcome.date);
    instant.clockLeftRange = false;
    return outcome;
}

CalendarDate ResetDateToToday()
{
    return SetSimulationDate(Today()).date;
}

CalendarDate StepSimulationDateBy(int increment, bool forward)
{
    // Counts from the shown date, not the clock's, so a clock that had run ahead is pulled back to
    // the stepped date.
    const CalendarDate next = StepSimulationDate(instant.shown.date(), increment, forward);
    PutDate(next);
    PutClockDate(next);
    MarkSceneChanged(SceneChange::Date);
    return next;
}

void ReturnClockToSimulationDate()
{
    PutClockDate(instant.shown.date());
    MarkSceneChanged(SceneChange::Date);
}

void HoldPendingDate(const CalendarDate& date)
{
    instant.pending = InstantAt(date);
}

void DropPendingDate()
{
    instant.pending.reset();
}

void AdvanceClockDay(bool forward)
{
    CalendarDate date = instant.clock.date();
    if (forward)
        AddDaytoDays(&date.year, &date.month, &date.day);
    else
        SubtractDayfromDays(&date.year, &date.month, &date.day);
    PutClockDate(date);
    MarkSceneChanged(SceneChange::Date);
}

bool KeepClockInRange()
{
    if (IsYearInRange(instant.clock.date().year))
        return false;
    TakeDate(Today());
    // TakeDate leaves this mark alone; it stays set through later steps and advances until a date
    // is set or the clock is started or reset.
    instant.clockLeftRange = true;
    return true;
}

const ClockRate& SimulationClockRate()
{
    return rate;
}

void SetClockSpeed(double daysPerTick)
{
    if (rate.daysPerTick == daysPerTick)
        return;
    rate.daysPerTick = daysPerTick;
    MarkSceneChanged(SceneChange::ClockRate);
}

void SetClockDirection(MotionDirection direction)
{
    if (rate.direction == direction)
        return;
    rate.direction = direction;
    MarkSceneChanged(SceneChange::ClockRate);
}

void ResetClockRate()
{
    rate = ClockRate();
    // Marked even when the rate was already the default, unlike the two setters above.
    MarkSceneChanged(SceneChange::ClockRate);
}
