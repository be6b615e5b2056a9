#include "DateRules.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>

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
            to.day = DaysInMonth(to.year, to.month);
        }
    }
}

bool ParseYearText(const char* text, int* year)
{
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
