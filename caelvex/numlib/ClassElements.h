// Classical two-body elements from a heliocentric equatorial position and velocity (the inverse
// of PosVel), with the orbit type and a running report.
// Source: Bate, Mueller and White, Fundamentals of Astrodynamics (Dover, 1971), ch. 2 (sec. 2.4,
// the orbital elements from r and v).
#pragma once

#include <iosfwd>
#include <string>

namespace apc {

enum OrbitType { OrbitElliptic = 1, OrbitHyperbolic = 2, OrbitParabolic = 3 };

// Writes its report to out and reads one character from in at the end (pass an empty stream
// when nobody answers). sizeOut is a (negative when hyperbolic) or q (parabolic); timeOut is M in
// degrees (elliptic) or the time of perihelion passage. An orbit in the ecliptic gets node 0
// (w then counts from the equinox direction); a circular orbit gets w = 0 (M then counts from
// the node). Returns OrbitOK, or OrbitNotFinite (outputs not written) for a state that gives no
// orbit, such as a zero position or zero velocity.
int ClassElements(std::ostream& out, std::istream& in, double obliquity, std::string name,
                  std::string epoch, double k, double mass, double T0, double x, double y,
                  double z, double vx, double vy, double vz, double& sizeOut, double& eOut,
                  double& timeOut, double& iOut, double& nodeOut, double& wOut, int& orbitType);

}  // namespace apc
