// One pass of a two-body differential correction of a heliocentric state from observed right
// ascensions and declinations (least squares on the normal equations), with a running report.
// The observations, the Sun's positions and the corrected state are kept between calls, so a
// further pass improves the state the previous pass left.
// Source: differential correction by least squares on the normal equations, as in Bate, Mueller
// and White, Fundamentals of Astrodynamics (Dover, 1971), ch. 2.
#pragma once

#include <iosfwd>
#include <string>

namespace apc {

// Observations the tables hold.
const int ImproveMaxObservations = 25;

// out: the report; in: the final pause reads one character (pass an empty stream when nobody
// answers). Arrays are 1-based (index 0 unused): DAout/DDout residuals (hours, degrees) written
// at 1..n; TA observation times (Julian day - 2440000), AO right ascensions (hours), DO
// declinations (degrees). T0: epoch of the state, Julian day - 2440000. pass 0: first pass on the
// arguments; otherwise a further pass on the stored state (the arguments TA..E6 are ignored).
// Returns OrbitOK, or a failure status of OrbitPrograms.h: then the corrected state and the
// corrections are not written, and the stored state keeps the last successfully corrected one.
int Improve(std::ostream& out, std::istream& in, double* DAout, double* DDout, const double* TA,
            const double* AO, const double* DO, int n, int PC, double obliquity,
            std::string name, std::string epoch, double K, double mass, double T0, double E1,
            double E2, double E3, double E4, double E5, double E6, int pass, double& E1out,
            double& E2out, double& E3out, double& E4out, double& E5out, double& E6out,
            double& DE1out, double& DE2out, double& DE3out, double& DE4out, double& DE5out,
            double& DE6out);

// Forgets the stored observations and state (the state a process starts with).
void ImproveReset();

// Geocentric equatorial place of the Sun (AU) at the Julian day JD, from the solar position layer,
// written to RR[1..3]. False (RR untouched) when the layer refuses the date.
bool SunVector(double JD, double* RR);

// A right-ascension difference in hours reduced to [-12, 12), so 23h59m to 0h01m is 2 minutes.
double WrapHours(double dRA);

}  // namespace apc
