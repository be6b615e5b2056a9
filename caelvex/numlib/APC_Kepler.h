// Two-body motion: Kepler's equation, orbital-plane position and velocity, Gaussian vectors,
// elements from a state vector or from two positions.
// Units: AU, days, radians; GM in AU^3/d^2.
// Source: Montenbruck and Pfleger, Astronomy on the Personal Computer, 4th ed. (Springer, 2000),
// ch. 4 (Cometary Orbits: Kepler's equation, hyperbolic and near-parabolic orbits, Gaussian
// vectors) and ch. 11 (Orbit Determination: elements from two positions, the sector-to-triangle
// ratio).
// Failure: no status; EccAnom and HypAnom stop after 15 Newton steps with a note on the error
// stream and return the last iterate; a NaN argument gives NaN results.
#pragma once

#include "APC_VecMat3D.h"

namespace apc {

const double eps_mach = 2.220446049250313e-16;

// Eccentric anomaly for mean anomaly M and 0 <= e < 1.
double EccAnom(double M, double e);
// Hyperbolic anomaly for hyperbolic mean anomaly Mh and e > 1.
double HypAnom(double Mh, double e);
// Position and velocity in the orbital plane (x towards perihelion).
void Ellip(double GM, double M, double a, double e, Vec3D& r, Vec3D& v);
void Hyperb(double GM, double t0, double t, double a, double e, Vec3D& r, Vec3D& v);
void Stumpff(double E2, double& c1, double& c2, double& c3);
void Parab(double GM, double t0, double t, double q, double e, Vec3D& r, Vec3D& v);
// Position and velocity in the frame of PQR for any eccentricity.
void Kepler(double GM, double t0, double t, double q, double e, const Mat3D& PQR, Vec3D& r, Vec3D& v);
// Rotation from the orbital plane to the reference frame; columns P, Q, R.
Mat3D GaussVec(double Omega, double i, double omega);
// Osculating elliptic elements of a bound state vector.
void Elements(double GM, const Vec3D& r, const Vec3D& v, double& a, double& e, double& i,
              double& Omega, double& omega, double& M);
// Elements from two heliocentric positions at two MJDs.
void Elements(double GM, double Mjd_a, double Mjd_b, const Vec3D& r_a, const Vec3D& r_b,
              double& Mjd_p, double& q, double& e, double& i, double& Omega, double& omega);
// Sector-to-triangle ratio for two positions and the modified interval tau = sqrt(GM) dt.
double FindEta(const Vec3D& r_a, const Vec3D& r_b, double tau);

}  // namespace apc
