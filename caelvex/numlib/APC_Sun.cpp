// Solar series: geocentric ecliptic and equatorial position of the Sun.
#include "APC_Sun.h"

#include <cmath>

#include "APC_Math.h"
#include "APC_Pert.h"
#include "APC_PlanetTables.h"
#include "APC_PrecNut.h"

namespace apc {

namespace {

// Rows (k, j, n: lc, ls, rc, rs, bc, bs); lc..bs in arcseconds, rc and rs in 1e-6 AU.
const PertRow VenusRows[23] = {
    {1, 0, 0, -0.22, 6892.76, -16707.37, -0.54, 0.0, 0.0},
    {1, 0, 1, -0.06, -17.35, 42.04, -0.15, 0.0, 0.0},
    {1, 0, 2, -0.01, -0.05, 0.13, -0.02, 0.0, 0.0},
    {2, 0, 0, 0.0, 71.98, -139.57, 0.0, 0.0, 0.0},
    {2, 0, 1, 0.0, -0.36, 0.70, 0.0, 0.0, 0.0},
    {3, 0, 0, 0.0, 1.04, -1.75, 0.0, 0.0, 0.0},
    {0, -1, 0, 0.03, -0.07, -0.16, -0.07, 0.02, -0.02},
    {1, -1, 0, 2.35, -4.23, -4.75, -2.64, 0.0, 0.0},
    {1, -2, 0, -0.10, 0.06, 0.12, 0.20, 0.02, 0.0},
    {2, -1, 0, -0.06, -0.03, 0.20, -0.01, 0.01, -0.09},
    {2, -2, 0, -4.70, 2.90, 8.28, 13.42, 0.01, -0.01},
    {3, -2, 0, 1.80, -1.74, -1.44, -1.57, 0.04, -0.06},
    {3, -3, 0, -0.67, 0.03, 0.11, 2.43, 0.01, 0.0},
    {4, -2, 0, 0.03, -0.03, 0.10, 0.09, 0.01, -0.01},
    {4, -3, 0, 1.51, -0.40, -0.88, -3.36, 0.18, -0.10},
    {4, -4, 0, -0.19, -0.09, -0.38, 0.77, 0.0, 0.0},
    {5, -3, 0, 0.76, -0.68, 0.30, 0.37, 0.01, 0.0},
    {5, -4, 0, -0.14, -0.04, -0.11, 0.43, -0.03, 0.0},
    {5, -5, 0, -0.05, -0.07, -0.31, 0.21, 0.0, 0.0},
    {6, -4, 0, 0.15, -0.04, -0.06, -0.21, 0.01, 0.0},
    {6, -5, 0, -0.03, -0.03, -0.09, 0.09, -0.01, 0.0},
    {6, -6, 0, 0.0, -0.04, -0.18, 0.02, 0.0, 0.0},
    {7, -5, 0, -0.12, -0.03, -0.08, 0.31, -0.02, -0.01},
};

// k runs from 1 to 5 and j from -8 to -1, the limits SunPos passes with this table; keep the two
// in step when rows change. The terms that depend on the Earth's anomaly alone stand in the Venus
// table, as its rows with j = 0.
const PertRow MarsRows[13] = {
    {1, -1, 0, -0.22, 0.17, -0.21, -0.27, 0.0, 0.0},
    {1, -2, 0, -1.66, 0.62, 0.16, 0.28, 0.0, 0.0},
    {2, -2, 0, 1.96, 0.57, -1.32, 4.55, 0.0, 0.01},
    {2, -3, 0, 0.40, 0.15, -0.17, 0.46, 0.0, 0.0},
    {2, -4, 0, 0.53, 0.26, 0.09, -0.22, 0.0, 0.0},
    {3, -3, 0, 0.05, 0.12, -0.35, 0.15, 0.0, 0.0},
    {3, -4, 0, -0.13, -0.48, 1.06, -0.29, 0.01, 0.0},
    {3, -5, 0, -0.04, -0.20, 0.20, -0.04, 0.0, 0.0},
    {4, -4, 0, 0.0, -0.03, 0.10, 0.04, 0.0, 0.0},
    {4, -5, 0, 0.05, -0.07, 0.20, 0.14, 0.0, 0.0},
    {4, -6, 0, -0.10, 0.11, -0.23, -0.22, 0.0, 0.0},
    {5, -7, 0, -0.05, 0.0, 0.01, -0.14, 0.0, 0.0},
    {5, -8, 0, 0.05, 0.01, -0.02, 0.10, 0.0, 0.0},
};

// The first row has k = -1, which is why SunPos starts the Earth multiples of this group at -1
// rather than 0.
const PertRow JupiterRows[12] = {
    {-1, -1, 0, 0.01, 0.07, 0.18, -0.02, 0.0, -0.02},
    {0, -1, 0, -0.31, 2.58, 0.52, 0.34, 0.02, 0.0},
    {1, -1, 0, -7.21, -0.06, 0.13, -16.27, 0.0, -0.02},
    {1, -2, 0, -0.54, -1.52, 3.09, -1.12, 0.01, -0.17},
    {1, -3, 0, -0.03, -0.21, 0.38, -0.06, 0.0, -0.02},
    {2, -1, 0, -0.16, 0.05, -0.18, -0.31, 0.01, 0.0},
    {2, -2, 0, 0.14, -2.73, 9.23, 0.48, 0.0, 0.0},
    {2, -3, 0, 0.07, -0.55, 1.83, 0.25, 0.01, 0.0},
    {2, -4, 0, 0.02, -0.08, 0.25, 0.06, 0.0, 0.0},
    {3, -2, 0, 0.01, -0.07, 0.16, 0.04, 0.0, 0.0},
    {3, -3, 0, -0.16, -0.03, 0.08, -0.64, 0.0, 0.0},
    {3, -4, 0, -0.04, -0.01, 0.03, -0.17, 0.0, 0.0},
};

// k stays within 0 to 2 and j within -2 to -1, again the limits given in SunPos.
const PertRow SaturnRows[4] = {
    {0, -1, 0, 0.0, 0.32, 0.01, 0.0, 0.0, 0.0},
    {1, -1, 0, -0.08, -0.41, 0.97, -0.18, 0.0, -0.01},
    {1, -2, 0, 0.04, 0.10, -0.23, 0.10, 0.0, 0.0},
    {2, -2, 0, 0.04, 0.10, -0.35, 0.13, 0.0, 0.0},
};

}  // namespace

// Sums the perturbations of longitude, radius and latitude in one accumulator, group by group,
// then adds the lunar and long-period terms, and only at the end turns the sums into a polar
// position. Every correction has to be in s before the longitude and radius are formed.
Vec3D SunPos(double T)
{
    // The two figures are a phase at J2000 and a rate per century, both in revolutions: the Earth
    // makes 99.997 a century, Venus 162.549.
    const double M2 = Anomaly(0.1387306, 162.5485917, T);  // Venus
    const double M3 = Anomaly(0.9931266, 99.9973604, T);   // Earth
    const double M4 = Anomaly(0.0543250, 53.1666028, T);   // Mars
    const double M5 = Anomaly(0.0551750, 8.4293972, T);    // Jupiter
    const double M6 = Anomaly(0.8816500, 3.3938722, T);    // Saturn
    const double D = pi2 * Frac(0.8274 + 1236.8531 * T);        // Moon's mean elongation
    const double A = pi2 * Frac(0.3749 + 1325.5524 * T);        // Moon's mean anomaly
    const double U = pi2 * Frac(0.2591 + 1342.2278 * T);        // Moon's argument of latitude

    Multiples m2 = MultiplesOf(M2);
    // The Earth's multiples are shared by the four groups below, each of which pairs them with one
    // other planet.
    Multiples m3 = MultiplesOf(M3);
    Multiples m4 = MultiplesOf(M4);
    Multiples m5 = MultiplesOf(M5);
    Multiples m6 = MultiplesOf(M6);

    // dl and db collect arcseconds, dr units of 1e-6 AU; the terms added by hand below keep to
    // these units.
    PertSums s;
    AddPertGroup(s, T, m3, 0, 7, m2, -6, 0, RowsOf(VenusRows));
    AddPertGroup(s, T, m3, 1, 5, m4, -8, -1, RowsOf(MarsRows));
    AddPertGroup(s, T, m3, -1, 3, m5, -4, -1, RowsOf(JupiterRows));
    AddPertGroup(s, T, m3, 0, 2, m6, -2, -1, RowsOf(SaturnRows));

    // Earth about the Earth-Moon barycentre
    s.dl += 6.45 * std::sin(D) - 0.42 * std::sin(D - A) + 0.18 * std::sin(D + A) +
          0.17 * std::sin(D - M3) - 0.06 * std::sin(D + M3);
    // The leading 30.76e-6 AU is about 4600 km, the Earth's offset from the barycentre. At new
    // Moon D is 0 and the Earth lies on the far side from the Sun, so the distance grows.
    s.dr += 30.76 * std::cos(D) - 3.06 * std::cos(D - A) + 0.85 * std::cos(D + A) -
          0.58 * std::cos(D + M3) + 0.57 * std::cos(D - M3);
    s.db += 0.576 * std::sin(U);

    // Long-period perturbations
    s.dl += 6.40 * std::sin(pi2 * (0.6983 + 0.0561 * T)) + 1.87 * std::sin(pi2 * (0.5764 + 0.4174 * T)) +
          0.27 * std::sin(pi2 * (0.4189 + 0.3306 * T)) + 0.20 * std::sin(pi2 * (0.3581 + 2.4814 * T));

    // The phase 0.7859453 and the drift 6191.2 are those MiniSun writes out in full; 6191.2
    // arcseconds is 1.72 degrees a century.
    const double l = Longitude(0.7859453, M3, 6191.2, 1.1, T, s.dl);
    // The main radius term alone, -16707.37 at M3 = 0, gives 1.0001398 - 0.0167074 = 0.9834324 AU
    // at perihelion.
    const double r_ = 1.0001398 - 0.0000007 * T + 0.000001 * s.dr;
    const double b = s.db / Arcs;
    // Building from Polar stores the angles and radius as well, so a caller can read them without
    // an arctangent.
    return Vec3D(Polar(l, b, r_));
}

Vec3D SunEqu(double T)
{
    // The position goes from the mean ecliptic to the mean equator and then to the true one. The
    // three calls need the same T, since each frame is that of date.
    return NutMatrix(T) * Ecl2EquMatrix(T) * SunPos(T);
}

// Keeps two terms of the equation of centre and leaves out planets, Moon, nutation and solar
// latitude; the obliquity is fixed at its J2000 value.
void MiniSun(double T, double& RA, double& Dec)
{
    const double eps = 0.40909280420293637;  // 23.43929111 deg
    const double M = pi2 * Frac(0.993133 + 99.997361 * T);
    // The bracket is in arcseconds and 1296000 of them make a revolution: at M = 90 degrees the
    // 6893.0 term adds 0.00532 revolutions, or 1.91 degrees.
    const double L = pi2 * Frac(0.7859453 + M / pi2 +
                                (6893.0 * std::sin(M) + 72.0 * std::sin(2.0 * M) + 6191.2 * T) / 1296000.0);
    Vec3D e = R_x(-eps) * Vec3D(Polar(L, 0.0, 1.0));
    // The first read computes both angles, with RA counted from 0 to 2 pi; the read of Dec then
    // uses the cache.
    RA = e[phi];
    Dec = e[theta];
}

}  // namespace apc
