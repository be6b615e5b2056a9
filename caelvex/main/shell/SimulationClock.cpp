#include "SimulationClock.h"

#include "AddDaytoDays.h"
#include "DateRules.h"
#include "Scene.h"
#include "SimulatedInstantFields.h"
#include "SubtractDayfromDays.h"

namespace {

SimulatedInstant instant;

SimulationDate Today()
{
    const UtcTime today = TodayUtc();
    return {today.day, today.month, today.year};
}

void PutDate(const SimulationDate& date)
{
    instant.UTC_DayX = date.day;
    instant.UTC_MonthX = date.month;
    instant.UTC_YearX = date.year;
}

void PutPendingDate(const SimulationDate& date)
{
    instant.UTC_DayZ = date.day;
    instant.UTC_MonthZ = date.month;
    instant.UTC_YearZ = date.year;
}

void PutClockDate(const SimulationDate& date)
{
    instant.Current_day = date.day;
    instant.Current_month = date.month;
    instant.Current_year = date.year;
}

// The date everywhere: shown, pending and on the clock.
void TakeDate(const SimulationDate& date)
{
    PutDate(date);
    PutPendingDate(date);
    PutClockDate(date);
    MarkSceneChanged(SceneChange::Date);
}

bool IsMissing(const SimulationDate& date)
{
    return date.day == 0 || date.month == 0 || date.year == 0;
}

} // namespace

SimulatedInstant& InstantFields()
{
    return instant;
}

const SimulatedInstant& Instant()
{
    return instant;
}

SimulationDate DisplayedDate()
{
    return {instant.Current_day, instant.Current_month, instant.Current_year};
}

UtcTime SimulatedDateNow()
{
    UtcTime now = TodayUtc();
    now.year = static_cast<int>(instant.UTC_YearX);
    now.month = static_cast<int>(instant.UTC_MonthX);
    now.day = static_cast<int>(instant.UTC_DayX);
    return now;
}

void StartClockAt(const UtcTime& now)
{
    const SimulationDate date = {now.day, now.month, now.year};
    PutDate(date);
    PutPendingDate({0, 0, 0});
    PutClockDate(date);
    instant.Current_hour = now.hour;
    instant.Current_minute = now.minute;
    instant.Current_second = now.second;
    instant.UTC_ResetFlag = 0;
    instant.InvalidDateFlag = 0;
    MarkSceneChanged(SceneChange::Date);
}

void ResetSimulatedInstant()
{
    instant = SimulatedInstant();
}

DateOutcome SetSimulationDate(SimulationDate date)
{
    DateOutcome outcome = {date, DateFix::None};
    if (IsMissing(date)) {
        outcome = {Today(), DateFix::MissingIsToday};
    } else {
        if (!IsYearInRange(date.year)) {
            outcome.date.year = TodayUtc().year;
            outcome.fix = DateFix::YearReplaced;
        }
        if (!IsDayInMonth(outcome.date.day, outcome.date.month, outcome.date.year))
            outcome = {Today(), DateFix::NoSuchDayIsToday};
    }
    TakeDate(outcome.date);
    instant.UTC_ResetFlag = 1;
    instant.InvalidDateFlag = 0;
    return outcome;
}

SimulationDate ResetDateToToday()
{
    return SetSimulationDate(Today()).date;
}

SimulationDate StepSimulationDateBy(int increment, bool forward)
{
    const SimulationDate from = {static_cast<int>(instant.UTC_DayX), static_cast<int>(instant.UTC_MonthX),
                                 static_cast<int>(instant.UTC_YearX)};
    const SimulationDate next = StepSimulationDate(from, increment, forward);
    PutDate(next);
    PutClockDate(next);
    MarkSceneChanged(SceneChange::Date);
    return next;
}

void ReturnClockToSimulationDate()
{
    PutClockDate({static_cast<int>(instant.UTC_DayX), static_cast<int>(instant.UTC_MonthX),
                  static_cast<int>(instant.UTC_YearX)});
    MarkSceneChanged(SceneChange::Date);
}

void HoldPendingDate(const SimulationDate& date)
{
    PutPendingDate(date);
}

void DropPendingDate()
{
    PutPendingDate({0, 0, 0});
}

void AdvanceClockDay(bool forward)
{
    if (forward)
        AddDaytoDays(&instant.Current_month, &instant.Current_day, &instant.Current_year);
    else
        SubtractDayfromDays(&instant.Current_month, &instant.Current_day, &instant.Current_year);
    MarkSceneChanged(SceneChange::Date);
}

bool KeepClockInRange()
{
    if (IsYearInRange(instant.Current_year))
        return false;
    TakeDate(Today());
    instant.InvalidDateFlag = 1;
    return true;
}

void MarkSetDateDrawn()
{
    instant.UTC_ResetFlag = 0;
}
