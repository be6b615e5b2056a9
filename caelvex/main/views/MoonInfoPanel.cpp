/*
 * Builds the panel as one flat list of placed texts, where a text's position, not its order,
 * decides where it shows. MoonPanelTexts takes the date's 0 h UT as a Julian day and hands the
 * list to the season, eclipse and phase steps, which add rows only when an event falls on the
 * date. Event instants arrive in dynamical time and are turned into UT before their dates are
 * compared. The eclipse searches filter on a rough time first and refine only a candidate near the
 * date.
 */
#include "MoonInfoPanel.h"

#include <cmath>
#include <cstdio>

#include "AADate.h"
#include "AADynamicalTime.h"
#include "AAEclipses.h"
#include "AAEquinoxesAndSolstices.h"
#include "Instant.h"
#include "AAMoon.h"
#include "AAMoonPhases.h"
#include "DateRules.h"
#include "EventClock.h"
#include "GetLunarRaDecByJulian.h"
#include "MoonIllumination.h"
#include "FormatNumber.h"

namespace {

// Fixed notation would give 1e30 over thirty digits, and NaN or infinity has no such form, so
// these are written with %g.
std::string Fixed(double value, int digits)
{
    // A value no panel can hold in its fixed form is written short.
    if (!std::isfinite(value) || std::fabs(value) >= 1e30) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%g", value);
        return buffer;
    }
    return FixedText(value, digits);
}

// The calendar date an instant falls on.
CalendarDate CalendarOf(double jd, bool gregorian)
{
    long year = 0, month = 0, day = 0, hour = 0, minute = 0;
    double second = 0;
    CAADate(jd, gregorian).Get(year, month, day, hour, minute, second);
    return {static_cast<int>(year), static_cast<int>(month), static_cast<int>(day)};
}

// Compares the date after rounding to the minute, so it is the one that belongs to the clock time
// shown.
bool SameDate(const MinuteOfDay& t, const CalendarDate& date)
{
    return t.year == date.year && t.month == date.month && t.day == date.day;
}

// The four instants of the year lie about three months apart, so at most one falls on the date and
// they can share y = 40.
void SeasonEvent(std::vector<PlacedText>& out, const CalendarDate& date)
{
    typedef double (*SeasonInstant)(long, bool);
    const SeasonInstant instants[4] = {CAAEquinoxesAndSolstices::NorthwardEquinox,
                                 CAAEquinoxesAndSolstices::SouthwardEquinox,
                                 CAAEquinoxesAndSolstices::NorthernSolstice,
                                 CAAEquinoxesAndSolstices::SouthernSolstice};
    const char* const texts[4] = {"Earth at Spring Equinox", "Earth at Fall Equinox",
                                  "Earth at Summer Solstice", "Earth at Winter Solstice"};
    for (int i = 0; i < 4; ++i) {
        // Dynamical time runs about a minute ahead of UT in the present era, enough to move an
        // event near midnight to the next day.
        const double ut = CAADynamicalTime::TT2UTC(instants[i](date.year, false));
        if (CalendarOf(ut, true) == date)
            out.push_back({10, 40, texts[i]});
    }
}

void SolarEclipse(std::vector<PlacedText>& out, double JD0, const CalendarDate& date)
{
    // The division cuts to a lunation number: for 8 April 2024, 8859 / 29.530588 = 299.99 gives
    // 299, and the eclipse is met at k = 300. The other reference lies 354 days later, about
    // twelve lunations, so earlier dates start about a year back and the thirteen steps reach up
    // to them.
    const double reference = date.year > 1999 ? 2451549.5 : 2451903.5;
    long long k0 = static_cast<long long>((JD0 - reference) / 29.530588);
    if (k0 == 0)
        k0 = 1;
    for (long long k = k0; k <= k0 + 12; ++k) {
        const CAASolarEclipseDetails details = CAAEclipses::CalculateSolar(static_cast<double>(k));
        if (details.Flags == 0)
            continue;
        // Only an eclipse near the panel's date is refined from the full positions (in dynamical
        // time; the panel shows UT).
        if (std::fabs(details.TimeOfMaximumEclipse - (JD0 + 0.5)) > 2)
            continue;
        const double jd = CAADynamicalTime::TT2UTC(CAAEclipses::SolarGreatestEclipse(details));
        const MinuteOfDay t = NearestMinute(jd, jd >= kGregorianCalendarStart);
        if (!SameDate(t, date))
            continue;
        // Type and centrality come from separate flag bits. A later match overwrites the type
        // found before, so the later tests take precedence.
        std::string type, centrality;
        if (details.Flags & CAASolarEclipseDetails::TOTAL_ECLIPSE)
            type = "Total";
        if (details.Flags & CAASolarEclipseDetails::ANNULAR_ECLIPSE)
            type = "Annular";
        if (details.Flags & CAASolarEclipseDetails::ANNULAR_TOTAL_ECLIPSE)
            type = "Annular-Total";
        if (details.Flags & CAASolarEclipseDetails::PARTIAL_ECLIPSE)
            type = "Partial";
        if (details.Flags & CAASolarEclipseDetails::CENTRAL_ECLIPSE)
            centrality = "Central";
        if (details.Flags & CAASolarEclipseDetails::NON_CENTRAL_ECLIPSE)
            centrality = "Non-Central";
        if (!type.empty())
            out.push_back({10, 180, "Solar Eclipse: "});
        out.push_back({97, 180, TwoDigits(t.hour)});
        out.push_back({110, 180, " : "});
        out.push_back({120, 180, TwoDigits(t.minute)});
        out.push_back({140, 180, ","});
        out.push_back({150, 180, type});
        // About 5 pixels a letter: "Total" puts the centrality at 165 + 25 = 190, "Annular-Total"
        // at 230.
        out.push_back({165 + 5 * static_cast<int>(type.size()), 180, centrality});
    }
}

// "hh : mm" of an instant on the panel's row, the day marked when it is not the panel's date.
void TimeRow(std::vector<PlacedText>& out, int y, const char* label, double jd, double dayStart)
{
    const std::string clock = DayClockText(jd, dayStart);
    out.push_back({10, y, label});
    out.push_back({60, y, clock.substr(0, 2)});
    out.push_back({75, y, " : "});
    out.push_back({87, y, clock.substr(3, 2)});
    if (clock.size() > 5)
        out.push_back({105, y, clock.substr(5)});
}

// The heading shares y = 180 with the solar eclipse row; a new and a full moon are about two weeks
// apart, so one date cannot have both.
void TotalLunarEclipse(std::vector<PlacedText>& out, double JD0, const CalendarDate& date)
{
    const double reference = date.year > 1996 ? 2450708.283495 : 2450737.656944;
    const double offset = date.year > 1996 ? 28.5 : 29.5;
    // Full moons have k ending in .5, so the offset must leave a half. For 14 March 2025, 10040.2
    // / 29.530588 = 339.99 becomes 339, less 28.5 gives 310.5, and the eclipse is met at k =
    // 311.5.
    const double k0 = static_cast<double>(static_cast<long long>((JD0 - reference) / 29.530588)) -
                      offset;
    for (double k = k0; k <= k0 + 12; k += 1) {
        const CAALunarEclipseDetails details = CAAEclipses::CalculateLunar(k);
        // Only a total eclipse near the panel's date is refined from the full positions (in
        // dynamical time; the panel shows UT).
        if (details.UmbralMagnitude < 1 || std::fabs(details.TimeOfMaximumEclipse - (JD0 + 0.5)) > 2)
            continue;
        const CAALunarEclipseInstants instants = CAAEclipses::LunarInstants(details);
        const MinuteOfDay t = NearestMinute(CAADynamicalTime::TT2UTC(instants.Middle));
        if (!SameDate(t, date))
            continue;
        out.push_back({10, 180, "Total Lunar Eclipse: "});
        // The three rows are measured from the day of the middle, which has just matched the
        // panel's date, so a beginning before midnight gets its day mark.
        TimeRow(out, 200, "Begin : ", CAADynamicalTime::TT2UTC(instants.TotalBegin), t.dayStart);
        TimeRow(out, 220, "Middle : ", CAADynamicalTime::TT2UTC(instants.Middle), t.dayStart);
        TimeRow(out, 240, "End : ", CAADynamicalTime::TT2UTC(instants.TotalEnd), t.dayStart);
    }
}

}  // namespace

// The narrow cases come before the wide ranges that contain them: waxing at 89 is "First Quarter",
// at 88 "Waxing Crescent". New and full moon ignore the direction. An angle that is not a number
// fails each test and gives an empty name.
std::string MoonPhaseName(double A, bool waxing, bool waning)
{
    if (A < 1.5)
        return "New Moon";
    if (A > 178.5)
        return "Full Moon";
    if (88.5 < A && A < 91.5 && waxing)
        return "First Quarter";
    if (88.5 < A && A < 91.5 && waning)
        return "Last Quarter";
    if (waxing && 0 < A && A < 90)
        return "Waxing Crescent";
    if (waxing && 90 < A && A < 180)
        return "Waxing Gibbous";
    if (waning && 0 < A && A < 90)
        return "Waning Crescent";
    if (waning && 90 < A && A < 180)
        return "Waning Gibbous";
    return "";
}

std::string MoonPanelRightAscensionText(double hours)
{
    const std::string text = Fixed(hours, kMoonPanelAngleDecimals);
    // 23.99996 h rounds to 24.0000, which is 0 h.
    return text == Fixed(24.0, kMoonPanelAngleDecimals) ? Fixed(0.0, kMoonPanelAngleDecimals) : text;
}

int PanelValueWidth(const std::string& text)
{
    if (text.size() == 5)
        return 30;
    if (text.size() == 4)
        return 23;
    return 16;
}

std::string TwoDigits(long value)
{
    std::string text = std::to_string(value);
    if (text.size() == 1)
        text = "0" + text;
    return text.substr(0, 2);
}

std::string PhaseInstantText(const CalendarDate& date)
{
    const int Y = date.year;
    static const char* const labels[4] = {"New Moon", "First Quarter", "Full Moon", "Last Quarter"};
    // Days of the year before the date's month, so that the search starts ahead of that month.
    // July 2026 gives 181, f = 2026.4956 and k0 = 327.
    const int dayOfYear = static_cast<int>(CAADate(Y, date.month, 1, true).DayOfYear()) - 1;
    const double f = Y + dayOfYear / 365.25;
    long long k0 = static_cast<long long>((f - 2000) * 12.3685);
    // The conversion cuts towards zero, which before 2000 means forwards in time; one step back
    // makes up for it: December 1999 gives -1.06, then -1, then -2.
    if (k0 < 0)
        k0 -= 1;
    std::string text;
    // Quarter steps over 22 lunations. k0 is whole, a new moon, so j % 4 picks the label; a
    // fraction in k0 would name the wrong phase.
    for (int j = 0; j <= 88; ++j) {
        const double k = static_cast<double>(k0) + 0.25 * j;
        // The phase instant is dynamical time; the panel shows UT.
        const MinuteOfDay t = NearestMinute(CAADynamicalTime::TT2UTC(CAAMoonPhases::TruePhase(k)));
        if (SameDate(t, date))
            text = std::string(labels[j % 4]) + " at " + TwoDigits(t.hour) + ":" + TwoDigits(t.minute);
    }
    return text;
}

std::vector<PlacedText> MoonPanelTexts(const CalendarDate& date)
{
    std::vector<PlacedText> out;
    const double JD0 = CAADate::DateToJD(date.year, date.month, date.day, true);
    const double TT0 = CAADynamicalTime::UTC2TT(JD0);

    SeasonEvent(out, date);

    double ra = 0, dec = 0;
    GetLunarRaDecByJulian(JD0, ra, dec);
    out.push_back({10, 60, "Moon RA = "});
    out.push_back({90, 60, MoonPanelRightAscensionText(ra)});
    out.push_back({142, 60, " hr"});
    out.push_back({10, 80, "Moon Dec = "});
    out.push_back({90, 80, Fixed(dec, kMoonPanelAngleDecimals)});
    out.push_back({142, 80, " °"});
    out.push_back({10, 100, "Moon Distance = "});
    out.push_back({120, 100, Fixed(CAAMoon::RadiusVector(TT0), kMoonPanelDistanceDecimals)});
    out.push_back({185, 100, "km"});

    const MoonIllumination illumination = MoonIlluminationAt(JD0);
    const double f = illumination.fraction;
    // The Moon's phase angle is 180 at new moon and 0 at full; the panel counts the other way.
    const double A = 180 - illumination.phaseAngle;
    const std::string angle = Fixed(A, 1);
    // The degree sign and the phase name move with the value: "100.0" gives w = 30, so they start
    // at 130 and 150.
    const int w = PanelValueWidth(angle);
    out.push_back({10, 120, "Phase Angle = "});
    out.push_back({100, 120, angle});
    out.push_back({100 + w, 120, " °"});
    const bool waxing = MoonWaxingAt(JD0);
    const std::string name = MoonPhaseName(A, waxing, !waxing);
    if (!name.empty())
        out.push_back({120 + w, 120, name});
    const std::string percent = Fixed(100 * f, 1);
    out.push_back({10, 140, "Illumination = "});
    out.push_back({100, 140, percent});
    out.push_back({100 + PanelValueWidth(percent), 140, " %"});

    SolarEclipse(out, JD0, date);
    TotalLunarEclipse(out, JD0, date);

    const std::string instant = PhaseInstantText(date);
    if (!instant.empty())
        out.push_back({10, 160, instant});
    return out;
}
