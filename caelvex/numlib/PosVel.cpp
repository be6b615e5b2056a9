/*
 * Computes where a body on a two-body orbit is and how fast it moves, reporting each stage as it
 * goes. The main routine picks one of three conic solvers, which finds the anomaly by Newton's
 * method and fills a position and velocity in the orbit plane. That pair is turned into ecliptic
 * axes by two unit vectors, then into equatorial axes by the obliquity. The caller's outputs are
 * written only after the iteration has converged and all six components have proved finite. Stream
 * precision set along the way carries over to later report lines.
 */
#include "PosVel.h"

#include <cmath>
#include <iomanip>
#include <istream>
#include <ostream>

#include "AADate.h"
#include "OrbitPrograms.h"

namespace apc {

namespace {


// Perifocal position and velocity of one conic case.
struct Perifocal {
    // Axes lie in the orbit plane with the focus as origin: x points to perihelion, y a quarter
    // turn ahead in the direction of motion.
    double xp, yp, vxp, vyp;
};

void WriteF(std::ostream& out, double F) { out << "\nF = " << F << std::endl; }

// Solves Kepler's equation E - e sin E = M. With e = 0.1 and M = 90 degrees, E starts at 1.5708, F
// is -0.1, and the first step gives E = 1.6708 with F about 0.0005.
bool SolveElliptic(std::ostream& out, double a, double e, double M, double mass, Perifocal& p)
{
    out << "\n*** ELLIPTIC MOTION ***" << std::endl;
    const double Mr = Q1z * M;
    double E = Mr;
    for (int step = 0;; ++step) {
        const double F = E - e * std::sin(E) - Mr;
        WriteF(out, F);
        // A NaN never passes this test, so bad input runs on to the step bound and returns false
        // instead of looping forever.
        if (std::fabs(F) < 1e-6) break;
        if (step >= OrbitMaxNewtonSteps) return false;
        E = E - F / (1 - e * std::cos(E));
    }
    const double r = a * (1 - e * std::cos(E));
    // The factor k is left out of the rate, which is why velocities come out divided by k.
    const double Edot = std::sqrt(mass / a) / r;
    const double b = a * std::sqrt(1 - e * e);
    p.xp = a * (std::cos(E) - e);
    p.yp = b * std::sin(E);
    p.vxp = -a * Edot * std::sin(E);
    p.vyp = b * Edot * std::cos(E);
    return true;
}

// Here a must be negative, so that -1 / a is positive. With a positive a and positive mass the
// square root gives NaN, and the iteration ends at its bound with false.
bool SolveHyperbolic(std::ostream& out, double a, double e, double T, double T0, double k,
                     double mass, Perifocal& p)
{
    out << "\n*** HYPERBOLIC MOTION ***" << std::endl;
    // Unlike the rates further down, the mean motion needs k, because it multiplies a time
    // difference in days.
    const double n = (-1 / a) * k * std::sqrt((-1 / a) * mass);
    const double Mh = (T0 - T) * n;
    double H = Mh;
    for (int step = 0;; ++step) {
        const double F = e * FNSH(H) - H - Mh;
        WriteF(out, F);
        if (std::fabs(F) < 1e-7) break;
        if (step >= OrbitMaxNewtonSteps) return false;
        H = H - F / (e * FNCH(H) - 1);
    }
    const double r = a * (1 - e * FNCH(H));
    const double Hdot = std::sqrt(mass / (-a)) / r;
    const double b = -a * std::sqrt(e * e - 1);
    p.xp = a * (FNCH(H) - e);
    p.yp = b * FNSH(H);
    p.vxp = a * Hdot * FNSH(H);
    p.vyp = b * Hdot * FNCH(H);
    return true;
}

// D is a parabolic anomaly with r = q + D * D / 2. For positive q the Newton divisor is at least
// q, so it cannot vanish; D is zero at perihelion and negative before it.
bool SolveParabolic(std::ostream& out, double q, double T, double T0, double k, double mass,
                    Perifocal& p)
{
    out << "\n*** PARABOLIC MOTION ***" << std::endl;
    const double n = std::sqrt(mass) * k;
    const double Mp = (T0 - T) * n;
    double D = Mp;
    for (int step = 0;; ++step) {
        const double F = D * D * D / 6 + q * D - Mp;
        WriteF(out, F);
        if (std::fabs(F) < 1e-7) break;
        if (step >= OrbitMaxNewtonSteps) return false;
        D = D - F / (D * D / 2 + q);
    }
    const double r = D * D / 2 + q;
    const double Ddot = std::sqrt(mass) / r;
    p.xp = q - D * D / 2;
    p.yp = std::sqrt(2 * q) * D;
    p.vxp = -D * Ddot;
    p.vyp = std::sqrt(2 * q) * Ddot;
    return true;
}

}  // namespace

double FNSH(double x) { return (std::exp(x) - std::exp(-x)) / 2; }
double FNCH(double x) { return (std::exp(-x) + std::exp(x)) / 2; }

void CalendarOfJulianDay(double JD, int& year, int& month, int& day, int& hour, int& minute,
                         double& second)
{
    // Get fills long references, which the int outputs cannot bind to, hence the temporaries; the
    // seconds are a double already and go straight through.
    long Y = 0, Mo = 0, D = 0, H = 0, Mi = 0;
    CAADate(JD, true).Get(Y, Mo, D, H, Mi, second);
    year = static_cast<int>(Y);
    month = static_cast<int>(Mo);
    day = static_cast<int>(D);
    hour = static_cast<int>(H);
    minute = static_cast<int>(Mi);
}

void PressEnter(std::ostream& out, std::istream& in, const char* text)
{
    out << text;
    // On an exhausted stream get returns at once, so the report runs through without waiting. Only
    // one character is taken, so extra typed characters answer later pauses.
    in.get();
    out << std::endl;
}

void WriteOrbitInputs(std::ostream& out, double obliquity, const std::string& name,
                      const std::string& epoch, double k, double mass, double T0)
{
    out << "Obliquity of Ecliptic: " << obliquity << std::endl;
    out << "Object Name: " << name << std::endl;
    out << "Epoch: " << epoch << std::endl;
    out << "Gravitational Constant: " << k << std::endl;
    out << "Combined Mass: " << mass << std::endl;
    out << std::setprecision(14) << "T0: " << T0 << std::endl;
}

void WriteEpochTime(std::ostream& out, double T0, int& year, int& month, int& day, int& hour,
                    int& minute, double& second)
{
    CalendarOfJulianDay(T0, year, month, day, hour, minute, second);
    out << "\nEpoch Time To = " << T0 << std::endl;
    out << "\nThe Epoch Time is Julian Day " << T0 << std::endl;
    out << "\nYear " << year << "    " << "Month " << month << "    " << "Day " << day << "    "
        << "Hour " << hour << "    " << "Min " << minute << "    " << "Sec " << second << std::endl;
}

int PosVel(std::ostream& out, std::istream& in, double obliquity, std::string name,
           std::string epoch, double k, double mass, double T0, double a, double e, double M,
           double i, double N, double w, char* /*nameBuffer*/, char* /*epochBuffer*/, int& year,
           int& month, int& day, int& hour, int& minute, double& second, double& T0Out,
           double& x, double& y, double& z, double& vx, double& vy, double& vz)
{
    out << std::setw(15) << "Position and Velocity" << std::endl;
    out << "\n" << std::endl;
    out << std::setprecision(10) << "\n";
    // This leaves the stream at 14 digits, so the elements below are printed with 14, not the 10
    // set just above.
    WriteOrbitInputs(out, obliquity, name, epoch, k, mass, T0);
    out << "Semi-Majot Axis a: " << a << std::endl;
    out << "Eccentricity e: " << e << std::endl;
    out << "Mean Anomaly M: " << M << std::endl;
    out << "Inclination i: " << i << std::endl;
    out << "Node N: " << N << std::endl;
    out << "Arg Perihelion w: " << w << std::endl;
    out << "\n" << std::endl;
    PressEnter(out, in, "\nPress Enter Key to Continue : ");

    const double eps = obliquity * Q1z;
    const double ir = i * Q1z, Nr = N * Q1z, wr = w * Q1z;
    out << "NEWTON-RAPHSON SOLUTION" << std::endl;

    Perifocal p = {0, 0, 0, 0};
    bool solved;
    // The near-parabolic test must come first: e = 1.0005 also exceeds 1 but belongs here. In this
    // branch a is taken as the perihelion distance, and M as the time of perihelion passage, as in
    // the hyperbolic one.
    if (std::fabs(1 - e) < 0.001)
        solved = SolveParabolic(out, a, M, T0, k, mass, p);
    else if (e > 1)
        solved = SolveHyperbolic(out, a, e, M, T0, k, mass, p);
    else
        solved = SolveElliptic(out, a, e, M, mass, p);
    if (!solved) return OrbitNoConvergence;

    out << "\n*** UNIT VECTORS PP AND QQ ***" << std::endl;
    // PP points to perihelion and QQ a quarter turn ahead, both in ecliptic axes; index 0 is
    // padding. With all three angles zero they are (1, 0, 0) and (0, 1, 0).
    const double PP[4] = {0, std::cos(wr) * std::cos(Nr) - std::sin(wr) * std::sin(Nr) * std::cos(ir),
                          std::cos(wr) * std::sin(Nr) + std::sin(wr) * std::cos(Nr) * std::cos(ir),
                          std::sin(wr) * std::sin(ir)};
    const double QQ[4] = {0, -std::sin(wr) * std::cos(Nr) - std::cos(wr) * std::sin(Nr) * std::cos(ir),
                          -std::sin(wr) * std::sin(Nr) + std::cos(wr) * std::cos(Nr) * std::cos(ir),
                          std::cos(wr) * std::sin(ir)};

    out << "\n*** POSITION AND VELOCITY ***" << std::endl;
    double R[4], V[4];
    for (int kk = 1; kk <= 3; ++kk) {
        R[kk] = PP[kk] * p.xp + QQ[kk] * p.yp;
        V[kk] = PP[kk] * p.vxp + QQ[kk] * p.vyp;
    }

    out << "\n*** REDUCTION TO EQUATOR IF REQUIRED ***" << std::endl;
    const double ce = std::cos(eps), se = std::sin(eps);
    // Rotation about the x axis, which both frames share, so X is unchanged. An obliquity of 0
    // leaves the ecliptic components as they are.
    const double X = R[1], Y = R[2] * ce - R[3] * se, Z = R[3] * ce + R[2] * se;
    const double VX = V[1], VY = V[2] * ce - V[3] * se, VZ = V[3] * ce + V[2] * se;
    // The elliptic iteration never uses a, so a negative a still converges and shows up only here,
    // as NaN from the square root of mass / a. Returning now leaves every output untouched.
    if (!std::isfinite(X) || !std::isfinite(Y) || !std::isfinite(Z) || !std::isfinite(VX) ||
        !std::isfinite(VY) || !std::isfinite(VZ))
        return OrbitNotFinite;

    PressEnter(out, in, "\nPress Enter Key to Continue : ");
    out << "\nPOSITION AND VELOCITY" << std::endl;
    out << "\nPosition" << std::endl;
    out << X << "    " << Y << "    " << Z << std::endl;
    out << "\nVelocity" << std::endl;
    out << VX << "    " << VY << "    " << VZ << std::endl;

    WriteEpochTime(out, T0, year, month, day, hour, minute, second);
    T0Out = T0;
    x = X;
    y = Y;
    z = Z;
    vx = VX;
    vy = VY;
    vz = VZ;
    PressEnter(out, in, "\nEnd of Main Program - Close this box before recompiling.\n");
    return OrbitOK;
}

}  // namespace apc
