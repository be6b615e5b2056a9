/*
 * Builds instants from a date and clock time, a Julian day, or typed parts. The first two routes
 * each reach a day number and a whole second within that day, then convert the day number back to
 * a date. Typed parts become a Julian day first and follow the second route.
 */
#include "Instant.h"

#include <cmath>

#include "AADate.h"
#include "AADynamicalTime.h"
#include "Convert_from_Julian.h"
#include "Convert_to_Julian.h"

namespace {

constexpr long long kSecondsPerDay = 86400;
// 400 Gregorian years hold a whole number of days and repeat the calendar.
constexpr long long kCycleDays = 146097;
constexpr int kCycleYears = 400;
// Convert_to_Julian and Convert_*_from_Julian hold from 1 March -4800 on; dates before it are
// moved on by whole cycles.
constexpr int kFirstConvertedYear = -4799;

// Rounds toward minus infinity, where / rounds toward zero: -1 second over 86400 gives day -1,
// which leaves second 86399 instead of a negative one.
long long FloorDivide(long long a, long long b)
{
    const long long q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

long long DayNumberOf(const CalendarDate& date)
{
    if (date.year >= kFirstConvertedYear)
        return Convert_to_Julian(date.year, date.month, date.day);
    // Enough cycles to reach a convertible year: -4800 needs 1 and becomes -4400, and the cycle's
    // days are subtracted again afterwards.
    const long long cycles = (static_cast<long long>(kFirstConvertedYear) - date.year) / kCycleYears + 1;
    return Convert_to_Julian(static_cast<int>(date.year + cycles * kCycleYears), date.month, date.day) -
           cycles * kCycleDays;
}

CalendarDate DateOfDayNumber(long long dayNumber)
{
    // -32044 is the number of 1 March -4800.
    const long long cycles = dayNumber < -32044 ? (-32044 - dayNumber) / kCycleDays + 1 : 0;
    // Day -32045 moves on one cycle to 114052; only the year needs correcting afterwards, since
    // month and day repeat with the cycle.
    const double shifted = static_cast<double>(dayNumber + cycles * kCycleDays);
    return {Convert_Year_from_Julian(shifted) - static_cast<int>(cycles * kCycleYears),
            Convert_Month_from_Julian(shifted), static_cast<int>(Convert_Day_from_Julian(shifted))};
}

}  // namespace

Instant InstantAt(const CalendarDate& date, const ClockTime& time)
{
    const long long dayNumber = DayNumberOf(date);
    const double secondsOfDay = time.hour * 3600.0 + time.minute * 60.0 + time.second;
    Instant instant;
    instant.julianDayUt_ = static_cast<double>(dayNumber) - 0.5 + secondsOfDay / 86400.0;
    instant.julianDayTt_ = CAADynamicalTime::UTC2TT(instant.julianDayUt_);
    const long long seconds = time.hour * 3600LL + time.minute * 60LL + time.second;
    const long long days = FloorDivide(seconds, kSecondsPerDay);
    const long long second = seconds - days * kSecondsPerDay;
    instant.date_ = DateOfDayNumber(dayNumber + days);
    instant.time_ = {static_cast<int>(second / 3600), static_cast<int>(second / 60 % 60), static_cast<int>(second % 60)};
    return instant;
}

Instant InstantOfJulianDay(double julianDayUt)
{
    // Must come before the cast to long long below, which is undefined for NaN or a value out of
    // its range.
    if (!std::isfinite(julianDayUt) || std::fabs(julianDayUt) > 1.8e9)
        julianDayUt = 0.0;
    const double noonShifted = julianDayUt + 0.5;
    long long dayNumber = static_cast<long long>(std::floor(noonShifted));
    long long second = std::llround((noonShifted - static_cast<double>(dayNumber)) * kSecondsPerDay);
    // A fraction of 0.999999 day is 86399.9 s and rounds to 86400, which becomes second 0 of the
    // next day.
    if (second >= kSecondsPerDay) {
        dayNumber += 1;
        second -= kSecondsPerDay;
    }
    Instant instant;
    instant.julianDayUt_ = julianDayUt;
    instant.julianDayTt_ = CAADynamicalTime::UTC2TT(julianDayUt);
    instant.date_ = DateOfDayNumber(dayNumber);
    instant.time_ = {static_cast<int>(second / 3600), static_cast<int>(second / 60 % 60), static_cast<int>(second % 60)};
    return instant;
}

std::optional<Instant> InstantOfTypedParts(int year, int month, double day, double hour, double minute, double second)
{
    for (const double part : {day, hour, minute, second})
        if (!std::isfinite(part) || std::fabs(part) > 1e6)
            return std::nullopt;
    if (year < -1000000 || year > 1000000 || month < 1 || month > 12)
        return std::nullopt;
    CAADate date;
    date.Set(year, month, day, hour, minute, second, true);
    // Parts within the limits above keep the Julian day far inside 1.8e9, so the fallback to day 0
    // is not reached.
    return InstantOfJulianDay(date.Julian());
}
