/*
 * Reads an object name and three observations from an astrometry file and turns them into times,
 * unit directions and Sun vectors, all referred to the ecliptic of one common equinox. Start
 * parses all three observations before it computes anything, so malformed input leaves the times,
 * vectors and T_eqx unwritten. GaussStatusText supplies the wording for the status codes.
 */
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <limits>
#include <ostream>
#include <string>

#include "APC_IO.h"
#include "APC_Math.h"
#include "DecimalNumber.h"
#include "APC_PrecNut.h"
#include "APC_Sun.h"
#include "APC_Time.h"
#include "GaussOrbit.h"

namespace apc {

namespace {

// Whole-token conversions: "12abc" or an empty token is not a number.
bool ParseInt(const std::string& tok, int& value)
{
    if (tok.empty()) return false;
    char* end = nullptr;
    // strtol reports overflow through errno but does not clear it on success, so a stale ERANGE
    // would reject a good number.
    errno = 0;
    const long v = std::strtol(tok.c_str(), &end, 10);
    if (*end != '\0' || errno == ERANGE || v < std::numeric_limits<int>::min() ||
        v > std::numeric_limits<int>::max())
        return false;
    value = static_cast<int>(v);
    return true;
}

bool ParseReal(const std::string& tok, double& value)
{
    double v = 0.0;
    if (!ReadDecimalNumber(tok, v) || !std::isfinite(v)) return false;
    value = v;
    return true;
}

struct Observation {
    int year, month;
    double day;
    double RA, Dec;  // radians
};

// One observation: nine fields, then the rest of the line is skipped.
bool ReadObservation(std::istream& in, Observation& o)
{
    // Extraction skips line ends as it does blanks, so the nine fields may run over several lines.
    std::string tok[9];
    for (std::string& t : tok)
        if (!(in >> t)) return false;
    in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');

    int h, m, d, dm;
    double s, ds;
    if (!ParseInt(tok[0], o.year) || !ParseInt(tok[1], o.month) || !ParseReal(tok[2], o.day) ||
        !ParseInt(tok[3], h) || !ParseInt(tok[4], m) || !ParseReal(tok[5], s) ||
        !ParseInt(tok[6], d) || !ParseInt(tok[7], dm) || !ParseReal(tok[8], ds))
        return false;
    if (o.year < MjdFirstYear || o.year > MjdLastYear) return false;
    // The day carries the time of day as its fraction, hence the limit below 32: 31.75 is
    // accepted.
    if (o.month < 1 || o.month > 12 || o.day < 1.0 || o.day >= 32.0) return false;
    if (h < 0 || h > 23 || m < 0 || m > 59 || s < 0.0 || s >= 60.0) return false;
    if (d < -90 || d > 90 || dm < 0 || dm > 59 || ds < 0.0 || ds >= 60.0) return false;

    o.RA = Ddd(h, m, s) * 0.2617993877991494;  // pi/12 per hour
    o.Dec = Ddd(d, dm, ds) * Rad;
    // The sign belongs to the whole angle, also when the degrees are 00.
    if (tok[6][0] == '-' && d == 0) o.Dec = -o.Dec;
    // Fields within their own limits can still pass the pole together: 90 30 0 makes 90.5 degrees
    // and is refused.
    return std::fabs(o.Dec) <= pi / 2;
}

}  // namespace

// The switch has no default, so a number outside the listed statuses reaches the last return.
const char* GaussStatusText(int status)
{
    switch (status) {
    case GaussOK: return "The orbit was determined.";
    case GaussFileUnreadable: return "The astrometry file cannot be opened.";
    case GaussMalformedInput: return "The astrometry file does not hold a name and three observations (year month day  h m s  d m s).";
    case GaussEqualTimes: return "Two observations have the same time.";
    case GaussCoplanarDirections: return "The three observed directions lie in one plane; they determine no orbit.";
    case GaussRootNumber: return "The Gauss-Lagrange equation has no root of that number.";
    case GaussNoConvergence: return "Convergence problems: the iteration stopped after 20 steps.";
    case GaussNotFinite: return "The observations give no orbit (the elements are not finite).";
    }
    return "Unknown status.";
}

GaussStatus Start(std::ostream& out, const char* file, char* name, std::size_t nameSize,
                  Vec3D R_Sun[3], Vec3D e[3], double Mjd_obs[3], double& T_eqx)
{
    // Emptied before the first return, so the caller has a terminated string even when the file
    // cannot be read.
    if (name && nameSize > 0) name[0] = '\0';
    std::istringstream in;
    if (!ReadInputFile(file, in)) return GaussFileUnreadable;

    std::string objectName;
    if (!(in >> objectName)) return GaussMalformedInput;
    in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    if (name && nameSize > 0) {
        // One byte is reserved for the terminator: a nameSize of 8 keeps at most 7 characters.
        const std::size_t len = std::min(objectName.size(), nameSize - 1);
        std::memcpy(name, objectName.data(), len);
        name[len] = '\0';
    }

    Observation o[3];
    for (Observation& ob : o)
        if (!ReadObservation(in, ob)) return GaussMalformedInput;

    for (int i = 0; i < 3; ++i) {
        // Mjd is given a whole day, so the fraction is added afterwards: 4.25 becomes day 4 plus
        // 0.25.
        const double whole = std::trunc(o[i].day);
        Mjd_obs[i] = Mjd(o[i].year, o[i].month, static_cast<int>(whole), 0, 0, 0) + (o[i].day - whole);
        e[i] = Vec3D(Polar(o[i].RA, o[i].Dec, 1.0));
    }
    // Julian centuries from 2000 to the year of the third observation: 1979 gives -0.21.
    T_eqx = (o[2].year - 2000) / 100.0;

    const Mat3D E = Equ2EclMatrix(T_eqx);
    for (int i = 0; i < 3; ++i) {
        const double T = (Mjd_obs[i] - MJD_J2000) / 36525.0;
        e[i] = E * e[i];
        // The Sun's place refers to the equinox of its own instant T; precession brings it to
        // T_eqx, the frame of e[i], so that the two can be combined.
        R_Sun[i] = PrecMatrix_Ecl(T, T_eqx) * SunPos(T);
    }

    out << " Orbital Elements" << std::endl;
    out << " Object Name: " << (name ? name : objectName.c_str()) << std::endl;
    return GaussOK;
}

}  // namespace apc
