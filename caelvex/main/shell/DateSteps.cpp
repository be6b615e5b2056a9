#include "DateSteps.h"

#include "DateRules.h"

namespace {

int MonthsOf(int increment)
{
    switch (increment) {
    case OneMonth: return 1;
    case ThreeMonths: return 3;
    case SixMonths: return 6;
    default: return 0;
    }
}

// Brings the month into 1 to 12, carrying whole years, in one division (a month of 2^31 must not
// take 2^31 / 12 turns of a loop). False, with the date unchanged, when the year would leave
// -kSimulationYearLimit..kSimulationYearLimit.
bool WrapMonth(CalendarDate* date)
{
    long long years = (static_cast<long long>(date->month) - 1) / 12;
    long long month = (static_cast<long long>(date->month) - 1) % 12;
    if (month < 0) {
        month += 12;
        years -= 1;
    }
    const long long year = date->year + years;
    if (year > kSimulationYearLimit || year < -kSimulationYearLimit)
        return false;
    date->month = static_cast<int>(month + 1);
    date->year = static_cast<int>(year);
    return true;
}

// A day the month does not have: day 1 of the next month going forward, the month's last day
// going back.
bool SettleDay(CalendarDate* date, bool forward)
{
    const int length = DaysInMonth(date->year, date->month);
    if (date->day <= length)
        return true;
    if (!forward) {
        date->day = length;
        return true;
    }
    date->day = 1;
    date->month += 1;
    return WrapMonth(date);
}

bool StepOneDay(CalendarDate* date, bool forward)
{
    if (forward) {
        if (date->day <= DaysInMonth(date->year, date->month))
            date->day += 1;
        if (date->day > DaysInMonth(date->year, date->month)) {
            date->day = 1;
            date->month += 1;
            return WrapMonth(date);
        }
        return true;
    }
    // Compared before the decrement, which would overflow at the int's end.
    if (date->day > 1) {
        date->day -= 1;
        return true;
    }
    date->month -= 1;
    if (!WrapMonth(date))
        return false;
    date->day = DaysInMonth(date->year, date->month);
    return true;
}

} // namespace

CalendarDate StepSimulationDate(CalendarDate date, int increment, bool forward)
{
    const CalendarDate unchanged = date;
    CalendarDate next = date;
    if (!WrapMonth(&next))
        return unchanged;
    const int direction = forward ? 1 : -1;
    bool ok = true;
    switch (increment) {
    case OneDay:
        ok = StepOneDay(&next, forward);
        break;
    case OneMonth:
    case ThreeMonths:
    case SixMonths:
        // The month is within 1 to 12 here: adding 6 cannot overflow.
        next.month += direction * MonthsOf(increment);
        ok = WrapMonth(&next) && SettleDay(&next, forward);
        break;
    case OneYear:
        if (next.year + direction > kSimulationYearLimit || next.year + direction < -kSimulationYearLimit)
            return unchanged;
        next.year += direction;
        ok = SettleDay(&next, forward);
        break;
    default:
        return unchanged;
    }
    return ok ? next : unchanged;
}
