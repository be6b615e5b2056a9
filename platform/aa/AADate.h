// Calendar dates and Julian days (proleptic Gregorian or Julian calendar, chosen by a flag).
// Source: Meeus, Astronomical Algorithms, 2nd ed., ch. 7.
// Failure: a Julian day that is not finite, or too large for a date, gives no calendar date: Get
// clears the fields and returns a NaN second.
#pragma once

class CAADate
{
public:
    // A default date is JD 0 in the Gregorian calendar.
    CAADate();
    // Day may carry a fraction (the time of day); day 0, days past the month's end, month 0
    // (December of the year before) and month 13 roll over linearly.
    CAADate(long year, long month, double day, bool bGregorianCalendar);
    CAADate(long year, long month, double day, double hour, double minute, double second,
            bool bGregorianCalendar);
    CAADate(double JD, bool bGregorianCalendar);

    void Set(long year, long month, double day, double hour, double minute, double second,
             bool bGregorianCalendar);
    void Set(double JD, bool bGregorianCalendar);

    // Calendar date and clock time of the instant; the day runs from 0 h to 24 h.
    void Get(long& year, long& month, long& day, long& hour, long& minute, double& second) const;

    double Julian() const { return m_Julian; }
    operator double() const { return m_Julian; }
    bool InGregorianCalendar() const { return m_bGregorianCalendar; }

    // 0 = Sunday ... 6 = Saturday.
    long DayOfWeek() const;
    // 1 on January 1st.
    long DayOfYear() const;

    static double DateToJD(long year, long month, double day, bool bGregorianCalendar);
    static bool IsLeap(long year, bool bGregorianCalendar);

private:
    double m_Julian;
    bool m_bGregorianCalendar;
};
