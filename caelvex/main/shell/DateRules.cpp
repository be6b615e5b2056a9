/*
 * Holds the month-length rule and the limits of the table years, with the hour stepping and year
 * reading that go with them. Month lengths all come from DaysInMonth, which the day check and
 * StepHours share. The table limits compare day numbers from Convert_to_Julian with that of
 * 2100/12/31.
 */
#include "DateRules.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "Convert_to_Julian.h"
#include "Leap_Year_Test.h"

bool IsYearInRange(int year)
{
    return year >= kFirstYear && year <= kLastYear;
}

bool IsTableDate(const CalendarDate& date)
{
    return IsYearInRange(date.year) && date.month >= 1 && date.month <= 12 && date.day >= 0 && date.day <= 31;
}

int CutTableCount(int count, int most)
{
    return count > most ? most : count;
}

namespace {

// The day number of the tables' last day, 2100/12/31.
int LastTableDay()
{
    return Convert_to_Julian(kLastYear, 12, 31);
}

} // namespace

int DaysWithinTableYears(const CalendarDate& start, int days)
{
    // The + 1 counts the start day itself: from 2100/12/30 two days remain, so a request for 5
    // gives 2.
    const long long within = static_cast<long long>(LastTableDay()) -
        Convert_to_Julian(start.year, start.month, start.day) + 1;
    return within < days ? static_cast<int>(within < 0 ? 0 : within) : days;
}

bool IsPastTableYears(int year, int month, int day)
{
    return year > kLastYear || (year == kLastYear && Convert_to_Julian(year, month, day) > LastTableDay());
}

static_assert(kFirstYear == 1900 && kLastYear == 2100, "the line names the tables' years and their last day");
const char kTablesEndLine[] = "The table stops at 2100/12/31: Caelvex computes its tables for the years 1900 to 2100.";

int DaysInMonth(int year, int month)
{
    switch (month) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12:
        return 31;
    case 4: case 6: case 9: case 11:
        return 30;
    case 2:
        return Leap_Year_Test(year) == 1 ? 29 : 28;
    default:
        return 0;
    }
}

bool IsDayInMonth(const CalendarDate& date)
{
    return date.day >= 1 && date.day <= DaysInMonth(date.year, date.month);
}

void StepHours(CalendarDate* date, int* hour, int delta)
{
    CalendarDate& to = *date;
    *hour += delta;
    // Hour 24 is kept, not turned into 0 h of the next day: 23 + 2 on December 31 is 25, which
    // becomes 1 h on January 1 of the next year.
    while (*hour > 24) {
        *hour -= 24;
        if (++to.day > DaysInMonth(to.year, to.month)) {
            to.day = 1;
            if (++to.month > 12) {
                to.month = 1;
                ++to.year;
            }
        }
    }
    while (*hour < 0) {
        *hour += 24;
        if (--to.day < 1) {
            if (--to.month < 1) {
                to.month = 12;
                --to.year;
            }
            // Set only after the month and year have moved, so the length is that of the month
            // stepped into.
            to.day = DaysInMonth(to.year, to.month);
        }
    }
}

bool ParseYearText(const char* text, int* year)
{
    // strtol sets errno on overflow but never clears it, so an older ERANGE would refuse a good
    // year.
    errno = 0;
    char* end = nullptr;
    long value = std::strtol(text, &end, 10);
    if (end == text) {
        *year = 0; // no digits: atoi gives 0
        return true;
    }
    if (errno == ERANGE || value > INT_MAX || value < INT_MIN)
        return false;
    *year = static_cast<int>(value);
    return true;
}
