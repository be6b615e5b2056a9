// Planetary perturbation series and Keplerian planet positions.
#include "APC_Planets.h"

#include <cmath>

#include "APC_Kepler.h"
#include "APC_Math.h"
#include "APC_Pert.h"
#include "APC_PlanetTables.h"
#include "APC_PrecNut.h"
#include "APC_Sun.h"

namespace apc {

// Gives heliocentric planet positions from perturbation series, and simpler positions and
// velocities from mean orbital elements. Each series function turns T into mean anomalies, builds
// tables of their multiples, sums one group of rows per perturbing planet, adds a few terms by
// hand, and converts the totals to longitude, radius and latitude. The totals must be complete
// before that conversion reads them. A dispatcher picks the series by planet. The element path is
// separate: a single routine computes position and velocity together, and two wrappers return one
// of them.
Vec3D MercuryPos(double T)
{
    // Anomalies are 2 pi Frac(a + b T). The constants belong to this planet's series: those for
    // the same perturber differ slightly in VenusPos and MarsPos, so they cannot be shared.
    const double M1 = Anomaly(0.4855407, 415.2014314, T);
    const double M2 = Anomaly(0.1394222, 162.5490444, T);
    const double M3 = Anomaly(0.9937861, 99.9978139, T);
    const double M5 = Anomaly(0.0558417, 8.4298417, T);
    const double M6 = Anomaly(0.8823333, 3.3943333, T);

    Multiples m1 = MultiplesOf(M1);
    Multiples m2 = MultiplesOf(M2);
    Multiples m3 = MultiplesOf(M3);
    Multiples m5 = MultiplesOf(M5);
    Multiples m6 = MultiplesOf(M6);

    PertSums s;
    // The ranges must cover every k and j in the group's rows, because the tables are filled only
    // that far. A later call with a narrower range, such as 0 to 2 on m1, leaves the wider table
    // as it is.
    AddPertGroup(s, T, m1, -1, 9, m2, -5, 0, Mercury_Venus);
    AddPertGroup(s, T, m1, 0, 2, m3, -4, -1, Mercury_Earth);
    AddPertGroup(s, T, m1, -1, 3, m5, -3, -1, Mercury_Jupiter);
    AddPertGroup(s, T, m1, 1, 1, m6, -2, -2, Mercury_Saturn);

    // Slow drift in arcseconds, added before Longitude reads s.dl.
    s.dl += 2.8 + 3.2 * T;

    // The first constant is the perihelion's longitude in revolutions: 0.2151379 is about 77.45
    // degrees, near the 77.4552 in KepElements. The rates 5601.7 and 1.1 move it with T, in
    // arcseconds.
    const double l = Longitude(0.2151379, M1, 5601.7, 1.1, T, s.dl);
    // The constant is the mean distance over time, a(1 + e * e / 2), and not the semi-major axis:
    // 0.387099 with e = 0.205634 gives about 0.39528. The sum s.dr counts in units of 0.000001
    // here.
    const double r_ = 0.3952829 + 0.0000016 * T + 0.000001 * s.dr;
    const double b = (-2522.15 + (-30.18) * T + 0.04 * T * T + s.db) / Arcs;
    return Vec3D(Polar(l, b, r_));
}

Vec3D VenusPos(double T)
{
    const double M1 = Anomaly(0.4861431, 415.2018375, T);
    const double M2 = Anomaly(0.1400197, 162.5494552, T);
    const double M3 = Anomaly(0.9944153, 99.9982208, T);
    const double M4 = Anomaly(0.0556297, 53.1674631, T);
    const double M5 = Anomaly(0.0567028, 8.4305083, T);
    const double M6 = Anomaly(0.8830539, 3.3947206, T);

    Multiples m1 = MultiplesOf(M1);
    Multiples m2 = MultiplesOf(M2);
    Multiples m3 = MultiplesOf(M3);
    Multiples m4 = MultiplesOf(M4);
    Multiples m5 = MultiplesOf(M5);
    Multiples m6 = MultiplesOf(M6);

    PertSums s;
    // The planet's own table goes first and the perturber's second, whatever their numbers.
    // Swapped tables would still compile but would pair the multiples with the wrong angles.
    AddPertGroup(s, T, m2, 1, 5, m1, -2, -1, Venus_Mercury);
    AddPertGroup(s, T, m2, 1, 8, m3, -8, 0, Venus_Earth);
    AddPertGroup(s, T, m2, 1, 2, m4, -3, -2, Venus_Mars);
    AddPertGroup(s, T, m2, 0, 3, m5, -3, -1, Venus_Jupiter);
    AddPertGroup(s, T, m2, 0, 1, m6, -1, -1, Venus_Saturn);

    // Slow terms outside the row scheme, with the angle in revolutions. A rate of 0.4174 per
    // century is a period of about 240 years.
    s.dl += 2.74 * std::sin(pi2 * (0.0764 + 0.4174 * T)) + 0.27 * std::sin(pi2 * (0.9201 + 0.3307 * T));
    s.dl += 1.9 + 1.8 * T;

    const double l = Longitude(0.3654783, M2, 5071.2, 1.1, T, s.dl);
    const double r_ = 0.7233482 - 0.0000002 * T + 0.000001 * s.dr;
    const double b = (-67.7 + 0.04 * T + 0.01 * T * T + s.db) / Arcs;
    return Vec3D(Polar(l, b, r_));
}

Vec3D MarsPos(double T)
{
    const double M2 = Anomaly(0.1382208, 162.5482542, T);
    const double M3 = Anomaly(0.9926208, 99.9970236, T);
    const double M4 = Anomaly(0.0538553, 53.1662736, T);
    const double M5 = Anomaly(0.0548944, 8.4290611, T);
    const double M6 = Anomaly(0.8811167, 3.3935250, T);

    Multiples m2 = MultiplesOf(M2);
    Multiples m3 = MultiplesOf(M3);
    Multiples m4 = MultiplesOf(M4);
    Multiples m5 = MultiplesOf(M5);
    Multiples m6 = MultiplesOf(M6);

    PertSums s;
    AddPertGroup(s, T, m4, 0, 7, m2, -2, -1, Mars_Venus);
    // Multiple 16 is the largest a table can hold: it lands at index 32, the last of 33. A higher
    // limit would write past the array.
    AddPertGroup(s, T, m4, -1, 16, m3, -9, 0, Mars_Earth);
    AddPertGroup(s, T, m4, -2, 5, m5, -5, -1, Mars_Jupiter);
    AddPertGroup(s, T, m4, -1, 3, m6, -4, -1, Mars_Saturn);

    // The 52.49 arcsecond term turns 0.0549 times a century, a period of about 1800 years, so over
    // a short span it looks like a steady offset.
    s.dl += 52.49 * std::sin(pi2 * (0.1868 + 0.0549 * T)) + 0.61 * std::sin(pi2 * (0.9220 + 0.3307 * T)) +
            0.32 * std::sin(pi2 * (0.4731 + 2.1485 * T)) + 0.28 * std::sin(pi2 * (0.9467 + 0.1133 * T));
    s.dl += 0.14 + 0.87 * T - 0.11 * T * T;

    const double l = Longitude(0.9334591, M4, 6615.5, 1.1, T, s.dl);
    const double r_ = 1.5303352 + 0.0000131 * T + 0.000001 * s.dr;
    const double b = (596.32 + (-2.92) * T + (-0.10) * T * T + s.db) / Arcs;
    return Vec3D(Polar(l, b, r_));
}

Vec3D JupiterPos(double T)
{
    const double M5 = Anomaly(0.0565314, 8.4302963, T);
    const double M6 = Anomaly(0.8829867, 3.3947688, T);
    const double M7 = Anomaly(0.3969537, 1.1902586, T);

    Multiples m5 = MultiplesOf(M5);
    Multiples m6 = MultiplesOf(M6);
    Multiples m7 = MultiplesOf(M7);

    PertSums s;
    AddPertGroup(s, T, m5, -1, 5, m6, -10, 0, Jupiter_Saturn);
    AddPertGroup(s, T, m5, 1, 1, m7, -2, -1, Jupiter_Uranus);

    // A group combines just two tables, so terms that mix three anomalies are added by hand. They
    // go into the same sums and use the same units as the rows.
    double phi_ = 2 * M5 - 6 * M6 + 3 * M7;
    s.dl += -0.8 * std::cos(phi_) + 8.5 * std::sin(phi_);
    s.dr += -0.1 * std::cos(phi_);
    // phi_ is reused for the next argument, so the lines for one argument must stay between its
    // assignment and the next.
    phi_ = 3 * M5 - 6 * M6 + 3 * M7;
    s.dl += 0.4 * std::cos(phi_) + 0.5 * std::sin(phi_);
    s.dr += -0.7 * std::cos(phi_) + 0.5 * std::sin(phi_);
    s.db += -0.1 * std::cos(phi_);

    const double l = Longitude(0.0388910, M5, 5025.2, 0.8, T, s.dl);
    // From Jupiter outwards s.dr counts in units of 0.00001, ten times the step used for Mercury,
    // Venus and Mars. The -0.7 above therefore changes the radius by up to 0.000007.
    const double r_ = 5.208873 + 0.000041 * T + 0.00001 * s.dr;
    const double b = (227.3 - 0.3 * T + s.db) / Arcs;
    return Vec3D(Polar(l, b, r_));
}

Vec3D SaturnPos(double T)
{
    // JupiterPos and PlutoPos use the same constants for M5 and M6.
    const double M5 = Anomaly(0.0565314, 8.4302963, T);
    const double M6 = Anomaly(0.8829867, 3.3947688, T);
    const double M7 = Anomaly(0.3969537, 1.1902586, T);
    const double M8 = Anomaly(0.7208473, 0.6068623, T);

    Multiples m5 = MultiplesOf(M5);
    Multiples m6 = MultiplesOf(M6);
    Multiples m7 = MultiplesOf(M7);
    Multiples m8 = MultiplesOf(M8);

    PertSums s;
    AddPertGroup(s, T, m6, 0, 11, m5, -6, 0, Saturn_Jupiter);
    AddPertGroup(s, T, m6, 0, 3, m7, -5, -1, Saturn_Uranus);
    AddPertGroup(s, T, m6, 1, 2, m8, -2, -1, Saturn_Neptune);

    // The three arguments differ only in the multiple of M6, which runs through 5, 6 and 7.
    double phi_ = -2 * M5 + 5 * M6 - 3 * M7;
    s.dl += -0.8 * std::cos(phi_) - 0.1 * std::sin(phi_);
    s.dr += -0.2 * std::cos(phi_) + 1.8 * std::sin(phi_);
    s.db += 0.3 * std::cos(phi_) + 0.5 * std::sin(phi_);
    phi_ = -2 * M5 + 6 * M6 - 3 * M7;
    // These amplitudes change with T: the sine part is 27.8 arcseconds at T = 0 and 27.4 at T = 1.
    s.dl += (2.4 - 0.7 * T) * std::cos(phi_) + (27.8 - 0.4 * T) * std::sin(phi_);
    s.dr += 2.1 * std::cos(phi_) - 0.2 * std::sin(phi_);
    phi_ = -2 * M5 + 7 * M6 - 3 * M7;
    s.dl += 0.1 * std::cos(phi_) + 1.6 * std::sin(phi_);
    s.dr += -3.6 * std::cos(phi_) + 0.3 * std::sin(phi_);
    s.db += -0.2 * std::cos(phi_) + 0.6 * std::sin(phi_);

    const double l = Longitude(0.2561136, M6, 5018.6, 1.9, T, s.dl);
    const double r_ = 9.557584 - 0.000186 * T + 0.00001 * s.dr;
    const double b = (175.1 - 10.2 * T + s.db) / Arcs;
    return Vec3D(Polar(l, b, r_));
}

Vec3D UranusPos(double T)
{
    const double M5 = Anomaly(0.0564472, 8.4302889, T);
    const double M6 = Anomaly(0.8829611, 3.3947583, T);
    const double M7 = Anomaly(0.3967117, 1.1902849, T);
    const double M8 = Anomaly(0.7216833, 0.6068528, T);

    Multiples m5 = MultiplesOf(M5);
    Multiples m6 = MultiplesOf(M6);
    Multiples m7 = MultiplesOf(M7);
    Multiples m8 = MultiplesOf(M8);
    // The phase lets a two-table group carry a third angle. Entry k = 0 holds the cosine and sine
    // of 2 M5, and each step adds or removes one M7. Joined with j = -5 of M6, entry k = 1 stands
    // for 2 M5 - 5 M6 + M7.
    Multiples m7phase = MultiplesOf(M7, 2 * M5);  // k M7 + 2 M5

    PertSums s;
    AddPertGroup(s, T, m7, -1, 3, m5, -2, -1, Uranus_Jupiter);
    AddPertGroup(s, T, m7, 0, 11, m6, -6, 0, Uranus_Saturn);
    AddPertGroup(s, T, m7, -1, 7, m8, -8, 0, Uranus_Neptune);
    // Needs m7phase and not m7, which would drop the 2 M5 from each argument. The M6 table already
    // reaches -6 from the Saturn group, so it is not extended again.
    AddPertGroup(s, T, m7phase, -2, 4, m6, -6, -4, Uranus_SaturnPhase2M5);

    const double l = Longitude(0.4734843, M7, 5082.3, 34.2, T, s.dl);
    const double r_ = 19.211991 - 0.000333 * T - 0.000005 * T * T + 0.00001 * s.dr;
    const double b = (-130.61 - 0.54 * T + 0.04 * T * T + s.db) / Arcs;
    return Vec3D(Polar(l, b, r_));
}

Vec3D NeptunePos(double T)
{
    const double M5 = Anomaly(0.0563867, 8.4298907, T);
    const double M6 = Anomaly(0.8825086, 3.3957748, T);
    const double M7 = Anomaly(0.3965358, 1.1902851, T);
    const double M8 = Anomaly(0.7214906, 0.6068526, T);

    Multiples m5 = MultiplesOf(M5);
    Multiples m6 = MultiplesOf(M6);
    Multiples m7 = MultiplesOf(M7);
    Multiples m8 = MultiplesOf(M8);

    PertSums s;
    // The range of j includes 0, where a row depends on the planet's own anomaly alone.
    AddPertGroup(s, T, m8, 0, 2, m5, -2, 0, Neptune_Jupiter);
    AddPertGroup(s, T, m8, 0, 2, m6, -2, 0, Neptune_Saturn);
    AddPertGroup(s, T, m8, 1, 6, m7, -6, 0, Neptune_Uranus);

    const double l = Longitude(0.1254046, M8, 4982.8, -21.3, T, s.dl);
    const double r_ = 30.072984 + 0.001234 * T + 0.000003 * T * T + 0.00001 * s.dr;
    const double b = (54.77 + 0.26 * T + 0.06 * T * T + s.db) / Arcs;
    return Vec3D(Polar(l, b, r_));
}

Vec3D PlutoPos(double T)
{
    const double M5 = Anomaly(0.0565314, 8.4302963, T);
    const double M6 = Anomaly(0.8829867, 3.3947688, T);
    const double M9 = Anomaly(0.0385795, 0.4026667, T);

    Multiples m5 = MultiplesOf(M5);
    Multiples m6 = MultiplesOf(M6);
    Multiples m9 = MultiplesOf(M9);

    PertSums s;
    AddPertGroup(s, T, m9, 0, 6, m5, -2, 1, Pluto_Jupiter);
    AddPertGroup(s, T, m9, 0, 3, m6, -2, 1, Pluto_Saturn);

    // Terms in M5 - M6, without and with M9, that tie both perturbers together and so fit neither
    // group above.
    double phi_ = M5 - M6;
    s.dl += -9.11 * std::cos(phi_) + 0.12 * std::sin(phi_);
    s.dr += -3.4 * std::cos(phi_) - 3.3 * std::sin(phi_);
    s.db += 0.81 * std::cos(phi_) + 0.78 * std::sin(phi_);
    phi_ = M5 - M6 + M9;
    s.dl += 5.92 * std::cos(phi_) + 0.25 * std::sin(phi_);
    s.dr += 2.3 * std::cos(phi_) - 3.8 * std::sin(phi_);
    s.db += -0.67 * std::cos(phi_) - 0.51 * std::sin(phi_);

    // The series refers to the ecliptic and equinox of B1950.
    const double l = Longitude(0.6232469, M9, 0.0, 0.0, T, s.dl);
    const double r_ = 40.7247248 + 0.00001 * s.dr;
    // The offset is already in radians, so it is added after s.db has been divided by Arcs.
    const double b = s.db / Arcs - 0.068232495189412;  // -3.909434 deg
    // Longitude received zero rates above, so this matrix alone carries the precession from B1950
    // to the equinox of T. The other series take it in through their rates.
    return PrecMatrix_Ecl(T_B1950, T) * Vec3D(Polar(l, b, r_));
}

Vec3D PertPosition(PlanetType Planet, double T)
{
    switch (Planet) {
    case Mercury: return MercuryPos(T);
    case Venus: return VenusPos(T);
    // SunPos points from the Earth to the Sun, so the reversed vector points from the Sun to the
    // Earth.
    case Earth: return -SunPos(T);
    case Mars: return MarsPos(T);
    case Jupiter: return JupiterPos(T);
    case Saturn: return SaturnPos(T);
    case Uranus: return UranusPos(T);
    case Neptune: return NeptunePos(T);
    case Pluto: return PlutoPos(T);
    // The Sun and unlisted values give the zero vector, which a caller cannot tell apart from a
    // position at the origin.
    default: return Vec3D(0.0, 0.0, 0.0);
    }
}

namespace {

// Mean orbital elements of J2000: a, e, M0 (deg), n (deg/cy), Omega, i, varpi (deg).
struct MeanElements {
    // w is the longitude of perihelion, measured through the node, so the argument of perihelion
    // is w - O: for Mercury 77.4552 - 48.331 = 29.1242 degrees.
    double a, e, M0, n, O, i, w;
};

// The PlanetType value is the row index, so the rows must keep the order of the enumeration. The
// first row only holds the Sun's place, since State returns before reading it.
const MeanElements KepElements[10] = {
    {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0},  // Sun
    {0.387099, 0.205634, 174.7947, 149472.6738, 48.331, 7.0048, 77.4552},
    {0.723332, 0.006773, 50.4071, 58517.8149, 76.680, 3.3946, 131.5718},
    {1.000000, 0.016709, 357.5256, 35999.3720, 174.876, 0.0000, 102.9400},
    {1.523692, 0.093405, 19.3879, 19140.3023, 49.557, 1.8496, 336.0590},
    {5.204267, 0.048775, 18.8185, 3033.6272, 100.4908, 1.3046, 15.5576},
    {9.582018, 0.055723, 320.3477, 1213.8664, 113.6427, 2.4852, 89.6567},
    {19.229412, 0.044406, 142.9559, 426.9282, 73.9893, 0.7726, 170.5310},
    {30.103658, 0.011214, 267.7649, 217.9599, 131.7942, 1.7680, 37.4435},
    {39.264230, 0.244672, 15.0233, 146.3183, 110.2867, 17.1514, 224.0499},
};

}  // namespace

// Places the body on its ellipse for T, then rotates position and velocity from the orbital plane
// to the ecliptic.
void State(PlanetType Planet, double T, Vec3D& r_, Vec3D& v)
{
    // This test must come before the lookup, because the table has just ten rows.
    if (Planet < Mercury || Planet > Pluto) {
        // The Sun is the origin; no other body has elements here.
        r_ = Vec3D(0.0, 0.0, 0.0);
        v = Vec3D(0.0, 0.0, 0.0);
        return;
    }
    const MeanElements& el = KepElements[Planet];
    const double T0 = 0.0;
    // The angle is not reduced to one turn: Mercury at T = 1 has 149647.4685 degrees, about 415.7
    // turns.
    const double M = Rad * (el.M0 + el.n * (T - T0));
    Ellip(GM_Sun, M, el.a, el.e, r_, v);
    // The node drifts by 1.397 degrees a century, the general precession of the equinox.
    // Precession shifts node and perihelion alike, so their difference uses the fixed values.
    const Mat3D P = GaussVec(Rad * (el.O + 1.397 * T), Rad * el.i, Rad * (el.w - el.O));
    r_ = P * r_;
    v = P * v;
}

// Discards the velocity. A caller that needs both should use State, which solves the orbit once
// instead of twice.
Vec3D KepPosition(PlanetType Planet, double T)
{
    Vec3D r_, v;
    State(Planet, T, r_, v);
    return r_;
}

Vec3D KepVelocity(PlanetType Planet, double T)
{
    Vec3D r_, v;
    State(Planet, T, r_, v);
    return v;
}

}  // namespace apc
