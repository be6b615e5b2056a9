// Position and velocity from classical two-body elements (elliptic, hyperbolic or parabolic),
// with a running report. The element set: size a (or q when |1 - e| < 0.001), e, M in degrees
// (elliptic) or T, the time of perihelion passage (otherwise), i, N, w in degrees (ecliptic).
// Results are heliocentric equatorial: AU and AU per day divided by k.
// Source: Bate, Mueller and White, Fundamentals of Astrodynamics (Dover, 1971), ch. 2 (sec. 2.5,
// r and v from the orbital elements), with the anomalies of ch. 4.
#pragma once

#include <iosfwd>
#include <string>

namespace apc {

// Most Newton steps an anomaly iteration of the orbit programs takes before giving up.
const int OrbitMaxNewtonSteps = 500;

// Writes its report to out; each "Press Enter" pause reads one character from in (pass an empty
// stream when nobody answers). Returns OrbitOK, or OrbitNoConvergence when the anomaly iteration
// fails (non-finite or out-of-domain elements); then the outputs are not written.
// nameBuffer and epochBuffer are neither read nor written.
int PosVel(std::ostream& out, std::istream& in, double obliquity, std::string name,
           std::string epoch, double k, double mass, double T0, double a, double e, double M,
           double i, double N, double w, char* nameBuffer, char* epochBuffer, int& year,
           int& month, int& day, int& hour, int& minute, double& second, double& T0Out,
           double& x, double& y, double& z, double& vx, double& vy, double& vz);

// Hyperbolic sine and cosine of the hyperbolic case.
double FNSH(double x);
double FNCH(double x);

// Calendar date and clock time (Gregorian) of a Julian day.
void CalendarOfJulianDay(double JD, int& year, int& month, int& day, int& hour, int& minute,
                         double& second);

// Report pieces the orbit programs share.
// Writes text, waits for one character from in, ends the line.
void PressEnter(std::ostream& out, std::istream& in, const char* text);
// The input lines: obliquity, object name, epoch, k, combined mass and T0 (T0 with 14 digits,
// which stay in force for what follows).
void WriteOrbitInputs(std::ostream& out, double obliquity, const std::string& name,
                      const std::string& epoch, double k, double mass, double T0);
// The epoch lines: T0 as a Julian day and as a calendar date, which is given back.
void WriteEpochTime(std::ostream& out, double T0, int& year, int& month, int& day, int& hour,
                    int& minute, double& second);

}  // namespace apc
