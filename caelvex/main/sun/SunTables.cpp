/*
 * Builds the lines of the Sun's ephemeris, rise-transit-set and eclipse tables, and reads a
 * selected eclipse row back into fields. The table functions check the start date, cut the
 * requested count and add a closing line when the table's last year stops them early. Ephemeris
 * places come from spa_calculate, while rises and sets come from EventsByLocalDate, which is given
 * SunPlaceAt as its source of positions. The eclipse table walks through lunations and dates the
 * eclipses it finds by the minute of greatest eclipse. SelectedEclipseFields relies on the exact
 * row form that SolarEclipseLines writes, so the two must change together.
 */
#include "EventClock.h"
#include "SunTables.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "AACoordinateTransformation.h"
#include "AADate.h"
#include "AADynamicalTime.h"
#include "AAEclipses.h"
#include "AAMoonPhases.h"
#include "Convert_from_Julian.h"
#include "EclipseSpan.h"
#include "DateRules.h"
#include "EclipticAngleText.h"
#include "GetSolarRaDecByJulian.h"
#include "LocalDateEvents.h"
#include "RiseSetRows.h"
#include "Sexagesimal.h"
#include "TableLayout.h"
#include "SolarPositionRequest.h"
#include "spa.h"

namespace {

// A number in fixed notation with no decimals (rounded), as the shared formatter writes it.
std::string Whole(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}

// A one-digit text gets a leading "0".
std::string TwoDigits(const std::string& text)
{
    // Only a text of exactly one character is padded: "7" becomes "07", while an empty text stays
    // empty.
    return text.size() == 1 ? "0" + text : text;
}

std::string TwoDigits(double value)
{
    return TwoDigits(Whole(value));
}

std::string RowDate(double jd)
{
    // A Julian Day starts at noon, so 0 h UT falls on a half: 2000/01/01 0 h is 2451544.5, and the
    // added half day makes it 2451545.0.
    const double at = jd + 0.5;
    // The day is floored first because TwoDigits rounds a number: a day of 14.6 would otherwise be
    // shown as 15.
    return std::to_string(Convert_Year_from_Julian(at)) + "/" + TwoDigits(Convert_Month_from_Julian(at)) + "/" +
           TwoDigits(std::floor(Convert_Day_from_Julian(at)));
}

// The ecliptic columns turn the apparent place back with the true obliquity of date, the frame it
// is given in: the Sun's longitude and its latitude of at most about 1".
std::string EphemerisRow(double jd, double alpha, double delta, double obliquity)
{
    // The conversion takes right ascension in hours but declination and obliquity in degrees, so
    // only alpha is divided by 15.
    const CAA2DCoordinate ecliptic = CAACoordinateTransformation::Equatorial2Ecliptic(alpha / 15.0, delta, obliquity);
    return TableLine({"    " + RowDate(jd), SunEphemerisRightAscensionText(alpha), SunEphemerisDeclinationText(delta),
                      EclipticLongitudeText(ecliptic.X), EclipticLatitudeText(ecliptic.Y)});
}

// Hours and minutes of a duration, rounded to the minute.
std::string DurationText(double hours)
{
    // Rounding to the nearest minute can carry into the hours: 9.999 h is 599.94 minutes and reads
    // as 10 h.
    static const SexagesimalLayout kLayout = {
        {2, 0, SexagesimalRounding::Nearest, false}, "", "", "-", 2, " h ", 2, " m ", 0, ""};
    return SexagesimalText(hours, kLayout);
}

// The place function handed to EventsByLocalDate, called for the instants that routine needs. The
// ecliptic values are received only because the call returns them.
BodyPlace SunPlaceAt(double jdUT)
{
    double ra = 0, dec = 0, lambda = 0, beta = 0, epsilon = 0;
    GetSolarRaDecByJulian(jdUT, true, ra, dec, lambda, beta, epsilon);
    return {ra, dec, -0.8333};
}

// The length of the date's day: how long the Sun is above the horizon from the date's 00:00 to its
// 24:00, from that date's own rises and sets; a date with neither says whether the Sun stays up
// or down.
std::string DayLengthText(const LocalDateRow& row)
{
    // An empty text means the date has a rise or a set of its own. The share of the day above the
    // horizon is then turned into hours: 0.5 gives 12 h.
    const std::string allDay = AllDayText(row, "Sun");
    return allDay.empty() ? DurationText(DaysAboveHorizon(row) * 24.0) : allDay;
}

std::string RowDateText(const LocalDateRow& row)
{
    const CalendarDate& date = row.date;
    return "    " + std::to_string(date.year) + "/" + TwoDigits(std::to_string(date.month)) + "/" +
           TwoDigits(std::to_string(date.day));
}

std::string EclipseKind(unsigned flags)
{
    // The flags are tested in turn without an else, so a later match replaces an earlier one, and
    // no match gives an empty text. The names must contain no space, because SelectedEclipseFields
    // reads the kind up to the first one.
    std::string kind;
    if (flags & CAASolarEclipseDetails::TOTAL_ECLIPSE)
        kind = "Total";
    if (flags & CAASolarEclipseDetails::ANNULAR_ECLIPSE)
        kind = "Annular";
    if (flags & CAASolarEclipseDetails::ANNULAR_TOTAL_ECLIPSE)
        kind = "Annular-Total";
    if (flags & CAASolarEclipseDetails::PARTIAL_ECLIPSE)
        kind = "Partial";
    return kind;
}

// With neither flag set the text is empty, and the row's description then ends after its
// semicolon.
std::string EclipseCentrality(unsigned flags)
{
    if (flags & CAASolarEclipseDetails::CENTRAL_ECLIPSE)
        return "Central";
    if (flags & CAASolarEclipseDetails::NON_CENTRAL_ECLIPSE)
        return "Non-Central";
    return "";
}

} // namespace

// Degrees become hours at 15 to the hour: 83.6333 gives 5.57555, which is 5 h 34 m 32 s.
std::string SunEphemerisRightAscensionText(double alphaDegrees)
{
    static const SexagesimalLayout kLayout = {
        {3, 0, SexagesimalRounding::Nearest, true}, "", "", "", 2, " h ", 2, " m ", 2, " s "};
    return SexagesimalText(alphaDegrees / 15.0, kLayout);
}

std::string SunEphemerisDeclinationText(double deltaDegrees)
{
    static const SexagesimalLayout kLayout = {
        {3, 0, SexagesimalRounding::Nearest, false}, "+ ", "+ ", "- ", 2, " ° ", 2, " ' ", 2, " '' "};
    return SexagesimalText(deltaDegrees, kLayout);
}

// Time of day, observer and time zone stay as the default request has them. On failure the outputs
// are left untouched, so the caller must test the result before using them.
bool SunPlaceAtZeroHours(const CalendarDate& date, double* alpha, double* delta, double* obliquity)
{
    spa_data spa = DefaultSolarPositionRequest();
    spa.year = date.year;
    spa.month = date.month;
    spa.day = date.day;
    spa.delta_t = CAADynamicalTime::DeltaT(CAADate(date.year, date.month, date.day, true).Julian());
    if (spa_calculate(&spa) != SPA_OK)
        return false;
    *alpha = spa.alpha;
    *delta = spa.delta;
    if (obliquity)
        *obliquity = spa.epsilon;
    return true;
}

std::vector<std::string> SunEphemerisLines(const CalendarDate& start, int rows)
{
    std::vector<std::string> lines = {
        "Sun Ephemeris        (Apparent geocentric coordinates for 0 hours UT, true equator and equinox of date)",
        TableLine({"", "Equatorial Coordinates", "", "Ecliptic Coordinates"}),
        TableLine({"Date (yyyy/mm/dd)", "RA", "Dec", "Solar Longitude", "Solar Latitude"}),
        std::string(100, '='),
    };
    if (!IsTableDate(start))
        return {};
    rows = CutTableCount(rows, kTableMaxDays);
    // Fewer days than asked are listed when the table's years end first: 5 rows from 2100/12/30
    // list two days and then the closing line.
    const int listed = DaysWithinTableYears(start, rows);
    const double jd0 = CAADate(start.year, start.month, start.day, true).Julian();
    for (int i = 1; i <= listed; ++i) {
        // Counted from jd0 for every row, and exact, since whole days are added to a value ending
        // in .5.
        const double jd = jd0 + i - 1;
        // The date is read back from the Julian Day instead of being counted up, so month ends
        // need no special case, and a start such as 2023/02/31 is listed as 2023/03/03.
        const double at = jd + 0.5;
        double alpha = 0, delta = 0, obliquity = 0;
        // A day the solar position cannot be computed for is left out rather than shown as data.
        const CalendarDate date = {Convert_Year_from_Julian(at), Convert_Month_from_Julian(at),
                                   static_cast<int>(Convert_Day_from_Julian(at))};
        if (SunPlaceAtZeroHours(date, &alpha, &delta, &obliquity))
            lines.push_back(EphemerisRow(jd, alpha, delta, obliquity));
        // Added for a left-out day too, so the gap shows as an extra empty line.
        lines.push_back("");
    }
    if (listed < rows)
        lines.push_back(kTablesEndLine);
    return lines;
}

std::vector<std::string> SunRiseTransitSetLines(const CalendarDate& start, int rows, const ObserverPlace& observer,
                                                bool localTime)
{
    std::vector<std::string> lines = {
        "Sun Rise, Transit, Set Times   (" + (localTime ? ClockScaleText(observer.timeZoneHours) : std::string("UT")) + ")",
        "",
        TableLine({"Date (yyyy/mm/dd)", "Sun Rise", "Transit", "Sun Set", "Length of Day"}),
        std::string(90, '='),
    };
    if (!IsTableDate(start))
        return {};
    rows = CutTableCount(rows, kTableMaxDays);
    const int listed = DaysWithinTableYears(start, rows);
    // The rows answer the dates of the clock shown: local dates, or UT dates for UT.
    const double zone = localTime ? observer.timeZoneHours : 0.0;
    // The zone used here and the clock named in the header both follow localTime; if they
    // differed, the times would carry the wrong label. The day length goes in as an extra cell.
    for (const LocalDateRow& row : EventsByLocalDate(start, listed, zone, observer, SunPlaceAt, kSunPlaceStep))
        AddRiseTransitSetDate(lines, RowDateText(row), row, {DayLengthText(row)});
    if (listed < rows)
        lines.push_back(kTablesEndLine);
    return lines;
}

namespace {

// The minute of greatest eclipse from the full positions (UT; the instant is dynamical time): from
// its estimate when the estimate's whole interval rounds to one minute, otherwise from the full
// route itself.
MinuteOfDay GreatestEclipseMinute(const CAASolarEclipseDetails& details)
{
    const auto minuteOf = [](double ut) { return NearestMinute(ut, ut >= kGregorianCalendarStart); };
    const double bound = CAAEclipses::EstimateBound;
    if (const std::optional<double> estimate = CAAEclipses::SolarGreatestEclipseEstimate(details)) {
        // The estimate can be off by the bound either way, so it is used only if one UT offset
        // holds over that whole interval.
        if (const std::optional<UtOffset> offset = UtOffsetOver(*estimate - bound, *estimate + bound)) {
            const UtInterval ut = UtIntervalOf(*estimate, bound, *offset);
            // If both ends round to the same minute, so does every instant between them. With a
            // bound of 5 s, 18:25:10 is settled as 18:25, but 18:25:28 reaches from 18:25:23 to
            // 18:25:33 and needs the full route.
            if (NearestMinuteCount(ut.early) == NearestMinuteCount(ut.late))
                return minuteOf(ut.early);
        }
    }
    // Reached when there is no estimate, no single offset, or the two ends round to different
    // minutes.
    return minuteOf(CAADynamicalTime::TT2UTC(CAAEclipses::SolarGreatestEclipse(details)));
}

} // namespace

std::vector<std::string> SolarEclipseLines(int startYear, int startMonth, int years)
{
    std::vector<std::string> lines = {
        "Solar Eclipse Table         (UT)",
        "",
        TableLine({"Date (yyyy/mm/dd)", "Time of Maximum", "Description"}),
        std::string(111, '='),
    };
    // Only a year and a month are asked for; day 1 completes the date for the check.
    if (!IsTableDate({startYear, startMonth, 1}))
        return {};
    years = CutTableCount(years, kTableMaxYears);
    // Two lines an eclipse, at most five eclipses a year: the lines' room reserved once.
    lines.reserve(lines.size() + 2 * 5 * (static_cast<std::size_t>(std::max(years, 0)) + 1));
    const EclipseSpan span = EclipseSpanOf(startYear, startMonth, years);
    for (long k = span.firstLunation; k <= span.lastLunation; ++k) {
        // A cheap first test that spares the full calculation for distant lunations. The mean new
        // moon can be hours away from the real one, so the exact date is tested again below.
        if (!NearEclipseSpan(span, CAAMoonPhases::MeanPhase(static_cast<double>(k))))
            continue;
        const CAASolarEclipseDetails details = CAAEclipses::CalculateSolar(static_cast<double>(k));
        // No flags means this new moon brings no solar eclipse.
        if (details.Flags == 0)
            continue;
        const MinuteOfDay m = GreatestEclipseMinute(details);
        const long Y = m.year, M = m.month, D = m.day, H = m.hour, Mi = m.minute;
        // Decided by the same rounded date that the row shows, so a listed row cannot carry a
        // month outside the span.
        if (!IsInEclipseSpan(span, Y, M))
            continue;
        // The zero padding is needed by SelectedEclipseFields, which expects a ten-character date
        // and a five-character time, as in "2017/08/21" and "18:25".
        lines.push_back(TableLine({"    " + std::to_string(Y) + "/" + TwoDigits(std::to_string(M)) + "/" +
                                       TwoDigits(std::to_string(D)),
                                   TwoDigits(std::to_string(H)) + ":" + TwoDigits(std::to_string(Mi)),
                                   EclipseKind(details.Flags) + "  ;  " + EclipseCentrality(details.Flags)}));
        lines.push_back("");
    }
    if (span.cut)
        lines.push_back(kTablesEndLine);
    return lines;
}

const char* const kSolarEclipseHelpText =
    "Select the year and month at the top of the dialog box. Enter the number of years then click "
    "the button 'Go'\n\r\n\rThe table gives the dates and times (UT) of solar eclipses. Select one "
    "row of a total or annular eclipse and click the button 'Show Path of Eclipse' to open a world "
    "map with the path of the eclipse. For example, try the total, central eclipse of 2017 August 21 "
    "at 18h 25m.";

EclipsePathFields SelectedEclipseFields(const std::vector<std::string>& selectedLines)
{
    EclipsePathFields fields = {false, "", "", "", "", "", ""};
    // Exactly one eclipse row: the empty lines between rows may be selected with it.
    std::string row;
    for (const std::string& line : selectedLines) {
        if (line.empty())
            continue;
        // A second row with text makes the choice ambiguous; fields still has ok false here.
        if (!row.empty())
            return fields;
        row = line;
    }
    const std::vector<std::string> cells = TableCells(row);
    if (cells.size() < 3)
        return fields;
    // Strips the indent of the date cell. A cell of spaces only starts at its own end and gives an
    // empty text, because substr would throw if given npos.
    const std::string date = cells[0].substr(cells[0].find_first_not_of(' ') == std::string::npos
                                                 ? cells[0].size()
                                                 : cells[0].find_first_not_of(' '));
    const std::string& time = cells[1];
    // Also turns away the column header, whose "Date (yyyy/mm/dd)" is 17 characters long, and
    // keeps the fixed positions cut below within the text.
    if (date.size() != 10 || date[4] != '/' || date[7] != '/' || time.size() != 5 || time[2] != ':')
        return fields;
    fields.year = date.substr(0, 4);
    fields.month = date.substr(5, 2);
    fields.day = date.substr(8, 2);
    fields.hour = time.substr(0, 2);
    fields.minute = time.substr(3, 2);
    // "Annular-Total  ;  Central" gives "Annular-Total".
    fields.kind = cells[2].substr(0, cells[2].find(' '));
    fields.ok = true;
    return fields;
}
