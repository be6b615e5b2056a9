// Modified Julian Dates, calendar dates, ET - UT, sidereal time and date/time output values.
// Source: Montenbruck and Pfleger, Astronomy on the Personal Computer, 4th ed. (Springer, 2000)
// (Mjd, CalDat, GMST); ET - UT from the program's Delta T model (Meeus, Astronomical
// Algorithms, 2nd ed., ch. 10, with the polynomials of Espenak and Meeus).
#pragma once

#include <iosfwd>

namespace apc {

// Years Mjd accepts; a month from 1 to 12 is needed as well.
const int MjdFirstYear = -1000000;
const int MjdLastYear = 1000000;

// MJD of a calendar date and time (Julian calendar up to 1582 Oct 4, Gregorian from Oct 15).
// Day, hour and minute may lie beyond their usual ranges and count linearly. A year outside
// MjdFirstYear..MjdLastYear, a month outside 1..12 or a second that is not finite gives NaN.
double Mjd(int Year, int Month, int Day, int Hour = 0, int Min = 0, double Sec = 0.0);
void CalDat(double Mjd, int& Year, int& Month, int& Day, double& Hour);
void CalDat(double Mjd, int& Year, int& Month, int& Day, int& Hour, int& Min, double& Sec);
// ET - UT in seconds for T (centuries since J2000): the program's Delta T model
// (CAADynamicalTime::DeltaT); valid false (and 0) for a T that is not a number.
void ETminUT(double T, double& DeltaT, bool& valid);
// Greenwich mean sidereal time (radians, [0, 2 pi)) of an MJD in UT.
double GMST(double Mjd);

enum TimeFormat : int { DateOnly = 0, DateFracDay = 1, DateHourFrac = 2, DateHourMin = 3, DateHourMinSec = 4 };

// An MJD with the format its stream output writes it in.
class DateTime {
public:
    DateTime() : m_Mjd(0.0), m_Format(DateOnly) {}
    DateTime(double Mjd, TimeFormat format = DateOnly) : m_Mjd(Mjd), m_Format(format) {}
    void Set(TimeFormat format) { m_Format = format; }

    friend std::ostream& operator<<(std::ostream& os, const DateTime& DT);

private:
    double m_Mjd;
    TimeFormat m_Format;
};

// Hours of the day with the format its stream output writes them in.
class Time {
public:
    Time() : m_Hour(0.0), m_Format(DateHourMinSec) {}
    Time(double Hour, TimeFormat format = DateHourMinSec) : m_Hour(Hour), m_Format(format) {}
    void Set(TimeFormat format) { m_Format = format; }

    friend std::ostream& operator<<(std::ostream& os, const Time& T);

private:
    double m_Hour;
    TimeFormat m_Format;
};

// Both leave right alignment set; DateFracDay and DateHourFrac leave fixed set, DateHourFrac
// precision 1 (callers write further numbers into the same stream relying on that).
std::ostream& operator<<(std::ostream& os, const DateTime& DT);
std::ostream& operator<<(std::ostream& os, const Time& T);

}  // namespace apc
