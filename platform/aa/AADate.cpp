// Date <-> Julian day after the standard textbook method (chapter 7), with floor() for every
// integer part so that negative years work too. The calendar is chosen by the caller's flag,
// never switched automatically at 1582.
#include "AADate.h"

#include <cmath>

namespace {

struct CalendarDay
{
    long year;
    long month;
    long day;
};

// Calendar date of the whole day number Z (the day that starts at JD Z - 0.5).
CalendarDay CalendarDayOf(double Z, bool bGregorianCalendar)
{
    double A = Z;
    if (bGregorianCalendar) {
        const double alpha = std::floor((Z - 1867216.25) / 36524.25);
        A = Z + 1 + alpha - std::floor(alpha / 4);
    }
    const double B = A + 1524;
    const double C = std::floor((B - 122.1) / 365.25);
    const double D = std::floor(365.25 * C);
    const double E = std::floor((B - D) / 30.6001);

    CalendarDay result;
    result.day = static_cast<long>(B - D - std::floor(30.6001 * E));
    result.month = static_cast<long>(E < 14 ? E - 1 : E - 13);
    result.year = static_cast<long>(result.month > 2 ? C - 4716 : C - 4715);
    return result;
}

// Seconds since 0 h are snapped to a 0.1 ms grid: a Julian day near 2.4e6 resolves only about
// 40 microseconds, so an instant meant as 12:00:00 would otherwise come back as 11:59:59.99998
// and callers that truncate the minute would show 11:59.
const double kSecondGrid = 1e4;

// Beyond this the year no longer fits a 32-bit long.
const double kLargestJulian = 5e11;

} // namespace

CAADate::CAADate() : m_Julian(0), m_bGregorianCalendar(true) {}

CAADate::CAADate(long year, long month, double day, bool bGregorianCalendar)
{
    Set(year, month, day, 0, 0, 0, bGregorianCalendar);
}

CAADate::CAADate(long year, long month, double day, double hour, double minute, double second,
                 bool bGregorianCalendar)
{
    Set(year, month, day, hour, minute, second, bGregorianCalendar);
}

CAADate::CAADate(double JD, bool bGregorianCalendar)
{
    Set(JD, bGregorianCalendar);
}

void CAADate::Set(long year, long month, double day, double hour, double minute, double second,
                  bool bGregorianCalendar)
{
    const double dayWithTime = day + hour / 24 + minute / 1440 + second / 86400;
    m_Julian = DateToJD(year, month, dayWithTime, bGregorianCalendar);
    m_bGregorianCalendar = bGregorianCalendar;
}

void CAADate::Set(double JD, bool bGregorianCalendar)
{
    m_Julian = JD;
    m_bGregorianCalendar = bGregorianCalendar;
}

double CAADate::DateToJD(long year, long month, double day, bool bGregorianCalendar)
{
    double Y = static_cast<double>(year);
    double M = static_cast<double>(month);
    if (M <= 2) {
        Y -= 1;
        M += 12;
    }
    double B = 0;
    if (bGregorianCalendar) {
        const double A = std::floor(Y / 100);
        B = 2 - A + std::floor(A / 4);
    }
    return std::floor(365.25 * (Y + 4716)) + std::floor(30.6001 * (M + 1)) + day + B - 1524.5;
}

void CAADate::Get(long& year, long& month, long& day, long& hour, long& minute,
                  double& second) const
{
    if (!std::isfinite(m_Julian) || std::fabs(m_Julian) > kLargestJulian) {
        // No calendar date: the fields are cleared and the second carries the NaN.
        year = month = day = hour = minute = 0;
        second = std::nan("");
        return;
    }
    double Z = std::floor(m_Julian + 0.5);
    double secondsOfDay = (m_Julian + 0.5 - Z) * 86400;
    secondsOfDay = std::round(secondsOfDay * kSecondGrid) / kSecondGrid;
    if (secondsOfDay >= 86400) {
        secondsOfDay -= 86400;
        Z += 1;
    }
    const CalendarDay date = CalendarDayOf(Z, m_bGregorianCalendar);
    year = date.year;
    month = date.month;
    day = date.day;
    hour = static_cast<long>(std::floor(secondsOfDay / 3600));
    secondsOfDay -= hour * 3600.0;
    minute = static_cast<long>(std::floor(secondsOfDay / 60));
    second = secondsOfDay - minute * 60.0;
}

long CAADate::DayOfWeek() const
{
    if (!std::isfinite(m_Julian) || std::fabs(m_Julian) > kLargestJulian)
        return 0;
    const double n = std::floor(m_Julian + 1.5);
    return static_cast<long>(n - 7 * std::floor(n / 7));
}

long CAADate::DayOfYear() const
{
    if (!std::isfinite(m_Julian) || std::fabs(m_Julian) > kLargestJulian)
        return 0;
    const CalendarDay date = CalendarDayOf(std::floor(m_Julian + 0.5), m_bGregorianCalendar);
    const long K = IsLeap(date.year, m_bGregorianCalendar) ? 1 : 2;
    return (275 * date.month) / 9 - K * ((date.month + 9) / 12) + date.day - 30;
}

bool CAADate::IsLeap(long year, bool bGregorianCalendar)
{
    // Modulo that stays non-negative for negative (astronomical) years.
    auto divisible = [year](long n) { return ((year % n) + n) % n == 0; };
    if (!bGregorianCalendar)
        return divisible(4);
    return divisible(4) && (!divisible(100) || divisible(400));
}
