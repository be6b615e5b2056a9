#include "EventClock.h"
#include "MoonTables.h"

#include <climits>
#include <cmath>
#include <optional>
#include <utility>

#include "AADate.h"
#include "AADynamicalTime.h"
#include "AAEclipses.h"
#include "AAMoon.h"
#include "AAMoonPhases.h"
#include "Convert_from_Julian.h"
#include "EclipseSpan.h"
#include "DateRules.h"
#include "EclipticAngleText.h"
#include "GetLunarRaDecByJulian.h"
#include "Instant.h"
#include "LocalDateEvents.h"
#include "RiseSetRows.h"
#include "MathConstants.h"
#include "MoonText.h"
#include "MoonIllumination.h"
#include "Sexagesimal.h"
#include "TableLayout.h"

namespace {

// The calendar date of an instant.
CalendarDate DateOfDay(double jd)
{
    return {Convert_Year_from_Julian(jd + 0.5), Convert_Month_from_Julian(jd + 0.5),
            static_cast<int>(Convert_Day_from_Julian(jd + 0.5))};
}

// The date as a table row writes it: year, then "/mm/dd".
std::string DateText(const CalendarDate& date)
{
    std::string text = MoonInt(date.year);
    text += '/';
    text += MoonTwoDigits(date.month);
    text += '/';
    text += MoonTwoDigits(date.day);
    return text;
}

double StartOfDay(const CalendarDate& date)
{
    return CAADate(date.year, date.month, date.day, true).Julian();
}

void AddRow(std::vector<std::string>& lines, std::string row)
{
    lines.push_back(std::move(row));
    lines.emplace_back();
}

} // namespace

// ---- Rising, transit and setting ----------------------------------------------------------------

std::vector<std::string> MoonRiseTransitSetLines(const CalendarDate& start, int days, const ObserverPlace& observer)
{
    std::vector<std::string> lines = {
        "Moon Rise, Transit, Set Times   (" + ClockScaleText(observer.timeZoneHours) + ")",
        "",
        TableLine({"Date (yyyy/mm/dd)", "Moon Rise", "Transit", "Moon Set"}),
        std::string(90, '='),
    };
    if (!IsTableDate(start))
        return {};
    days = CutTableCount(days, kTableMaxDays);
    // The standard altitude of the Moon's rising and setting: its upper limb on the horizon, 0.7275
    // times its horizontal parallax less 34' (the textbook's chapter 15), at the instant.
    const PlaceAtInstant moonAt = [](double jdUT) {
        BodyPlace place{0, 0, 0};
        GetLunarRaDecByJulian(jdUT, place.raHours, place.decDegrees);
        const double parallax =
            CAAMoon::RadiusVectorToHorizontalParallax(CAAMoon::RadiusVector(CAADynamicalTime::UTC2TT(jdUT)));
        place.standardAltitude = 0.7275 * parallax - 0.5667;
        return place;
    };
    // A date without a moonrise or moonset says whether the Moon stays up or down.
    const int listed = DaysWithinTableYears(start, days);
    for (const LocalDateRow& row :
         EventsByLocalDate(start, listed, observer.timeZoneHours, observer, moonAt, kMoonPlaceStep))
        AddRiseTransitSetDate(lines, "    " + DateText(row.date), row, AllDayCells(row, "Moon"));
    if (listed < days)
        lines.push_back(kTablesEndLine);
    return lines;
}

// ---- Ephemeris -------------------------------------------------------------------------------------

// The ephemeris shows whole seconds elapsed (cut, not rounded), as it always has.
std::string MoonEphemerisRaText(double hours)
{
    static const SexagesimalLayout kLayout = {
        {3, 0, SexagesimalRounding::TowardZero, true}, "", "", "", 2, " h  ", 2, " m  ", 2, " s "};
    return SexagesimalText(hours, kLayout);
}

std::string MoonEphemerisDecText(double degrees)
{
    static const SexagesimalLayout kLayout = {
        {3, 0, SexagesimalRounding::TowardZero, false}, "+ ", "+ ", "- ", 2, " °  ", 2, " '  ", 2, " ''  "};
    return SexagesimalText(degrees, kLayout);
}

std::vector<std::string> MoonEphemerisLines(const CalendarDate& start, int days)
{
    std::vector<std::string> lines = {
        "Moon Ephemeris   (Apparent geocentric coordinates for 0 hours UT, true equator and equinox of date)",
        TableLine({"", "Equatorial Coordinates", "", "Ecliptic Coordinates"}),
        TableLine({"Date (yyyy/mm/dd)", "RA", "Dec", "Longitude", "Latitude"}),
        std::string(100, '='),
    };
    if (!IsTableDate(start))
        return {};
    days = CutTableCount(days, kTableMaxDays);
    const int listed = DaysWithinTableYears(start, days);
    const double jd0 = StartOfDay(start);
    for (int i = 1; i <= listed; ++i) {
        // Every column for the row's 0 h UT, the theory evaluated in dynamical time.
        const double jd = jd0 + i - 1;
        const double tt = CAADynamicalTime::UTC2TT(jd);
        const double lambda = CAAMoon::EclipticLongitude(tt);
        const double beta = CAAMoon::EclipticLatitude(tt);
        double ra = 0, dec = 0;
        GetLunarRaDecByJulian(jd, ra, dec);
        AddRow(lines, TableLine({"  " + DateText(DateOfDay(jd)), MoonEphemerisRaText(ra), MoonEphemerisDecText(dec),
                                 EclipticLongitudeText(lambda), EclipticLatitudeText(beta)}));
    }
    if (listed < days)
        lines.push_back(kTablesEndLine);
    return lines;
}

// ---- Daily phase angles -----------------------------------------------------------------------------

const char* MoonDailyPhaseName(double D, bool waxing, bool waning)
{
    if (D < 1)
        return "New Moon";
    if (D > 89 && D < 91 && waxing)
        return "First Quarter";
    if (D > 179)
        return "Full Moon";
    if (D > 89 && D < 91 && waning)
        return "Last Quarter";
    if (waxing && D > 0 && D < 90)
        return "Waxing Crescent";
    if (waxing && D > 90 && D < 180)
        return "Waxing Gibbous";
    if (waning && D > 0 && D < 90)
        return "Waning Crescent";
    if (waning && D > 90 && D < 180)
        return "Waning Gibbous";
    return "";
}

std::string MoonIlluminationText(double fraction)
{
    const std::string text = MoonFixed(100 * fraction, 1);
    return text.size() <= 3 ? "0" + text : text;
}

std::vector<std::string> MoonDailyPhaseLines(const CalendarDate& start, int days)
{
    std::vector<std::string> lines = {
        "Daily Moon Phase Angle   (0 hours UT) ",
        "",
        TableLine({"Date (yyyy/mm/dd)", "Phase Angle", "Illumination"}),
        std::string(90, '='),
    };
    if (!IsTableDate(start))
        return {};
    days = CutTableCount(days, kTableMaxDays);
    const int listed = DaysWithinTableYears(start, days);
    const double jd0 = StartOfDay(start);
    for (int n = 1; n <= listed; ++n) {
        const double jd = jd0 + n - 1;
        const MoonIllumination now = MoonIlluminationAt(jd);
        const double D = 180 - now.phaseAngle;
        const bool waxing = MoonWaxingAt(jd);
        const bool waning = !waxing;
        AddRow(lines, TableLine({"    " + DateText(DateOfDay(jd)),
                                 MoonFixed(D, 1) + "°" + "  " + MoonDailyPhaseName(D, waxing, waning),
                                 MoonIlluminationText(now.fraction) + "%"}));
    }
    if (listed < days)
        lines.push_back(kTablesEndLine);
    return lines;
}

// ---- Quarterly phases ----------------------------------------------------------------------------------

double MoonPhaseInstant(double k, double pi)
{
    return CAAMoonPhases::TruePhase(k, pi);
}

int FirstLunationOfMonth(int year, int month)
{
    // Outside the program's dates the count would not fit an int.
    if (!IsTableDate({year, month, 1}))
        return 0;
    // Day of the year of the month's first day, counted from 0, from the Julian day.
    const int dayOfYear = static_cast<int>(CAADate(year, month, 1, true).DayOfYear()) - 1;
    const double decimalYear = year + dayOfYear / 365.25;
    int k0 = static_cast<int>((decimalYear - 2000) * 12.3685);
    if (k0 < 0)
        k0 -= 1;
    return k0;
}

std::vector<std::string> MoonQuarterlyPhaseLines(int year, int month)
{
    static const char* const kPhaseTexts[4][2] = {
        {"New Moon", "0°"}, {"First Quarter", "90°"}, {"Full Moon", "180°"}, {"Last Quarter", "90°"}};
    std::vector<std::string> lines = {
        "Quarterly Phases of the Moon   (UT)",
        "",
        TableLine({"Date-Time (yyyy/mm/dd - hh:mm)", "Moon Phase", "Phase Angle"}),
        std::string(90, '='),
    };
    if (!IsTableDate({year, month, 1}))
        return {};
    const int k0 = FirstLunationOfMonth(year, month);
    for (int n = 1; n <= 89; ++n) {
        const double k = k0 + 0.25 * (n - 1);
        // The phase instant is dynamical time; the table shows UT. Pi to 8 decimals, as the table
        // has always been computed.
        const MinuteOfDay t = NearestMinute(CAADynamicalTime::TT2UTC(MoonPhaseInstant(k, kPiTo8Decimals)));
        if (t.year != year || t.month != month)
            continue;
        const char* const* phase = kPhaseTexts[(n - 1) % 4];
        AddRow(lines, TableLine({" " + MoonInt(static_cast<int>(t.year)) + "/" + MoonTwoDigits(static_cast<int>(t.month)) +
                                     "/" + MoonTwoDigits(static_cast<int>(t.day)) + "  -  " + MoonTwoDigits(t.hour) + ":" +
                                     MoonTwoDigits(t.minute),
                                 phase[0], phase[1]}));
    }
    return lines;
}

// ---- Lunar eclipses -----------------------------------------------------------------------------------

namespace {

// The method's instant of a lunar eclipse lies within 1.1 minutes of the middle from the full
// positions for every eclipse of 1900-2100: a minute of the day 10 minutes or more from midnight
// gives the middle's date.
bool FarFromMidnight(const MinuteOfDay& minute)
{
    const int ofDay = minute.hour * 60 + minute.minute;
    return ofDay >= 10 && ofDay <= 24 * 60 - 10;
}

// The kind a row names: by the umbral magnitude, then the penumbral one.
enum class LunarEclipseKind { None, Penumbral, Partial, Total };

LunarEclipseKind KindOf(const CAALunarEclipseDetails& eclipse)
{
    if (eclipse.UmbralMagnitude >= 1)
        return LunarEclipseKind::Total;
    if (eclipse.UmbralMagnitude > 0)
        return LunarEclipseKind::Partial;
    return eclipse.PenumbralMagnitude > 0 ? LunarEclipseKind::Penumbral : LunarEclipseKind::None;
}

const char* KindText(LunarEclipseKind kind)
{
    switch (kind) {
    case LunarEclipseKind::Total:
        return "Total";
    case LunarEclipseKind::Partial:
        return "Partial";
    case LunarEclipseKind::Penumbral:
        return "Penumbral";
    default:
        return "";
    }
}

// What a row shows of an eclipse's instants: the middle's minute (its date) and the clocks of the
// middle and the umbral contacts on that date ("" for a phase the eclipse does not have).
struct EclipseClocks {
    MinuteOfDay date;
    std::string umbraFirst, totalBegin, middle, totalEnd, umbraLast;
};

// The clocks of the instants, each given by interval() as the UT of the two ends of the interval it
// is known within, when each is the same at both ends; nothing otherwise.
template <typename Interval>
std::optional<EclipseClocks> ClocksOf(const CAALunarEclipseInstants& instants, const Interval& interval)
{
    const UtInterval middle = interval(instants.Middle);
    if (NearestMinuteCount(middle.early) != NearestMinuteCount(middle.late))
        return std::nullopt;
    EclipseClocks clocks;
    clocks.date = NearestMinute(middle.early);
    const auto clock = [&](double jde, std::string& text) {
        if (jde == 0)
            return true;
        const UtInterval ut = interval(jde);
        if (MinutesFrom(ut.early, clocks.date.dayStart) != MinutesFrom(ut.late, clocks.date.dayStart))
            return false;
        text = DayClockText(ut.early, clocks.date.dayStart);
        return true;
    };
    if (clock(instants.UmbraFirst, clocks.umbraFirst) && clock(instants.TotalBegin, clocks.totalBegin) &&
        clock(instants.Middle, clocks.middle) && clock(instants.TotalEnd, clocks.totalEnd) &&
        clock(instants.UmbraLast, clocks.umbraLast))
        return clocks;
    return std::nullopt;
}

// The clocks from the full positions (UT; the instants are dynamical time) of the eclipse of
// lunation k whose details CalculateLunarEstimate gave (the full route's kind): from their estimates when each estimate's
// whole interval rounds to one minute, otherwise from the full route itself.
EclipseClocks ClocksOf(const CAALunarEclipseDetails& eclipse, double k)
{
    const double bound = CAAEclipses::EstimateBound;
    if (const std::optional<CAALunarEclipseInstants> estimate = CAAEclipses::LunarInstantsEstimate(eclipse)) {
        // Every instant lies within a quarter day of the middle.
        const double middle = estimate->Middle;
        if (const std::optional<UtOffset> offset = UtOffsetOver(middle - 0.25, middle + 0.25)) {
            const auto interval = [&](double jde) { return UtIntervalOf(jde, bound, *offset); };
            if (const std::optional<EclipseClocks> clocks = ClocksOf(*estimate, interval))
                return *clocks;
        }
    }
    const auto exactly = [](double jde) {
        const double ut = CAADynamicalTime::TT2UTC(jde);
        return UtInterval{ut, ut};
    };
    return *ClocksOf(CAAEclipses::LunarInstants(eclipse.Refined ? CAAEclipses::CalculateLunar(k) : eclipse), exactly);
}

} // namespace

std::vector<std::string> LunarEclipseLines(int year, int month, int years)
{
    std::vector<std::string> lines = {
        "Lunar Eclipse Table   (UT) ",
        "",
        TableLine({"Date (yyyy/mm/dd)", "Description", "First Contact Umbra", "Begin Total Phase", "Middle of Totality",
                   "End Total Phase", "Last Contact Umbra"}),
        std::string(116, '='),
    };
    if (!IsTableDate({year, month, 1}))
        return {};
    years = CutTableCount(years, kTableMaxYears);
    const EclipseSpan span = EclipseSpanOf(year, month, years);
    long lastYear = 0, lastMonth = 0, lastDay = 0;
    for (long n = span.firstLunation; n <= span.lastLunation; ++n) {
        if (!NearEclipseSpan(span, CAAMoonPhases::MeanPhase(n + 0.5)))
            continue;
        const CAALunarEclipseDetails eclipse = CAAEclipses::CalculateLunarEstimate(n + 0.5);
        const LunarEclipseKind kind = KindOf(eclipse);
        if (kind == LunarEclipseKind::None)
            continue;
        // The middle and the contacts from the full positions; a contact on the day before or
        // after the row's date carries its day mark. A penumbral row shows only the date of the
        // middle: far enough from midnight, the method's instant gives that date without the full
        // positions.
        const bool penumbral = kind == LunarEclipseKind::Penumbral;
        const MinuteOfDay methodMinute =
            penumbral ? NearestMinute(CAADynamicalTime::TT2UTC(eclipse.TimeOfMaximumEclipse)) : MinuteOfDay{};
        const bool datedByMethod = penumbral && FarFromMidnight(methodMinute);
        EclipseClocks clocks = datedByMethod ? EclipseClocks{methodMinute, "", "", "", "", ""} : ClocksOf(eclipse, n + 0.5);
        const MinuteOfDay& date = clocks.date;
        const long Y = date.year, M = date.month, D = date.day;
        if (!IsInEclipseSpan(span, Y, M))
            continue;
        if (Y == lastYear && M == lastMonth && D == lastDay)
            continue;
        lastYear = Y;
        lastMonth = M;
        lastDay = D;
        // One cell per column of the heading; a phase the eclipse does not have stays empty.
        std::vector<std::string> cells;
        cells.reserve(7);
        cells.push_back("    " + DateText({static_cast<int>(Y), static_cast<int>(M), static_cast<int>(D)}));
        cells.emplace_back(KindText(kind));
        if (kind == LunarEclipseKind::Total) {
            for (std::string* clock : {&clocks.umbraFirst, &clocks.totalBegin, &clocks.middle, &clocks.totalEnd,
                                       &clocks.umbraLast})
                cells.push_back(std::move(*clock));
        } else if (kind == LunarEclipseKind::Partial) {
            cells.push_back(std::move(clocks.umbraFirst));
            cells.resize(cells.size() + 3);
            cells.push_back(std::move(clocks.umbraLast));
        }
        AddRow(lines, TableLine(cells));
    }
    if (span.cut)
        lines.push_back(kTablesEndLine);
    return lines;
}
