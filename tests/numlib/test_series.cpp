// Analytical series of the planets, the Sun and the Moon, checked against their published
// values at J2000 and against the VSOP87C series and the textbook lunar theory.
#include <gtest/gtest.h>

#include <cmath>

#include "AAMoon.h"
#include "APC_Math.h"
#include "APC_Moon.h"
#include "APC_Pert.h"
#include "APC_Planets.h"
#include "APC_PrecNut.h"
#include "APC_Sun.h"
#include "VSOP87.h"

using namespace apc;

namespace {

double SeriesAngleBetween(const Vec3D& a, const Vec3D& b)
{
    return std::atan2(Norm(Cross(a, b)), Dot(a, b));
}

typedef double (*Series)(double);

struct VsopPlanet {
    PlanetType planet;
    Series X[6], Y[6], Z[6];
};

#define VSOP_COORD(P, C) {P##_##C##0, P##_##C##1, P##_##C##2, P##_##C##3, P##_##C##4, P##_##C##5}
#define VSOP_PLANET(P) {P, VSOP_COORD(P, X), VSOP_COORD(P, Y), VSOP_COORD(P, Z)}

const VsopPlanet VsopPlanets[] = {
    VSOP_PLANET(Mercury), VSOP_PLANET(Venus), VSOP_PLANET(Earth), VSOP_PLANET(Mars),
    VSOP_PLANET(Jupiter), VSOP_PLANET(Saturn), VSOP_PLANET(Uranus), VSOP_PLANET(Neptune),
};

#undef VSOP_PLANET
#undef VSOP_COORD

double Sum(const Series (&s)[6], double t)
{
    double sum = 0.0;
    for (Series f : s) sum += f(t);
    return sum;
}

// Heliocentric position, mean ecliptic and equinox of date, T in Julian centuries.
Vec3D Vsop87C(PlanetType planet, double T)
{
    for (const VsopPlanet& p : VsopPlanets)
        if (p.planet == planet) {
            const double t = T / 10.0;
            return Vec3D(Sum(p.X, t), Sum(p.Y, t), Sum(p.Z, t));
        }
    return Vec3D();
}

// 1 January of every year 1900..2100 (every fifth year when sparse), in Julian centuries.
double YearStart(int year) { return (365.25 * (year - 2000) - 0.5) / 36525.0; }

}  // namespace

TEST(Planets, PublishedValuesAtJ2000)
{
    Vec3D m = MercuryPos(0.0);
    // The series' published check values at J2000, reproduced by the independent script of
    // shared/data/apc/README.md (253.7829931, -3.0224902, 0.46647234 AU; 36.2948344, -1.1746898,
    // 4.96539721 AU).
    EXPECT_NEAR(m[phi] * Deg, 253.783, 0.0005);
    EXPECT_NEAR(m[theta] * Deg, -3.0225, 0.00005);
    EXPECT_NEAR(m[r], 0.466472, 5e-7);
    Vec3D j = JupiterPos(0.0);
    EXPECT_NEAR(j[phi] * Deg, 36.2948, 0.00005);
    EXPECT_NEAR(j[theta] * Deg, -1.1747, 0.00005);
    EXPECT_NEAR(j[r], 4.965397, 5e-7);
}

TEST(Planets, PertPositionDispatch)
{
    for (PlanetType p : {Sun, PlanetType(10)}) {
        const Vec3D v = PertPosition(p, 0.3);
        EXPECT_EQ(v[x], 0.0);
        EXPECT_EQ(v[y], 0.0);
        EXPECT_EQ(v[z], 0.0);
    }
    const Vec3D earth = PertPosition(Earth, 0.3), sun = SunPos(0.3);
    for (xyz_index i : {x, y, z}) EXPECT_EQ(earth[i], -sun[i]);
    const Vec3D mars = PertPosition(Mars, -0.7), mars2 = MarsPos(-0.7);
    for (xyz_index i : {x, y, z}) EXPECT_EQ(mars[i], mars2[i]);
}

namespace {

// The longitude sum of rows in k M + phase and j Mp written out with cos and sin.
double LongitudeSum(const PertRow* rows, int count, double T, double M, double phase, double Mp)
{
    double sum = 0.0, c = 0.0, s = 0.0, power = 1.0;
    for (int i = 0; i < count; i++) {
        const PertRow& w = rows[i];
        power = w.n == 0 ? 1.0 : power * T;
        if (w.n == 0) {
            c = std::cos(w.k * M + phase + w.j * Mp);
            s = std::sin(w.k * M + phase + w.j * Mp);
        }
        sum += power * (w.lc * c + w.ls * s);
    }
    return sum;
}

}  // namespace

// A theory's groups share the table of multiples of the body's anomaly, each extending it as far
// as it needs (the multiples -1..1 are always there): every entry is cos and sin of k M + phase,
// and a group's sums are the same bits whether another group extended the table before or not.
TEST(Series, SharedMultiplesTable)
{
    const PertRow first[] = {
        {3, -1, 0, 0.6, -1.2, 0.3, 0.9, -0.4, 0.1},
        {0, 1, 0, 2.0, 1.0, -1.0, 0.5, 0.25, -0.75},  // j = 1 beyond the group's -1..0
    };
    const PertRow second[] = {
        {-5, -3, 0, 1.5, -2.25, 0.75, 3.0, -0.5, 0.125},
        {9, 2, 0, -0.3, 0.7, 1.1, -1.3, 0.2, 0.9},
        {9, 2, 1, 0.4, -0.6, 0.8, 0.1, -0.2, 0.3},  // the previous term times T
        {1, -1, 0, 2.0, 1.0, -1.0, 0.5, 0.25, -0.75},
    };
    const double T = 0.37, M = 4.1, Mp = 2.3;
    for (double phase : {0.0, 1.7}) {
        Multiples shared = MultiplesOf(M, phase), fresh = MultiplesOf(M, phase);
        Multiples J1 = MultiplesOf(Mp), J2 = MultiplesOf(Mp);
        PertSums s0, s1, s2;
        AddPertGroup(s0, T, shared, 0, 3, J1, -1, 0, RowsOf(first));
        AddPertGroup(s1, T, shared, -5, 9, J1, -3, 2, RowsOf(second));
        AddPertGroup(s2, T, fresh, -5, 9, J2, -3, 2, RowsOf(second));
        // The sums written out term by term (LongitudeSum above) and the addition theorem.
        EXPECT_NEAR(s0.dl, LongitudeSum(first, 2, T, M, phase, Mp), 1e-13);
        EXPECT_NEAR(s1.dl, LongitudeSum(second, 4, T, M, phase, Mp), 1e-13);
        EXPECT_EQ(s1.dl, s2.dl);
        EXPECT_EQ(s1.dr, s2.dr);
        EXPECT_EQ(s1.db, s2.db);
        for (int k = -5; k <= 9; k++) {
            EXPECT_NEAR(shared.c[16 + k], std::cos(k * M + phase), 1e-14) << k;
            EXPECT_NEAR(shared.s[16 + k], std::sin(k * M + phase), 1e-14) << k;
        }
    }
}

TEST(Planets, LongitudesLieInOneTurn)
{
    for (double T : {-2.3, -0.51, 0.0, 0.37, 1.9})
        for (int p = Mercury; p <= Pluto; p++) {
            if (p == Earth) continue;
            Vec3D v = PertPosition(PlanetType(p), T);
            EXPECT_GE(v[phi], 0.0);
            EXPECT_LT(v[phi], pi2);
        }
}

// The coefficient rows are checked as a whole against an independent theory: the series must
// stay within its own accuracy of VSOP87C over 1900-2100 (limits: the published comparison of
// these series with VSOP87, rounded up).
TEST(Planets, AgreeWithVsop87COver1900To2100)
{
    struct Limit { PlanetType planet; double lon, lat; double dr; };
    const Limit limits[] = {
        {Mercury, 3.0, 2.0, 3e-6}, {Venus, 1.5, 2.0, 3e-6},   {Mars, 2.0, 1.0, 1.2e-5},
        {Jupiter, 6.0, 2.0, 8e-5}, {Saturn, 7.0, 3.0, 1.2e-4}, {Uranus, 10.0, 2.0, 3e-4},
        {Neptune, 19.0, 2.0, 8e-4},
    };
    for (const Limit& lim : limits) {
        double maxLon = 0, maxLat = 0, maxR = 0;
        for (int year = 1900; year <= 2100; year += 5) {
            const double T = YearStart(year);
            Vec3D s = PertPosition(lim.planet, T);
            Vec3D v = Vsop87C(lim.planet, T);
            double dl = Modulo(s[phi] - v[phi] + pi, pi2) - pi;
            maxLon = std::fmax(maxLon, std::fabs(dl) * std::cos(v[theta]) * Arcs);
            maxLat = std::fmax(maxLat, std::fabs(s[theta] - v[theta]) * Arcs);
            maxR = std::fmax(maxR, std::fabs(s[r] - v[r]));
        }
        EXPECT_LT(maxLon, lim.lon) << "planet " << lim.planet;
        EXPECT_LT(maxLat, lim.lat) << "planet " << lim.planet;
        EXPECT_LT(maxR, lim.dr) << "planet " << lim.planet;
    }
}

TEST(Planets, KeplerianStateFromMeanElements)
{
    Vec3D r_, v;
    State(Sun, 0.2, r_, v);
    EXPECT_EQ(Norm(r_), 0.0);
    EXPECT_EQ(Norm(KepVelocity(PlanetType(12), 0.2)), 0.0);
    // The elements osculate at J2000: there the orbit and the series meet.
    for (int p = Mercury; p <= Pluto; p++)
        EXPECT_LT(SeriesAngleBetween(KepPosition(PlanetType(p), 0.0), PertPosition(PlanetType(p), 0.0)) * Deg, 0.01)
            << "planet " << p;
    // Velocity: the derivative of the position, but for the turning of the node (1.397 deg per
    // century), which the velocity leaves out.
    const double dT = 1.0 / 36525.0;
    const Vec3D dr = (KepPosition(Mars, 0.1 + dT) - KepPosition(Mars, 0.1 - dT)) / 2.0;
    const Vec3D vel = KepVelocity(Mars, 0.1);
    // The central difference of the position (the derivative), worked numerically.
    for (xyz_index i : {x, y, z}) EXPECT_NEAR(dr[i], vel[i], 2e-6);
}

TEST(Sun, PublishedValuesAtJ2000)
{
    Vec3D s = SunPos(0.0);
    // As above: SunPos(0) gives 280.377465 deg, 0.76546", 0.98332685 AU by the independent script.
    EXPECT_NEAR(s[phi] * Deg, 280.3775, 0.00005);
    EXPECT_NEAR(s[theta] * Arcs, 0.7655, 0.00005);
    EXPECT_NEAR(s[r], 0.983327, 5e-7);
}

TEST(Sun, AgreesWithTheNegatedVsop87CEarthOver1900To2100)
{
    double worst = 0;
    for (int day = 0; day <= 73050; day += 37) {
        const double T = (day - 36525.0) / 36525.0;
        const Vec3D earth = Vsop87C(Earth, T);
        worst = std::fmax(worst, SeriesAngleBetween(SunPos(T), -earth) * Arcs);
        // The negated Earth of the published VSOP87C series (shared/data/vsop87c).
        EXPECT_NEAR(Norm(SunPos(T)), Norm(earth), 3e-6);
    }
    EXPECT_LT(worst, 5.0);
}

TEST(Sun, EquatorialVectorAndMiniSun)
{
    for (double T : {-1.0, 0.0, 0.24}) {
        // Rotation keeps the length.
        EXPECT_NEAR(Norm(SunEqu(T)), Norm(SunPos(T)), 1e-15);
        double RA, Dec;
        MiniSun(T, RA, Dec);
        EXPECT_LE(std::fabs(Dec), 23.43929111 * Rad + 1e-12);
        Vec3D e = SunEqu(T);
        EXPECT_LT(std::fabs(Dec - e[theta]) * Deg, 0.02);
    }
}

TEST(Moon, PublishedValuesAtJ2000)
{
    Vec3D m = MoonPos(0.0);
    // The lunar series' published check values at J2000, as for the planets and the Sun above.
    EXPECT_NEAR(m[phi] * Deg, 223.319, 0.0005);
    EXPECT_NEAR(m[theta] * Deg, 5.171, 0.0005);
    EXPECT_NEAR(m[r], 402438, 0.5);
}

TEST(Moon, DistanceAndLongitudeRangeOverACentury)
{
    for (int i = 0; i <= 36525; i += 7) {
        Vec3D m = MoonPos(i / 36525.0);
        EXPECT_GT(m[r], 356000.0);
        EXPECT_LT(m[r], 407000.0);
        EXPECT_GE(m[phi], 0.0);
        EXPECT_LT(m[phi], pi2);
    }
}

TEST(Moon, AgreesWithTheAALayerOver1900To2100)
{
    double worst = 0, worstDist = 0;
    for (int day = 0; day <= 73050; day += 11) {
        const double T = (day - 36525.0) / 36525.0;
        const double JD = 2451545.0 + 36525.0 * T;
        const Vec3D aa(Polar(CAAMoon::GeometricEclipticLongitude(JD) * Rad,
                             CAAMoon::EclipticLatitude(JD) * Rad, CAAMoon::RadiusVector(JD)));
        const Vec3D m = MoonPos(T);
        worst = std::fmax(worst, SeriesAngleBetween(m, aa) * Arcs);
        worstDist = std::fmax(worstDist, std::fabs(Norm(m) - Norm(aa)));
    }
    EXPECT_LT(worst, 30.0);
    EXPECT_LT(worstDist, 50.0);
}

TEST(Moon, EquatorialVectorAndMiniMoon)
{
    for (double T : {-1.0, 0.0, 0.24, 0.2401}) {
        // Rotation keeps the length.
        EXPECT_NEAR(Norm(MoonEqu(T)), Norm(MoonPos(T)), 1e-8);
        double RA, Dec;
        MiniMoon(T, RA, Dec);
        EXPECT_GE(RA, 0.0);
        EXPECT_LT(RA, pi2);
        EXPECT_LE(std::fabs(Dec), 0.40909280420293637 + 0.1);
        Vec3D e = MoonEqu(T);
        EXPECT_LT(std::fabs(Dec - e[theta]) * Deg, 0.1);
    }
}
