// The one table of the orbital-elements ranges.
#include "ElementRanges.h"

#include <cmath>
#include <cstdlib>

namespace apc {

namespace {

// Indexed directly by OrbitValue, so the rows must keep the order of that enum and a new value
// needs its row at the same position. The rule texts repeat the limits in words; change a limit
// and its text together.
const OrbitValueRange kRanges[OrbitValueCount] = {
    {"eccentricity", 0.0, true, 1.0, false, false, "must be at least 0 and less than 1 (an elliptic orbit)"},
    {"semi-major axis", 0.0, false, 1e4, false, false, "must be greater than 0 and less than 10000 au"},
    {"inclination", 0.0, true, 180.0, true, false, "must be from 0 to 180 degrees"},
    {"longitude of the ascending node", -360.0, true, 360.0, true, false, "must lie within -360 to 360 degrees"},
    {"argument of perihelion", -360.0, true, 360.0, true, false, "must lie within -360 to 360 degrees"},
    {"mean anomaly", -360.0, true, 360.0, true, false, "must lie within -360 to 360 degrees"},
    {"mean daily motion", 0.0, false, 360.0, false, false, "must be above 0 and below 360 degrees per day"},
    {"epoch", OrbitFirstJulianDay, true, OrbitLastJulianDay, false, true,
     "must be 0 (none) or a Julian day of the years 1000 to 3000 (2086302.5 to below 2817152.5)"},
    // Only shown and saved while an epoch dates the elements; when the epoch is 0 it must also
    // lie within the years 1000 to 3000 (the integration then starts there; see OrbitSetCheck).
    {"perihelion date", 0.0, true, 5373484.5, true, true,
     "must be a Julian day from 0 to 5373484.5 (4713 BC to AD 9999)"},
    {"period", 0.0, false, 1e7, true, false, "must be above 0 and at most 10,000,000 years"},
};

// Half open: 2086302.5 counts as inside, 2817152.5 does not.
bool InCalendarYears(double jd)
{
    return jd >= OrbitFirstJulianDay && jd < OrbitLastJulianDay;
}

}  // namespace

const OrbitValueRange& OrbitRange(int v)
{
    // An index outside the table yields the eccentricity row, so the reference is valid for every
    // v. OrbitValueAccepted refuses such an index instead.
    return kRanges[v >= 0 && v < OrbitValueCount ? v : 0];
}

bool OrbitValueAccepted(int v, double x)
{
    if (v < 0 || v >= OrbitValueCount || !std::isfinite(x))
        return false;
    const OrbitValueRange& range = kRanges[v];
    // Has to come before the range test, since 0 lies far below the epoch's lower limit.
    if (range.zeroIsNone && x == 0.0)
        return true;
    // Each end follows its own flag: eccentricity 0 passes and 1 fails, while a semi-major axis of
    // 0 fails.
    const bool aboveLow = range.lowIncluded ? x >= range.low : x > range.low;
    const bool belowHigh = range.highIncluded ? x <= range.high : x < range.high;
    return aboveLow && belowHigh;
}

bool PerihelionOutsideSun(double a, double e)
{
    // For a = 1, e = 0.99 leaves 0.01 au and passes; e = 0.996 leaves 0.004 au and fails. A
    // distance equal to the radius counts as inside.
    return std::isfinite(a) && std::isfinite(e) && a * (1.0 - e) > SunRadiusAu;
}

OrbitSetProblem OrbitSetCheck(double e, double a, double epochJd, double perihelionJd, int* value)
{
    int on = OrbitEpoch;
    OrbitSetProblem problem = OrbitSetUsable;
    // Dating is checked first, so a set with both problems is reported as undated. With a nonzero
    // epoch the perihelion date is not looked at.
    if (epochJd == 0.0 && !InCalendarYears(perihelionJd)) {
        problem = OrbitSetUndated;
        // With both dates 0 the epoch is reported; a perihelion date that is given but outside the
        // years, such as 2000000, is reported itself.
        on = perihelionJd == 0.0 ? OrbitEpoch : OrbitPerihelionDate;
    } else if (!PerihelionOutsideSun(a, e)) {
        problem = OrbitSetInsideSun;
        on = OrbitSemiMajorAxis;
    }
    // The caller may pass null. For a usable set the value written is OrbitEpoch, so test the
    // returned problem first.
    if (value)
        *value = on;
    return problem;
}

const char* OrbitSetProblemRule(OrbitSetProblem problem)
{
    switch (problem) {
    case OrbitSetUsable:
        return "";
    case OrbitSetUndated:
        return "gives no epoch and no perihelion date within the years 1000 to 3000 (2086302.5 to below 2817152.5) "
               "to date the elements";
    case OrbitSetInsideSun:
        return "puts the perihelion, a (1 - e), inside the Sun (within 0.00465 au of its centre)";
    }
    // Reached for a number that is no enumerator, so the caller gets a string and not null.
    return "";
}

}  // namespace apc
