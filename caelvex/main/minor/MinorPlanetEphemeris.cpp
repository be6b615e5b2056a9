// Lines of the minor planet's ephemeris list.
#include "MinorPlanetEphemeris.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <iomanip>
#include <sstream>

#include "APC_Time.h"
#include "DateRules.h"
#include "TableLayout.h"
#include "MathConstants.h"
#include "Sexagesimal.h"

namespace {

// Right ascension from the polar angle: hours, minutes and seconds to two decimals.
void WriteRightAscension(std::ostream& os, double phi)
{
    // Pi to 7 decimals, as the list has always converted the angle (its last digits show it).
    double alpha = 180.0 * phi / kPiTo7Decimals;
    if (alpha < 0.0)
        alpha += 360.0;
    static const SexagesimalLayout kLayout = {
        {3, 2, SexagesimalRounding::Nearest, true}, "", "", "", 1, " h  ", 1, " m  ", 1, " s  "};
    os << SexagesimalText(24.0 * alpha / 360.0, kLayout);
}

// Declination: sign, degrees, arcminutes and arcseconds to two decimals; a declination between
// -1 and 0 degrees keeps its minus on the degrees ("- 0").
void WriteDeclination(std::ostream& os, double theta)
{
    static const SexagesimalLayout kLayout = {
        {3, 2, SexagesimalRounding::Nearest, false}, "+ ", "+ ", "- ", 1, " °  ", 1, " '  ", 1, " ''  "};
    os << SexagesimalText(theta * (180 / kPi), kLayout);
}

} // namespace

std::vector<std::string> MinorPlanetEphemerisTitleRows(const char* headerName)
{
    return {
        std::string("Name :  ") + headerName + "    (J2000 astrometric coordinates for 0 hours TT)",
        "",
        TableLine({"Date (yyyy/mm/dd hh)", "Right Ascension", "Declination", "Distance (Sun)", "Distance (Earth)"}),
        std::string(99, '='),
    };
}

std::string MinorPlanetEphemerisRow(const apc::NumIntRow& row)
{
    apc::Vec3D r = row.r;
    apc::Vec3D q = row.r_equ;
    std::ostringstream os; // one stream per date: the flags carry from piece to piece
    os << apc::DateTime(row.mjd, apc::DateHourFrac) << "\t";
    WriteRightAscension(os, q[apc::phi]);
    os << "\t";
    WriteDeclination(os, q[apc::theta]);
    os << "\t" << std::fixed << std::setprecision(5) << r[apc::r] << " au";
    os << "\t" << std::fixed << std::setprecision(5) << row.delta << " au";
    return os.str();
}

apc::NumIntStatus AppendMinorPlanetEphemerisRows(const apc::NumIntElements& elements, const CalendarDate& start,
                                                 int numberOfDays, std::vector<std::string>& lines)
{
    // The start date and the days after it, to the tables' last day.
    const int asked = numberOfDays < INT_MAX ? numberOfDays + 1 : INT_MAX;
    const int dates = DaysWithinTableYears(start, asked);
    std::vector<apc::NumIntRow> rows;
    const apc::NumIntStatus status =
        apc::NumIntEphemeris(elements, start.year, start.month, start.day, dates - 1, 1.0, rows);
    if (status != apc::NumInt_OK)
        return status;
    for (const apc::NumIntRow& row : rows) {
        lines.push_back(MinorPlanetEphemerisRow(row));
        lines.push_back("");
    }
    if (dates < asked)
        lines.push_back(kTablesEndLine);
    return status;
}
