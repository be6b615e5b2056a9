// Perturbed orbit of a minor planet: force model (Sun and the eight planets Mercury..Neptune),
// the right-hand side for SolverDE, the ephemeris operation and the console element routines.
// Source: Montenbruck and Pfleger, Astronomy on the Personal Computer, 4th ed. (Springer, 2000),
// ch. 5 (Special Perturbations), integrated with SolverDE (APC_DE.h).
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "APC_Planets.h"
#include "APC_VecMat3D.h"

namespace apc {

// The heliocentric place (AU, ecliptic and equinox J2000) of Mercury..Neptune that the force model
// takes at Mjd: the planet's series (APC_Planets.h) precessed to J2000, or for Venus and Mars to
// Neptune a
// Chebyshev series fitted to it over a fixed interval, within 2e-12 AU of it. Zero for others.
Vec3D PlanetPlace(PlanetType planet, double Mjd);
// Heliocentric acceleration (AU/d^2) of a massless body at r (AU, ecliptic J2000) at Mjd.
Vec3D Accel(double Mjd, const Vec3D& r);
// y[1..3] position, y[4..6] velocity (ecliptic J2000); writes dydt[0..6].
void F(double t, double y[], double dydt[]);
// The same with the Sun's attraction only (two-body motion).
void F_SunOnly(double t, double y[], double dydt[]);
// Evaluations of F and F_SunOnly made on the calling thread so far (for measurements).
long NumIntForceEvaluations();

// Osculating elements; angles in degrees, epoch a Gregorian date at 0 h plus the fraction of
// day, equinox as a year.
struct NumIntElements {
    double a;
    double e;
    double i;
    double Omega;
    double omega;
    double M;
    int year;
    int month;
    double day;
    double equinox;
};

struct NumIntRow {
    double mjd;
    Vec3D r;       // heliocentric ecliptic, AU, equinox of the elements
    double delta;  // geocentric distance before the light-time correction, AU
    Vec3D r_equ;   // geocentric equatorial, light-time corrected; phi = RA, theta = Dec
};

// Limits of what NumIntEphemeris (and GetElm) accept. Semi-major axis below 1e4 AU; the
// equinox a year from 1000 to 3000, where the precession polynomials hold.
const double MaxSemiMajorAxis = 1e4;
const double MinEquinoxYear = 1000.0;
const double MaxEquinoxYear = 3000.0;
// At most this many rows after the first, and no row farther than this from the elements'
// epoch (100 years): the integration then stays well under a second.
const int NumIntMaxCount = 100000;
const double NumIntMaxSpanDays = 36525.0;
// Force evaluations one ephemeris may spend (about 7 microseconds each; 100 years of a main-belt
// orbit take about 28,000); a very eccentric orbit that needs more stops with
// NumInt_TooManySteps instead of blocking its caller.
const long NumIntMaxEvaluations = 60000;

enum NumIntStatus {
    NumInt_OK = 0,
    NumInt_NotElliptic,      // e outside [0, 1) or a <= 0
    NumInt_BadElements,      // a value that is not finite, or an epoch or equinox out of range
    NumInt_BadRequest,       // negative count, step or date not usable
    NumInt_IntegratorFailed, // the integrator refused its arguments
    NumInt_TooManySteps,     // the restart bound was reached
    NumInt_NotFinite,        // the integration produced no finite state or row
    NumInt_TooFarFromEpoch   // a row lies more than NumIntMaxSpanDays from the epoch
};

enum NumIntForces { NumInt_Planets, NumInt_SunOnly };

// One row per date first, first + step, ... (count + 1 rows), integrating from the elements'
// epoch. rows is cleared first and holds only complete rows on failure. Refused before any work:
// elements that are not finite, not elliptic (0 <= e < 1, 0 < a < MaxSemiMajorAxis), an
// inclination outside 0..180 degrees, a node, perihelion or mean anomaly beyond +-360 (the ranges
// of ElementRanges.h), a perihelion a (1 - e) inside the Sun, an equinox or an epoch year outside
// MinEquinoxYear..MaxEquinoxYear, an epoch or first date outside the calendar (month 1..12, day 0
// to below 32, year MjdFirstYear..MjdLastYear), a count outside 0..NumIntMaxCount,
// a step that is not positive, and rows farther than NumIntMaxSpanDays from the epoch. Every
// row returned with NumInt_OK is finite.
NumIntStatus NumIntEphemeris(const NumIntElements& elements, int year, int month, int day, int count,
                             double step, std::vector<NumIntRow>& rows,
                             NumIntForces forces = NumInt_Planets);
// A sentence for the caller's message.
const char* NumIntStatusText(NumIntStatus status);

// NumIntEphemeris keeps the integrations it made on this thread, so that a later call for the
// same elements goes on from the nearest kept state (the very bits an integration from the epoch
// gives). This drops them: the next call integrates from the epoch (for measurements).
void NumIntForgetIntegrations();

// Nine lines and an empty line: epoch, a, e, i, Omega, omega, M (radians in), equinox.
std::ostream& WriteElm(std::ostream& os, double Mjd, double a, double e, double i, double Omega,
                       double omega, double M, double T_eqx);
// Reads an eight-line element file and reports it on os; false when the file cannot be opened,
// a value cannot be read or is out of range (as NumIntEphemeris checks its elements); the
// outputs are then unchanged.
bool GetElm(const std::string& filename, double& Mjd0, double& a, double& e, double& M, Mat3D& PQR,
            double& T_eqx0, std::ostream& os);
// Asks on os for the ephemeris span, step and equinox and reads them from is; false when an
// answer is not a number, a date the calendar does not hold, a step that is not positive or an
// equinox out of range (the outputs are then unchanged).
bool GetEph(std::istream& is, std::ostream& os, double& MjdStart, double& Step, double& MjdEnd,
            double& T_eqx);

}  // namespace apc
