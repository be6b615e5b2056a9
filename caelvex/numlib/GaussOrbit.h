// Gauss's preliminary orbit from three observed directions: Start reads the astrometry file,
// GaussMethod iterates for one root of the Gauss-Lagrange equation, DumpElem writes the elements.
// Times are MJD, distances AU, angles radians. The operations never end the process: every
// failure comes back as a GaussStatus, and the caller shows GaussStatusText.
// Source: Gauss's method as in Montenbruck and Pfleger, Astronomy on the Personal Computer, 4th ed.
// (Springer, 2000), ch. 11 (Orbit Determination).
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>

#include "APC_VecMat3D.h"

namespace apc {

enum GaussStatus {
    GaussOK = 0,
    GaussFileUnreadable = 1,     // the astrometry file cannot be opened
    GaussMalformedInput = 2,     // a missing field, a field that is not a number or out of range
    GaussEqualTimes = 3,         // two observations at the same time
    GaussCoplanarDirections = 4, // the three directions lie in one plane through the observer
    GaussRootNumber = 5,         // the root asked for does not exist (the later pass found fewer)
    GaussNoConvergence = 6,      // 20 passes without settling; the elements are those of the last
    GaussNotFinite = 7           // the elements are not finite numbers
};

const char* GaussStatusText(int status);

// Passes of the iteration, its tolerance on the middle distance, and the bound of the Newton and
// bisection root finders (neither has another bound).
const int GaussMaxPasses = 20;
const int GaussMaxRootSteps = 200;

// Reads the file: the object's name (cut to nameSize - 1 characters) and three observations
// "year month day.frac  h m s.ss  +-d m s.s" (rest of each line ignored). Fills the Sun's
// positions and the unit directions, ecliptic of T_eqx = (year of observation 3 - 2000)/100, and
// writes the report's first two lines to out. On failure nothing is written to out.
GaussStatus Start(std::ostream& out, const char* file, char* name, std::size_t nameSize,
                  Vec3D R_Sun[3], Vec3D e[3], double Mjd[3], double& T_eqx);

// The iteration for root n of 1..n_sol (n_sol is set from the equation). Elements: perihelion
// time, perihelion distance, eccentricity, inclination, node, argument of perihelion. On
// GaussNoConvergence the elements of the last pass are written; on other failures none.
GaussStatus GaussMethod(const Vec3D R_Sun[3], const Vec3D e[3], const double Mjd[3], int& n,
                        int& n_sol, double& Mjd_p, double& q, double& ecc, double& inc,
                        double& Omega, double& omega);

// Lines 3 to 11 of the report; the epoch is 0 h of the given calendar day (UTC).
std::ostream& DumpElem(std::ostream& out, double Mjd_p, double q, double ecc, double inc,
                       double Omega, double omega, double T_eqx, int year, int month, int day);
// The same with today's date from the system clock.
std::ostream& DumpElem(std::ostream& out, double Mjd_p, double q, double ecc, double inc,
                       double Omega, double omega, double T_eqx);

// Roots of the Gauss-Lagrange equation SunDistanceFromDynamics(rho) = SunDistanceFromGeometry(rho):
// n_sol is 1 or 2.
void SolveGL(double gamma, double R, double A, double B, double& rho_a, double& rho_b,
             double& rho_c, int& n_sol);
// The object's distance from the Sun (AU) at geocentric distance rho, from the dynamics,
// (B / (A - rho))^(1/3) (NaN for a negative base), and from the triangle Sun-Earth-object with
// the Sun at R and gamma the cosine of the elongation.
double SunDistanceFromDynamics(double B, double A, double rho);
double SunDistanceFromGeometry(double gamma, double R, double rho);
double BiSect(double gamma, double R, double A, double B, double x1, double x2);
double Newton(double gamma, double R, double A, double B, double rho0, bool& failed);
// Root n (1-based) of n_sol; false when n is outside 1..n_sol.
bool Select(double rho_a, double rho_b, double rho_c, int n_sol, int n, double& rho);
// Light-time corrected times and the intervals tau = kGauss * dt between them.
void Retard(const double Mjd[3], const double rho[3], double t[3], double tau[3]);

// Placeholders of the program set.
int ImprovedOrbit(int n, double* out);
int Program_1(int n, double* out);
int Program_2(int n, double* out);
int Program_3(int n, double* out);

}  // namespace apc

namespace apc {

// One orbit determination as the Orbital Data dialog runs it: Start, GaussMethod for every root
// (the elements of the last root remain), DumpElem. The report (eleven lines) is built in memory,
// so no file next to the user's astrometry file is created, truncated or deleted.
struct GaussRun {
    GaussStatus status;  // GaussOK, GaussNoConvergence (elements usable, with a warning) or a failure
    char name[64];       // the object's name, cut to the buffer
    int n_sol;
    double Mjd_p, q, ecc, inc, Omega, omega, T_eqx;
    std::string report;  // empty on failure
};

// year, month, day: the epoch of the report (0 h UTC); pass 0 for today from the system clock.
GaussRun RunGaussOrbit(const char* astrometryFile, int year = 0, int month = 0, int day = 0);

}  // namespace apc
