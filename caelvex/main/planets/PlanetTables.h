#pragma once
// The list-box lines of the planet tables: ephemeris, phenomena, rising/transit/setting and the
// equinoxes and solstices. Plain functions from inputs to lines; the dialog commands read the
// page, check the date and put these lines into the list.
#include <string>
#include <vector>

#include "Instant.h"
#include "ObserverPlace.h"
#include "Planet.h"

using TableLines = std::vector<std::string>;

// Names of the planets seen from the Earth, "Mercury" .. "Neptune"; nullptr for the Earth and a
// value outside the enumeration.
const char* PlanetName(Planet planet);

// Largest row counts the pages accept.
constexpr int kPlanetEphemerisMaxRows = 40;
constexpr int kPlanetRtsMaxRows = 40;
constexpr int kPlanetPhenomenaMaxEvents = 12;

// Ephemeris of one planet at 0 h UT of `rows` consecutive days from the start date. The day
// enters the Julian day linearly (day 0 is the previous month's last day); the row labels start
// at the date as entered and advance by one calendar day. Rows are cut to 40; the Earth (or a
// value outside the enumeration) or a date that is not a table date (IsTableDate of DateRules.h: years 1900-2100, months
// 1-12, days 0-31) gives no lines at all. This table, the rising and setting and the equinoxes
// asked to run past 2100/12/31 stop there and end with the line that says so (kTablesEndLine).
TableLines PlanetEphemerisLines(Planet planet, const CalendarDate& start, int rows);

// The right ascension and declination fields of one ephemeris row (RA and Dec in degrees).
std::string EphemerisRightAscensionText(double raDegrees);
std::string EphemerisDeclinationText(double decDegrees);

// Kinds of phenomena table, as the page's four radio buttons choose them.
enum PhenomenaKind { PhenomenaConjunctions, PhenomenaElongations, PhenomenaOppositions, PhenomenaStations };

// Up to `events` (cut to 12) rows of the kind's events from the start year on, to 2100/12/31:
// fewer rows than asked end with the line that says the table stops there (kTablesEndLine of
// DateRules.h); the Earth or a start year outside 1900-2100 gives no lines at all. A row is
// one key event (the inferior conjunction, the western elongation, the opposition or station 1;
// the first in the start year or later) with the other event of its own synodic cycle: the
// superior conjunction or the conjunction that opens the cycle before the inferior conjunction or
// the opposition, the eastern elongation before the western, station 2 after station 1. So a
// row's conjunction lies between the previous row's key event and its own, and none is listed
// twice. Dates in UT.
TableLines PlanetPhenomenaLines(Planet planet, PhenomenaKind kind, int startYear, int events);

// Rising, transit and setting for the observer in its local standard time (UT + its time zone) for
// `rows` dates (cut to 40) from the date:
// each date lists every event of its own local date as RiseSetRows.h writes them (a second line for
// a second rise, transit or set, "-- h -- m " for one that does not happen then) and, on a date with
// neither a rise nor a set, "<planet> up all day" or "<planet> down all day" after the set. The
// planet's place is evaluated at TT = UT + Delta T.
// The Earth or a date that is not a table date gives no lines at all.
TableLines PlanetRiseTransitSetLines(Planet planet, const CalendarDate& start, int rows, const ObserverPlace& observer);

// Equinoxes and solstices of the years startYear to startYear + years (to 2100), in the observer's local
// standard time (UT + its time zone). Each is labelled with the season it begins at the observer's
// latitude: north of the equator the March equinox begins spring, the June solstice summer, the
// September equinox autumn, the December solstice winter; south of it the opposite season; on the
// equator (latitude 0) no season is named. A negative count gives the title and rule only, a count above 201 is cut to 201, and a start
// year outside 1900-2100 gives no lines at all.
TableLines EquinoxSolsticeLines(int startYear, int years, const ObserverPlace& observer);
