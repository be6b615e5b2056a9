// Lines of the planet tables.
#include "EventClock.h"
#include "PlanetTables.h"

#include <cmath>
#include <cstdio>

#include "AADate.h"
#include "AADynamicalTime.h"
#include "AAElliptical.h"
#include "AAEquinoxesAndSolstices.h"
#include "AAPlanetaryPhenomena.h"
#include "AddDaytoDays.h"
#include "Convert_to_Julian.h"
#include "DateRules.h"
#include "GetPlanetRADecByJulian.h"
#include "LocalDateEvents.h"
#include "RiseSetRows.h"
#include "Sexagesimal.h"
#include "TableLayout.h"
#include "FormatNumber.h"

namespace {

// Each planet seen from the Earth: its codes in the phenomena and elliptical-motion
// routines, and the days between the places its rising and setting interpolate (LocalDateEvents.h;
// Mercury, fast and close, needs them daily).
struct SkyPlanetCodes {
    Planet planet;
    CAAPlanetaryPhenomena::PlanetaryObject phenomena;
    CAAElliptical::EllipticalObject elliptical;
    double placeStep;
};

constexpr SkyPlanetCodes kSkyPlanetCodes[] = {
    {Planet::Mercury, CAAPlanetaryPhenomena::MERCURY, CAAElliptical::MERCURY, kMercuryPlaceStep},
    {Planet::Venus, CAAPlanetaryPhenomena::VENUS, CAAElliptical::VENUS, kPlanetPlaceStep},
    {Planet::Mars, CAAPlanetaryPhenomena::MARS, CAAElliptical::MARS, kPlanetPlaceStep},
    {Planet::Jupiter, CAAPlanetaryPhenomena::JUPITER, CAAElliptical::JUPITER, kPlanetPlaceStep},
    {Planet::Saturn, CAAPlanetaryPhenomena::SATURN, CAAElliptical::SATURN, kPlanetPlaceStep},
    {Planet::Uranus, CAAPlanetaryPhenomena::URANUS, CAAElliptical::URANUS, kPlanetPlaceStep},
    {Planet::Neptune, CAAPlanetaryPhenomena::NEPTUNE, CAAElliptical::NEPTUNE, kPlanetPlaceStep},
};
static_assert(InPlanetOrder(kSkyPlanetCodes), "one row per planet seen from the Earth, in the lists' order");

// No two rows share a phenomena or motion code: a body the astronomical layer does not compute
// cannot borrow another body's code and print that body's times.
constexpr bool CodesDistinct()
{
    constexpr std::size_t rows = sizeof kSkyPlanetCodes / sizeof kSkyPlanetCodes[0];
    for (std::size_t a = 0; a < rows; ++a)
        for (std::size_t b = a + 1; b < rows; ++b)
            if (kSkyPlanetCodes[a].phenomena == kSkyPlanetCodes[b].phenomena ||
                kSkyPlanetCodes[a].elliptical == kSkyPlanetCodes[b].elliptical)
                return false;
    return true;
}
static_assert(CodesDistinct(), "each planet's phenomena and motion codes are its own: the new body needs its own in the astronomical layer");

// The planet's row, or null for the Earth and a value outside the enumeration.
const SkyPlanetCodes* CodesOf(Planet planet)
{
    for (const SkyPlanetCodes& codes : kSkyPlanetCodes)
        if (codes.planet == planet)
            return &codes;
    return nullptr;
}

std::string IntText(long value)
{
    char text[24];
    std::snprintf(text, sizeof text, "%ld", value);
    return text;
}

// Two digits with a leading "0" for one-digit values.
std::string TwoDigits(long value)
{
    char text[24];
    std::snprintf(text, sizeof text, value >= 0 && value <= 9 ? "0%ld" : "%ld", value);
    return text;
}

// Whole seconds rounded, with a leading "0" when the text has one character.
std::string Rule(int length)
{
    return std::string(static_cast<std::size_t>(length), '=');
}

std::string DateText(long year, long month, long day)
{
    return IntText(year) + "/" + TwoDigits(month) + "/" + TwoDigits(day);
}

std::string DateText(const CalendarDate& date)
{
    return DateText(date.year, date.month, date.day);
}

// Calendar date of an instant (Gregorian), year, month and day only.
void DateOfInstant(double jd, long& year, long& month, long& day)
{
    long hour = 0, minute = 0;
    double second = 0.0;
    CAADate(jd, true).Get(year, month, day, hour, minute, second);
}

} // namespace

const char* PlanetName(Planet planet)
{
    return IsSkyPlanet(planet) ? PlanetRowOf(planet).name : nullptr;
}

// ---- Ephemeris ---------------------------------------------------------------------------------

std::string EphemerisRightAscensionText(double raDegrees)
{
    static const SexagesimalLayout kLayout = {
        {3, 0, SexagesimalRounding::Nearest, true}, "", "", "", 2, " h  ", 2, " m  ", 2, " s  "};
    return SexagesimalText(raDegrees * 24.0 / 360.0, kLayout);
}

std::string EphemerisDeclinationText(double decDegrees)
{
    static const SexagesimalLayout kLayout = {
        {3, 0, SexagesimalRounding::Nearest, false}, "+ ", "+ ", "- ", 2, " °  ", 2, " '  ", 2, " ''  "};
    return SexagesimalText(decDegrees, kLayout);
}

TableLines PlanetEphemerisLines(Planet planet, const CalendarDate& start, int rows)
{
    TableLines lines;
    const char* name = PlanetName(planet);
    if (!name || !IsTableDate(start))
        return lines;
    const int count = rows > kPlanetEphemerisMaxRows ? kPlanetEphemerisMaxRows : (rows < 0 ? 0 : rows);
    lines.push_back(std::string("Planet Ephemeris   (Apparent geocentric coordinates for 0 hours UT, true equator and equinox of date)   Planet Name :") + "  " + name);
    lines.push_back("");
    lines.push_back(
        TableLine({"Date (yyyy/mm/dd)", "Right Ascension", "Declination", "Distance (Sun)", "Distance (Earth)"}));
    lines.push_back(Rule(96));

    const int listed = DaysWithinTableYears(start, count);
    const double firstDay = Convert_to_Julian(start.year, start.month, start.day) - 0.5;
    int labelMonth = start.month, labelDay = start.day, labelYear = start.year;
    for (int i = 0; i < listed; ++i) {
        // The row's 0 h UT, at which the series are evaluated in dynamical time.
        const double tt = CAADynamicalTime::UTC2TT(firstDay + i);
        const HeliocentricXYZ earth = EarthPositionAt(tt);
        PlanetApparentPlace place{};
        ComputePlanetApparentPlace(planet, tt, earth, place);
        const double ra = place.RA < 0.0 ? place.RA + 360.0 : place.RA;
        lines.push_back(TableLine({" " + DateText(labelYear, labelMonth, labelDay), EphemerisRightAscensionText(ra),
                                   EphemerisDeclinationText(place.Dec), FixedText(place.sunDistance, 2) + " au",
                                   FixedText(place.earthDistance, 2) + " au"}));
        lines.push_back("");
        AddDaytoDays(&labelYear, &labelMonth, &labelDay);
    }
    if (listed < count)
        lines.push_back(kTablesEndLine);
    return lines;
}

// ---- Planetary phenomena -----------------------------------------------------------------------

namespace {

struct PhenomenaLayout {
    const char* firstHeader;
    const char* secondHeader;
    bool keyIsFirst; // stations: station 1 decides; otherwise the second column
};

PhenomenaLayout LayoutOf(PhenomenaKind kind)
{
    switch (kind) {
    case PhenomenaConjunctions: return {"Superior Conjunction", "Inferior Conjunction", false};
    case PhenomenaElongations: return {"Eastern Elongation", "Western Elongation", false};
    case PhenomenaOppositions: return {"Conjunction", "Opposition", false};
    default: return {"Station 1 Date", "Station 2 Date", true};
    }
}

using P = CAAPlanetaryPhenomena;

// The instants of the row's two columns for the decimal year y: the key event nearest y and the
// other event of its own synodic cycle. Both events of a row come from the key event's cycle number:
// cycle k's superior conjunction (Mercury, Venus) or conjunction (Mars to Neptune) falls half a
// synodic period before its inferior conjunction or opposition, so each row holds the conjunction
// that opens the key event's cycle. Taking for the conjunction the cycle nearest y instead paired
// an opposition with the conjunction after it, and that conjunction again in the next row.
void PhenomenaPair(PhenomenaKind kind, P::PlanetaryObject object, double y, double& first, double& second)
{
    switch (kind) {
    case PhenomenaConjunctions: {
        const double k = P::K(y, object, P::INFERIOR_CONJUNCTION);
        second = P::True(k, object, P::INFERIOR_CONJUNCTION);
        first = P::True(k, object, P::SUPERIOR_CONJUNCTION);
        break;
    }
    case PhenomenaElongations: {
        const double k = P::K(y, object, P::INFERIOR_CONJUNCTION);
        second = P::True(k, object, P::WESTERN_ELONGATION);
        first = P::True(k, object, P::EASTERN_ELONGATION);
        break;
    }
    case PhenomenaOppositions: {
        const double k = P::K(y, object, P::OPPOSITION);
        second = P::True(k, object, P::OPPOSITION);
        first = P::True(k, object, P::CONJUNCTION);
        break;
    }
    case PhenomenaStations: {
        const double k = P::K(y, object, P::OPPOSITION);
        first = P::True(k, object, P::STATION1);
        second = P::True(k, object, P::STATION2);
        break;
    }
    }
}

} // namespace

TableLines PlanetPhenomenaLines(Planet planet, PhenomenaKind kind, int startYear, int events)
{
    TableLines lines;
    const SkyPlanetCodes* codes = CodesOf(planet);
    if (!codes || !IsYearInRange(startYear))
        return lines;
    const char* name = PlanetRowOf(codes->planet).name;
    const int count = events > kPlanetPhenomenaMaxEvents ? kPlanetPhenomenaMaxEvents : events;
    const PhenomenaLayout layout = LayoutOf(kind);
    // The elongation tables begin with their column header.
    if (kind != PhenomenaElongations) {
        lines.push_back(std::string("Planetary Phenomena   (UT)   Planet Name: ") + name);
        lines.push_back("");
    }
    lines.push_back(TableLine({std::string("    ") + layout.firstHeader + "  (yyyy/mm/dd)",
                               std::string(layout.secondHeader) + "  (yyyy/mm/dd)"}));
    lines.push_back(Rule(116));

    double y = startYear;
    int listed = 1;
    bool anyListed = false;
    double previousKey = 0.0;
    bool stopped = false;
    while (listed <= count) {
        double first = 0.0, second = 0.0;
        PhenomenaPair(kind, codes->phenomena, y, first, second);
        const double key = layout.keyIsFirst ? first : second;
        long y1, m1, d1, y2, m2, d2;
        // The phenomena are instants of dynamical time; the table dates them in UT.
        DateOfInstant(CAADynamicalTime::TT2UTC(first), y1, m1, d1);
        DateOfInstant(CAADynamicalTime::TT2UTC(second), y2, m2, d2);
        const long keyYear = layout.keyIsFirst ? y1 : y2;
        if ((!anyListed || key != previousKey) && keyYear >= startYear) {
            // The rows come in the order of time: the first with a date past the tables' last
            // day ends the table.
            stopped = IsPastTableYears(static_cast<int>(y1), static_cast<int>(m1), static_cast<int>(d1)) ||
                      IsPastTableYears(static_cast<int>(y2), static_cast<int>(m2), static_cast<int>(d2));
            if (stopped)
                break;
            previousKey = key;
            anyListed = true;
            ++listed;
            lines.push_back(TableLine({"          " + DateText(y1, m1, d1), DateText(y2, m2, d2)}));
            lines.push_back("");
        }
        // The search runs on past the tables' last year until it meets a key event past it: the
        // key event nearest a decimal year lies within half a synodic period of it (Mars's, the
        // longest, is 1.07 years). A planet without the kind's events (Uranus's stations) lists none.
        y += 0.1;
        if (y > kLastYear + 3.0)
            break;
    }
    if (stopped)
        lines.push_back(kTablesEndLine);
    return lines;
}

// ---- Rising, transit and setting ---------------------------------------------------------------

TableLines PlanetRiseTransitSetLines(Planet planet, const CalendarDate& start, int rows, const ObserverPlace& observer)
{
    TableLines lines;
    const SkyPlanetCodes* codes = CodesOf(planet);
    if (!codes || !IsTableDate(start))
        return lines;
    const char* name = PlanetRowOf(codes->planet).name;
    const int count = rows > kPlanetRtsMaxRows ? kPlanetRtsMaxRows : rows;
    lines.push_back("Rise, Transit, Set Times  (" + ClockScaleText(observer.timeZoneHours) + ")          Planet Name: " + name);
    lines.push_back("");
    lines.push_back(TableLine({"Date (yyyy/mm/dd)", "Rise", "Transit", "Set"}));
    lines.push_back(Rule(92));

    const CAAElliptical::EllipticalObject object = codes->elliptical;
    const PlaceAtInstant planetAt = [object](double jdUT) {
        const CAAEllipticalPlanetaryDetails place =
            CAAElliptical::Calculate(CAADynamicalTime::UTC2TT(jdUT), object, false);
        return BodyPlace{place.ApparentGeocentricRA, place.ApparentGeocentricDeclination, -0.5667};
    };
    const double zone = observer.timeZoneHours;
    // A date without a rise or set says whether the planet stays up or down.
    const int listed = DaysWithinTableYears(start, count);
    for (const LocalDateRow& row : EventsByLocalDate(start, listed, zone, observer, planetAt, codes->placeStep))
        AddRiseTransitSetDate(lines, "      " + DateText(row.date), row, AllDayCells(row, name));
    if (listed < count)
        lines.push_back(kTablesEndLine);
    return lines;
}

// ---- Equinoxes and solstices -------------------------------------------------------------------

namespace {

// An equinox's or solstice's label: its name and, off the equator, the season it begins where the
// observer is. South of the equator the same instant begins the opposite season (the March
// equinox autumn); on it (latitude 0) no season is named, as neither hemisphere's is the
// observer's. quarter: 0 March, 1 June, 2 September, 3 December.
std::string EquinoxSolsticeLabel(int quarter, double latitude)
{
    static const char* const kInstants[4] = {"March Equinox", "June Solstice", "September Equinox",
                                             "December Solstice"};
    static const char* const kNorthernSeasons[4] = {"spring", "summer", "autumn", "winter"};
    std::string label = kInstants[quarter];
    if (latitude != 0.0)
        label += std::string(" (beginning of astronomical ") +
            kNorthernSeasons[latitude > 0.0 ? quarter : (quarter + 2) % 4] + ")";
    return label + " :";
}

} // namespace

TableLines EquinoxSolsticeLines(int startYear, int years, const ObserverPlace& observer)
{
    TableLines lines;
    if (!IsYearInRange(startYear))
        return lines;
    years = CutTableCount(years, kTableMaxYears);
    const double timeZone = observer.timeZoneHours;
    lines.push_back(
        TableLine({"Earth Equinox Solstice Table   (" + ClockScaleText(timeZone) + ")", "(yyyy/mm/dd    hh:mm)"}));
    lines.push_back(Rule(116));
    const float tz = static_cast<float>(timeZone);
    using E = CAAEquinoxesAndSolstices;
    // Listed in this order: March, June, September, December.
    double (*const instants[4])(long, bool) = {E::NorthwardEquinox, E::NorthernSolstice, E::SouthwardEquinox,
                                               E::SouthernSolstice};
    // The start year and the years after it, to the tables' last.
    const long long lastAsked = static_cast<long long>(startYear) + years;
    const int last = lastAsked > kLastYear ? kLastYear : static_cast<int>(lastAsked);
    for (int y = startYear; y <= last; ++y) {
        lines.push_back("    " + IntText(y));
        lines.push_back("");
        for (int quarter = 0; quarter < 4; ++quarter) {
            const double jd = CAADynamicalTime::TT2UTC(instants[quarter](y, false));
            const MinuteOfDay t = NearestMinute(jd + tz / 24.0);
            lines.push_back(TableLine({"    " + EquinoxSolsticeLabel(quarter, observer.latitude),
                                       DateText(t.year, t.month, t.day) + "   " + TwoDigits(t.hour) + ":" +
                                           TwoDigits(t.minute)}));
        }
        lines.push_back(Rule(72));
    }
    if (lastAsked > kLastYear)
        lines.push_back(kTablesEndLine);
    return lines;
}
