// The accepted range of every value of an orbital-elements file, one table for both programs:
// Quarnis checks the service's answer with it before it shows or saves the elements, Caelvex checks
// a file with it before it loads one, and NumIntEphemeris refuses the same elements. A file Quarnis
// saves therefore always opens in Caelvex.
//
// Units: eccentricity; semi-major axis in AU; angles in degrees; mean daily motion in degrees per
// day; epoch and perihelion date as Julian days (0 means "none"); period in years.
// The Sun's radius is the IAU 2015 nominal solar radius (695,700 km, Resolution B3) over the IAU 2012
// astronomical unit (149,597,870.7 km).
// Failure: OrbitValueAccepted is false for a value that is not finite; OrbitSetCheck names the
// problem.
#pragma once
#include <string>

namespace apc {

// The values in the order of the file's lines 3 to 12.
enum OrbitValue {
    OrbitEccentricity = 0,
    OrbitSemiMajorAxis,
    OrbitInclination,
    OrbitNode,
    OrbitPerihelionArgument,
    OrbitMeanAnomaly,
    OrbitMeanMotion,
    OrbitEpoch,
    OrbitPerihelionDate,
    OrbitPeriod,
    OrbitValueCount
};

// One value's range: low and high ends, each included or not; zeroIsNone for a date that may be
// 0 (not given) besides its range. rule completes "<value> ..." or "the <name> ..." in a message.
struct OrbitValueRange {
    const char* name;
    double low;
    bool lowIncluded;
    double high;
    bool highIncluded;
    bool zeroIsNone;
    const char* rule;
};

// Julian days of 0 h on 1 January 1000 and of 0 h on 1 January 3001 (Gregorian; the first is
// included, the second not): the years where the planets' series and the precession that the
// integration uses hold.
const double OrbitFirstJulianDay = 2086302.5;
const double OrbitLastJulianDay = 2817152.5;
// The Sun's radius in AU: a perihelion distance a (1 - e) at or below it is inside the Sun.
const double SunRadiusAu = 695700.0 / 149597870.7;

// The range of value v (0 .. OrbitValueCount - 1); the range table of the README.
const OrbitValueRange& OrbitRange(int v);
// True when x is finite and within v's range (or 0 for a date that may be absent).
bool OrbitValueAccepted(int v, double x);

// What is wrong with a set whose values are each within their ranges.
enum OrbitSetProblem {
    OrbitSetUsable = 0,
    OrbitSetUndated,         // neither an epoch nor a perihelion date
    OrbitSetInsideSun,       // perihelion distance a (1 - e) within the Sun's radius
};
// The set's problem; the value it is reported on (OrbitEpoch, OrbitSemiMajorAxis) in *value.
OrbitSetProblem OrbitSetCheck(double e, double a, double epochJd, double perihelionJd, int* value);
// A sentence completing "<value> ..." or "the file ...": what the set needs.
const char* OrbitSetProblemRule(OrbitSetProblem problem);

// True when a perihelion a (1 - e) lies outside the Sun (both finite, a > 0, 0 <= e < 1).
bool PerihelionOutsideSun(double a, double e);


}  // namespace apc
