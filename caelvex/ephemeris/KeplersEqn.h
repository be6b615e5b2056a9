#pragma once

// Kepler's equation M = E - e sin E of an elliptic orbit (0 <= e < 1) and the anomalies around it.
// Angles in radians. The names live in this namespace so that PI, solve and apply meet no other
// code's; callers write KeplersEqn::solve or bring the names in with a using-declaration.
// Source: Meeus, Astronomical Algorithms, 2nd ed., ch. 30 (the iteration E = M + e sin E and the
// true anomaly from tan(v/2) = sqrt((1 + e)/(1 - e)) tan(E/2)); solveApprox is Lagrange's
// expansion of E in powers of e (Brouwer and Clemence, Methods of Celestial Mechanics, 1961).
// Failure: nothing is reported; e >= 1 or a NaN argument gives NaN or a meaningless angle.
namespace KeplersEqn {

// Pi as the nearest double; alphaToTheta and thetaToAlpha compare their angle with it.
extern const double PI;

// Eccentric anomaly E for the mean anomaly M, by a fixed number of fixed-point iterations
// E = e sin E + M set by the eccentricity alone: 6k + 1, where k (1 to 8) is the first of the
// thresholds 0.1, 0.2, ..., 0.8 that e does not exceed, and k = 9 (55 iterations) beyond 0.8 or
// for an e that is not a number. No convergence test: the value after the last iteration is
// returned (about 2e-9 rad from the root at e = 0.1, 0.015 at e = 0.967). Not reduced.
double solve(double e, double M);

// True anomaly for the eccentric anomaly E: PI for E == PI; continuous through PI, [0, PI) for E
// in [0, PI) and (PI, 2 PI] for E in (PI, 2 PI]; other E give the angle shifted by whole turns.
double alphaToTheta(double E, double e);

// Mean anomaly of Kepler's equation: E - e sin E.
double apply(double e, double E);

// Eccentric anomaly from the series in powers of e through e^6.
double solveApprox(double e, double M);

// True anomaly for the mean anomaly M: alphaToTheta(solve(e, M), e).
double MToTheta(double M, double e);

// Eccentric anomaly for the true anomaly theta: the inverse of alphaToTheta.
double thetaToAlpha(double theta, double e);

} // namespace KeplersEqn
