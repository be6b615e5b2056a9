#include "OrreryControls.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "DateRules.h"
#include "ResourceIds.h"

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
bool WrapMonth(SimulationDate* date)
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
bool SettleDay(SimulationDate* date, bool forward)
{
    const int length = DaysInMonth(date->month, date->year);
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

bool StepOneDay(SimulationDate* date, bool forward)
{
    if (forward) {
        if (date->day <= DaysInMonth(date->month, date->year))
            date->day += 1;
        if (date->day > DaysInMonth(date->month, date->year)) {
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
    date->day = DaysInMonth(date->month, date->year);
    return true;
}

} // namespace

SimulationDate StepSimulationDate(SimulationDate date, int increment, bool forward)
{
    const SimulationDate unchanged = date;
    SimulationDate next = date;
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

const FieldRange kVerticalOffsetField = {"Vertical Offset", -kOffsetLimit, kOffsetLimit, false};
const FieldRange kHorizontalOffsetField = {"Horizontal Offset", -kOffsetLimit, kOffsetLimit, false};

bool IsOffsetInRange(double offset)
{
    return offset >= -kOffsetLimit && offset <= kOffsetLimit;
}

int NextOrbitScale(int current, int code, int thumb)
{
    int next = current;
    switch (code) {
    case ScrollLineUp: next = current - kOrbitScaleLine; break;
    case ScrollLineDown: next = current + kOrbitScaleLine; break;
    case ScrollPageUp: next = current - kOrbitScalePage; break;
    case ScrollPageDown: next = current + kOrbitScalePage; break;
    case ScrollThumbPosition:
    case ScrollThumbTrack: next = thumb; break;
    case ScrollTop: next = kOrbitScaleMin; break;
    case ScrollBottom: next = kOrbitScaleMax; break;
    default: break;
    }
    return next < kOrbitScaleMin ? kOrbitScaleMin : (next > kOrbitScaleMax ? kOrbitScaleMax : next);
}

int DateFieldNumber(const char* text)
{
    if (!text)
        return 0;
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text, &end, 10);
    if (end == text)
        return 0;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

int WholeDateValue(double value)
{
    if (!(value == value))
        return 0;
    if (value >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (value <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(value);
}

bool IsMissingDateText(const char* text)
{
    return text == nullptr || text[0] == '\0' || (text[0] == '0' && text[1] == '\0');
}

namespace {

const HelpBox kHelpBoxes[] = {
    {IDC_SELECT_DATE_HELP, "Select a Date Help",
     "Enter a Date in the dialog box.\n\n"
     "This date is used for determining position of planets as shown on the main screen.\n\r\n\r"
     "It is not used for calculations in the Sun, Moon, or Planet Tables."},
    {IDC_OFFSET_HELP, "Offset Help",
     "Enter a vertical and horizontal offset in the dialog box.\n\n"
     "This offset will move the orbital center (Sun) to wherever you want it on the screen.\n\n"
     "This is useful for viewing planets far from the Sun"},
    {IDC_SCALE_HELP, "Orbit Scale Help",
     "Slide the scroller up to zoom out\n\nSlide the scroller down to zoom in."},
    {IDC_SPEED_HELP, "Motion Control Help",
     "Use the radio buttons to select an Orbital Speed.\n\n"
     "The directional arrows below the radio buttons allow you to choose direction of rotation (moving "
     "forward or backward in time)."},
    {IDC_STEP_HELP, "Incremental Motion Control Help",
     "For Incremental Motion, use the combo box to select either a day, month, 3 months, 6 months, or a "
     "year.\n\n"
     "Then use the directional arrows above to go forward or backward in time."},
};

} // namespace

const HelpBox* OrreryHelpBox(int buttonId)
{
    for (const HelpBox& box : kHelpBoxes)
        if (box.buttonId == buttonId)
            return &box;
    return nullptr;
}
