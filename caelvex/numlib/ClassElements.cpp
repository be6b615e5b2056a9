/*
 * Turns a position and velocity into classical orbital elements and writes a report of the work.
 * The state is first rotated to the ecliptic; the eccentricity, angular momentum and node vectors
 * computed from it then give shape and orientation. The eccentricity selects one of three conic
 * branches, which supply the size and either a mean anomaly or a perihelion time. Results gather
 * in one local record, which is checked before the element report is written and the caller's
 * outputs are set.
 */
#include "ClassElements.h"

#include <cmath>
#include <iomanip>
#include <istream>
#include <ostream>

#include "OrbitPrograms.h"
#include "PosVel.h"
#include "MathConstants.h"

namespace apc {

namespace {

// Below these relative sizes the node vector or the eccentricity vector carries no direction.
const double DegenerateNode = 1e-10;
// Compared with e directly, as e has no unit, while the node limit is scaled by the angular
// momentum.
const double DegenerateEcc = 1e-10;

// The meaning of size and time depends on type: semi-major axis and mean anomaly in degrees for an
// ellipse, semi-major axis and perihelion time for a hyperbola, perihelion distance and perihelion
// time for a parabola. The labels have to change along with them.
struct Elements6 {
    double size, e, time, i, node, w, period;
    int type;
    const char* sizeLabel;
    const char* timeLabel;
};

// Catches both NaN and infinity, such as those left by a division by a zero radius or zero angular
// momentum.
bool AllFinite(const Elements6& el)
{
    return std::isfinite(el.size) && std::isfinite(el.e) && std::isfinite(el.time) &&
           std::isfinite(el.i) && std::isfinite(el.node) && std::isfinite(el.w);
}

void WriteElementReport(std::ostream& out, const Elements6& el, double T0)
{
    out << "\n" << std::endl;
    out << "\nCLASSICAL ELEMENTS" << std::endl;
    out << "\nMain Orbital Elements" << std::endl;
    if (el.type == OrbitElliptic) {
        out << "\nThe Orbit is Elliptical." << std::endl;
        out << "Orbital elements { a, e, M, i, N, w}." << std::endl;
        out << "Elliptical orbits have 0 < e < 1." << std::endl;
    } else if (el.type == OrbitHyperbolic) {
        out << "\nThe Orbit is Hyperbolic." << std::endl;
        out << "Orbital elements { a, e, T, i, N, w}." << std::endl;
        out << "a < 0 and e > 1   T is time of perihelion passage." << std::endl;
        out << "A negative semi-major axis means the orbit is not closed and the eccntricity is > 1."
            << std::endl;
    } else {
        out << "\nThe Orbit is Parabolic." << std::endl;
        out << "Orbital elements { q, e, T, i, N, w}." << std::endl;
        out << "q is perihelion distance and e = 1.   T is time of perihelion passage." << std::endl;
    }
    out << std::setprecision(12) << std::setw(15) << "\n";
    out << "\n" << el.sizeLabel << "= " << el.size << std::endl;
    out << "\nEccentricity e = " << el.e << std::endl;
    out << "\n" << el.timeLabel << "= " << el.time << std::endl;
    out << "\nInclination i = " << el.i << std::endl;
    out << "\nLongitude of Ascending Node N = " << el.node << std::endl;
    out << "\nArguement of Perihelion w = " << el.w << std::endl;
    // Only the elliptic branch sets a period. The test also guards the mean longitude, which needs
    // time to be an angle rather than a date. Neither sum is reduced to 360 degrees.
    if (el.period != 0) {
        int Yr, Mo, D, H, Mi;
        double S;
        WriteEpochTime(out, T0, Yr, Mo, D, H, Mi, S);
        out << "\nPeriod = " << el.period << std::endl;
        out << "\nExtra Orbital Elements" << std::endl;
        out << "\nLongitude of Perihelion  w-bar = " << el.w + el.node << std::endl;
        out << "\nMean Longitude  L = " << el.w + el.time + el.node << std::endl;
    }
}

}  // namespace

// Velocities are in units where the gravitational parameter equals mass; k enters only when a
// motion is converted to time. Returns OrbitNotFinite with the output arguments untouched if an
// element fails the check, otherwise OrbitOK.
int ClassElements(std::ostream& out, std::istream& in, double obliquity, std::string name,
                  std::string epoch, double k, double mass, double T0, double x, double y,
                  double z, double vx, double vy, double vz, double& sizeOut, double& eOut,
                  double& timeOut, double& iOut, double& nodeOut, double& wOut, int& orbitType)
{
    out << std::setw(15) << "Classical Elements" << std::endl;
    out << "\n" << std::endl;
    out << std::setprecision(10) << "\n" << "\n";
    WriteOrbitInputs(out, obliquity, name, epoch, k, mass, T0);
    out << "\nThe Position of the object " << std::endl;
    out << "R0[1] " << x << "   " << "R0[2] " << y << "   " << "R0[3] " << z << std::endl;
    out << "\nThe Velocity of the object " << std::endl;
    out << "V0[1] " << vx << "   " << "V0[2] " << vy << "   " << "V0[3] " << vz << std::endl;
    out << "\n" << std::endl;

    out << "*** REDUCTION TO ECLIPTIC IF REQUIRED ***" << std::endl;
    // An obliquity of 0 leaves the vectors as given, for input that is already ecliptic.
    const double eps = obliquity * Q1z;
    const double ce = std::cos(eps), se = std::sin(eps);
    // Element 0 is padding, so that subscripts 1 to 3 stand for x, y and z.
    const double R[4] = {0, x, y * ce + z * se, z * ce - y * se};
    const double V[4] = {0, vx, vy * ce + vz * se, vz * ce - vy * se};

    out << "\n*** VECTORS E(K), H(K), AND N(K) ***" << std::endl;
    const double r = FNMG2(R[1], R[2], R[3]);
    const double vsq = FNVS2(V[1], V[2], V[3]);
    const double rv = FNDP2(R[1], R[2], R[3], V[1], V[2], V[3]);
    double E[4];
    // The eccentricity vector: it points to perihelion and its length is e.
    for (int kk = 1; kk <= 3; ++kk) E[kk] = (vsq / mass - 1 / r) * R[kk] - (rv / mass) * V[kk];
    const double H[4] = {0, R[2] * V[3] - R[3] * V[2], R[3] * V[1] - R[1] * V[3],
                         R[1] * V[2] - R[2] * V[1]};
    // The z axis crossed with H, pointing to the ascending node. It shrinks to nothing as the
    // orbit nears the ecliptic, and is replaced below in that case.
    double NN[4] = {0, -H[2], H[1], 0};

    out << "\n*** ELEMENTS A, E, AND Q ***" << std::endl;
    // Reciprocal of the semi-major axis, which stays finite through the parabola: with r = 1 and
    // mass = 1, vsq = 1 gives 1, vsq = 2 gives 0 and larger values are negative.
    const double alpha = 2 / r - vsq / mass;
    const double e = FNMG2(E[1], E[2], E[3]);
    const double p = FNVS2(H[1], H[2], H[3]) / mass;
    const double q = p / (1 + e);

    out << "\n*** ELEMENTS I, OO, AND W ***" << std::endl;
    Elements6 el = {0, e, 0, 0, 0, 0, 0, OrbitElliptic, "A", "MM"};
    const double h = FNMG2(H[1], H[2], H[3]);
    el.i = FNACN2(H[3] / h) / Q1z;
    double nn = FNMG2(NN[1], NN[2], NN[3]);
    // nn / h is the sine of the inclination, so this also catches a retrograde orbit near 180
    // degrees.
    const bool inEcliptic = nn <= DegenerateNode * h;
    if (inEcliptic) {
        // No ascending node: count the node from the equinox direction.
        NN[1] = 1;
        NN[2] = 0;
        nn = 1;
    }
    el.node = FNACN2(NN[1] / nn) / Q1z;
    // The arccosine covers only 0 to 180 degrees; the sign of y picks the half. A node along (0,
    // -1) gives 90 and becomes 270.
    if (NN[2] < 0) el.node = 360 - el.node;
    const bool circular = e <= DegenerateEcc;
    double xb, yb;
    if (circular) {
        // No perihelion: count from the node; the perifocal frame is the node direction and the
        // direction 90 degrees ahead of it in the orbit.
        el.w = 0;
        const double hx = H[1] / h, hy = H[2] / h, hz = H[3] / h;
        const double n1 = NN[1] / nn, n2 = NN[2] / nn, n3 = NN[3] / nn;
        const double m1 = hy * n3 - hz * n2, m2 = hz * n1 - hx * n3, m3 = hx * n2 - hy * n1;
        xb = FNDP2(R[1], R[2], R[3], n1, n2, n3);
        yb = FNDP2(R[1], R[2], R[3], m1, m2, m3);
    } else {
        if (inEcliptic) {
            el.w = FNACN2(E[1] / e) / Q1z;
            // Longitude is counted along the motion, so a retrograde orbit, with H[3] negative,
            // reverses the test.
            if (E[2] * H[3] < 0) el.w = 360 - el.w;
        } else {
            el.w = FNACN2(FNDP2(NN[1], NN[2], NN[3], E[1], E[2], E[3]) / (e * nn)) / Q1z;
            // A perihelion south of the ecliptic lies more than 180 degrees past the ascending
            // node.
            if (E[3] < 0) el.w = 360 - el.w;
        }
        // Position in the perifocal frame, from r = p - e * xb. The division by e is why a
        // circular orbit needs its own branch. With p = 1.5, e = 0.5 and r = 1, at perihelion, xb
        // is 1.
        xb = (p - r) / e;
        yb = rv * std::sqrt(p / mass) / e;
    }

    out << "\n*** ELEMENTS MM AND TT ***" << std::endl;
    out << "\n*** DETERMINE CONIC SECTION ***" << std::endl;
    // Tested first, so e from just above 0.999 to just below 1.001 counts as parabolic. There
    // alpha is close to 0 and the other branches would divide by it.
    if (std::fabs(1 - e) < 0.001) {
        out << "\n*** FOR PARABOLIC MOTION" << std::endl;
        out << "\n" << std::endl;
        el.type = OrbitParabolic;
        el.sizeLabel = "Q";
        el.timeLabel = "TT";
        el.size = q;
        const double D = rv / std::sqrt(mass);
        // Barker's equation for the parabola. Before perihelion rv is negative, so Mp is too and
        // the passage falls after T0.
        const double Mp = q * D + D * D * D / 6;
        const double n = std::sqrt(mass) * k;
        el.time = T0 - Mp / n;
    } else if (e > 1) {
        out << "\n*** FOR HYPERBOLIC MOTION" << std::endl;
        el.type = OrbitHyperbolic;
        el.sizeLabel = "A";
        el.timeLabel = "TT";
        el.size = 1 / alpha;
        // alpha is negative for a hyperbola, so the minus signs here and in the mean motion keep
        // the semi-minor axis and the square root real and positive.
        const double b = (-1 / alpha) * std::sqrt(e * e - 1);
        const double sinhF = yb / b;
        const double F = FNGSH(sinhF);
        // Kepler's equation in its hyperbolic form, e sinh F - F.
        const double Mh = sinhF * e - F;
        const double n = (-alpha) * k * std::sqrt(-alpha * mass);
        el.time = T0 - Mh / n;
    } else {
        out << "\n*** FOR ELLIPTIC MOTION" << std::endl;
        el.size = 1 / alpha;
        const double b = (1 / alpha) * std::sqrt(1 - e * e);
        // Cosine of the eccentric anomaly: xb is measured from the focus, and adding e moves the
        // origin to the centre of the ellipse.
        const double cx = alpha * xb + e;
        const double sx = yb / b;
        // Both cosine and sine are passed, since the cosine alone would leave the half of the
        // orbit open.
        const double Ecc = ArcFromCosSin(cx, sx, Q1z);
        const double Me = Ecc - sx * e;
        el.time = Me / Q1z;
        // Pi to 10 decimals, as the orbit programs were written.
        el.period = (2 * kPiTo10Decimals / k) * std::sqrt(1 / (alpha * mass * alpha * alpha));
    }
    // Has to come before the report and the assignments, so that a failed reduction neither prints
    // elements nor changes the caller's values.
    if (!AllFinite(el)) return OrbitNotFinite;

    WriteElementReport(out, el, T0);
    sizeOut = el.size;
    eOut = el.e;
    timeOut = el.time;
    iOut = el.i;
    nodeOut = el.node;
    wOut = el.w;
    orbitType = el.type;
    PressEnter(out, in, "\nEnd of Main Program - Close this box before recompiling.\n");
    return OrbitOK;
}

}  // namespace apc
