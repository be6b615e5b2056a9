// Time scales, calendar conversion and date/time output.
#include "APC_Time.h"

#include <cmath>
#include <iomanip>
#include <limits>
#include <ostream>

#include "AADynamicalTime.h"
#include "APC_Const.h"
#include "APC_Math.h"

namespace apc {

namespace {

// Division rounding toward minus infinity (the calendar's leap-day counts for negative years).
long long FloorDiv(long long a, long long b)
{
    const long long q = a / b;
    // Integer division cuts toward zero, so an inexact quotient of operands with unlike signs is
    // one too high: -1 / 4 gives 0 and becomes -1, while -8 / 4 stays -2.
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

}  // namespace

// Counts whole days from year, leap days and month, then adds the time of day as a fraction. For
// 2000 Jan 1 the shifted date is Y = 1999, M = 13, b = 484, and 729635 - 679004 + 484 + 428 + 1
// gives 51544.
double Mjd(int Year, int Month, int Day, int Hour, int Min, double Sec)
{
    // Outside the calendar's range there is no date: NaN, never an overflowed int.
    if (Year < MjdFirstYear || Year > MjdLastYear || Month < 1 || Month > 12 || !std::isfinite(Sec))
        return std::numeric_limits<double>::quiet_NaN();
    // 64-bit arithmetic throughout, so that any int day, hour or minute adds linearly.
    long long Y = Year, M = Month;
    // January and February become months 13 and 14 of the year before, so a leap day falls at the
    // end of the counted year and needs no special case.
    if (M <= 2) {
        M += 12;
        --Y;
    }
    long long b;
    // Year, month and day are packed into one decimal number, so 1582 Oct 4 compares as 15821004.
    if ((10000LL * Y + 100LL * M + Day) <= 15821004LL)
        b = FloorDiv(Y + 4716, 4) - 1181;  // Julian calendar
    else
        b = FloorDiv(Y, 400) - FloorDiv(Y, 100) + FloorDiv(Y, 4);  // Gregorian calendar

    // The floor term steps through the month lengths: 122 for March and 153 for April, 31 days
    // apart.
    const double MjdMidnight = 365.0 * double(Y) - 679004.0 + double(b) +
                               std::floor(30.6001 * double(M + 1)) + double(Day);
    const double FracOfDay = Ddd(Hour, Min, Sec) / 24.0;
    return MjdMidnight + FracOfDay;
}

// Reverses Mjd with a year that starts in March. MJD 51544 gives a = 2451545, b = 15, c = 2453082,
// d = 6715, e = 2452653 and f = 14, hence day 1, month 1, year 2000.
void CalDat(double Mjd, int& Year, int& Month, int& Day, double& Hour)
{
    // Beyond the range of the integer arithmetic (or not a number) there is no date.
    if (!(std::fabs(Mjd) < 1e9)) {
        // A real date has month and day of at least 1, so these zeros can be told apart from a
        // result.
        Year = Month = Day = 0;
        Hour = 0.0;
        return;
    }
    // Every integer part rounded down (not toward zero), so that dates before JD 0 come out right.
    const double a = std::floor(Mjd + 2400001.0);
    double c;
    // Day number 2299160 is 1582 Oct 4, the last Julian date; 2299161 is Oct 15.
    if (a <= 2299160) {
        c = a + 1524;  // Julian calendar
    } else {
        const double b = std::floor((a - 1867216.25) / 36524.25);
        // b counts Gregorian centuries; adding b less its quarter puts back the century leap days
        // that calendar omits, so the steps below serve both calendars.
        c = a + b - std::floor(b / 4) + 1525;
    }
    const double d = std::floor((c - 122.1) / 365.25);
    const double e = std::floor(365.25 * d);
    const double f = std::floor((c - e) / 30.6001);

    Day = int(c - e - std::floor(30.6001 * f));
    Month = int(f - 1 - 12 * std::floor(f / 14));
    // January and February belong to the counted year before, so they lose 4715 and the other
    // months 4716.
    Year = int(d - 4715 - std::floor((7 + Month) / 10.0));
    Hour = 24.0 * (Mjd - std::floor(Mjd));
}

void CalDat(double Mjd, int& Year, int& Month, int& Day, int& Hour, int& Min, double& Sec)
{
    double Hours;
    CalDat(Mjd, Year, Month, Day, Hours);
    DMS(Hours, Hour, Min, Sec);
}

void ETminUT(double T, double& DeltaT, bool& valid)
{
    // The program's one Delta T model, at the instant T (centuries since J2000).
    DeltaT = std::isfinite(T) ? CAADynamicalTime::DeltaT(2451545.0 + 36525.0 * T) : std::nan("");
    // Tested on the result, so a model value that is not finite is reported as invalid too.
    valid = std::isfinite(DeltaT);
    if (!valid)
        DeltaT = 0.0;
}

// Takes the sidereal time at 0h UT of the day and adds the elapsed UT stretched by the sidereal
// rate. For MJD 51544.0 this gives about 23992.27 s, or 6h 39m 52.27s.
double GMST(double Mjd)
{
    const double Secs = 86400.0;
    const double Mjd_0 = std::floor(Mjd);
    const double UT = Secs * (Mjd - Mjd_0);
    const double T_0 = (Mjd_0 - 51544.5) / 36525.0;
    const double T = (Mjd - 51544.5) / 36525.0;

    const double gmst = 24110.54841 + 8640184.812866 * T_0 + 1.0027379093 * UT +
                        (0.093104 - 0.0000062 * T) * T * T;
    // The sum is reduced to one day of seconds first; the factor is 2 pi / 86400.
    return 7.27220521664304e-05 * Modulo(gmst, Secs);
}

std::ostream& operator<<(std::ostream& os, const DateTime& DT)
{
    os << std::right;

    double Mjd = DT.m_Mjd;
    switch (DT.m_Format) {
    case DateOnly: case DateFracDay: break;
    // Rounding the whole MJD before the calendar conversion lets a late hour carry into the next
    // day, month or year. The small addition, 0.0024 h here, keeps the later truncation from
    // falling one unit short and is too small to show in the output.
    case DateHourFrac: Mjd = std::floor(240.0 * Mjd + 0.5) / 240.0 + 0.0001; break;
    case DateHourMin: Mjd = std::floor(1440.0 * Mjd + 0.5) / 1440.0 + 0.00001; break;
    case DateHourMinSec: Mjd = std::floor(86400.0 * Mjd + 0.5) / 86400.0 + 0.000001; break;
    default: return os;
    }

    int Year, Month, Day, H, Min;
    double Hour, S;
    CalDat(Mjd, Year, Month, Day, Hour);

    // The zero fill stays in force for the fields below and is put back to blanks at the end.
    os << std::setfill('0') << std::setw(4) << Year << "/" << std::setw(2) << Month << "/";
    switch (DT.m_Format) {
    case DateOnly:
        os << std::setw(2) << Day;
        break;
    case DateFracDay:
        // The width is the caller's precision plus two day digits and the point: with precision 2,
        // day 5.25 is written 05.25.
        os << std::fixed << std::setw(int(os.precision()) + 3) << Day + Hour / 24.0;
        break;
    case DateHourFrac:
        os << std::setw(2) << Day << " " << std::fixed << std::setprecision(1) << std::setw(4)
           << Hour;
        break;
    case DateHourMin:
        DMS(Hour, H, Min, S);
        os << std::setw(2) << Day << " " << std::setw(2) << H << ":" << std::setw(2) << Min;
        break;
    default:  // DateHourMinSec
        DMS(Hour, H, Min, S);
        os << std::setw(2) << Day << " " << std::setw(2) << H << ":" << std::setw(2) << Min << ":"
           << std::setw(2) << int(S);
        break;
    }
    os << std::setfill(' ');
    return os;
}

std::ostream& operator<<(std::ostream& os, const Time& T)
{
    os << std::right;

    int H, M;
    double S;
    switch (T.m_Format) {
    case DateHourFrac:
        os << std::fixed << std::setprecision(1) << std::setw(4) << T.m_Hour;
        break;
    case DateHourMin: {
        // Same rounding as for a date, but with no day to carry into: 23.9999 hours comes out as
        // 24:00.
        const double v = std::floor(60.0 * T.m_Hour + 0.5) / 60.0 + 0.00001;
        DMS(v, H, M, S);
        os << std::setfill('0') << std::setw(2) << H << ":" << std::setw(2) << M << std::setfill(' ');
        break;
    }
    case DateHourMinSec: {
        const double v = std::floor(3600.0 * T.m_Hour + 0.5) / 3600.0 + 0.0000001;
        DMS(v, H, M, S);
        os << std::setfill('0') << std::setw(2) << H << ":" << std::setw(2) << M << ":"
           << std::setw(2) << int(S) << std::setfill(' ');
        break;
    }
    // The two date formats have no meaning for hours alone and write nothing but the alignment
    // flag.
    default:
        break;
    }
    return os;
}

}  // namespace apc
