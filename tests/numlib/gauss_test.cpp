// Gauss's preliminary orbit: Ceres's elements recovered from three two-body places, the report
// of the fixture file with a fixed clock, the root finder's pieces, and malformed or degenerate
// astrometry files, each ending in a reported failure.
#include "GaussOrbit.h"

#include "APC_Const.h"
#include "APC_Kepler.h"
#include "APC_PrecNut.h"
#include "APC_Sun.h"
#include "APC_Time.h"

#include "../common/ScratchFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

using namespace apc;

namespace {

// Ceres, osculating elements of 2024 Oct 17 (ecliptic and equinox J2000).
struct Elems {
    double a, e, i, Omega, omega, M0, epochMjd;
};
const Elems Ceres = {2.7666200099, 0.0791837798, 10.58790540, 80.25407971, 73.28566676,
                     145.84923949, 60600.0};

void HelioState(const Elems& el, double mjd, Vec3D& r, Vec3D& v)
{
    const double n = std::sqrt(GM_Sun / (el.a * el.a * el.a));
    const double M = el.M0 * Rad + n * (mjd - el.epochMjd);
    Ellip(GM_Sun, M, el.a, el.e, r, v);
    const Mat3D PQR = GaussVec(el.Omega * Rad, el.i * Rad, el.omega * Rad);
    r = PQR * r;
    v = PQR * v;
}

// Geocentric right ascension and declination, equator of T_eqx, light time included, formed the
// way the program reads its directions and the Sun.
void Place(const Elems& el, double mjd, double T_eqx, double& RA, double& Dec)
{
    const double T = (mjd - MJD_J2000) / 36525;
    const Vec3D R_Sun = PrecMatrix_Ecl(T, T_eqx) * SunPos(T);
    const Mat3D P = PrecMatrix_Ecl(0, T_eqx);
    double tau = 0;
    Vec3D rho;
    for (int it = 0; it < 5; ++it) {
        Vec3D r, v;
        HelioState(el, mjd - tau, r, v);
        rho = P * r + R_Sun;
        tau = Norm(rho) / c_light;
    }
    Vec3D equ = Ecl2EquMatrix(T_eqx) * rho;
    RA = equ[phi] * 12 / pi;
    Dec = equ[theta] * Deg;
}

std::string Sexagesimal(double value, int decimals, bool sign)
{
    const bool neg = value < 0;
    double v = std::fabs(value);
    int a = static_cast<int>(v);
    int b = static_cast<int>((v - a) * 60);
    double c = ((v - a) * 60 - b) * 60;
    std::ostringstream s;
    if (sign) s << (neg ? '-' : '+');
    s << std::setfill('0') << std::setw(2) << a << ' ' << std::setw(2) << b << ' '
      << std::fixed << std::setprecision(decimals) << std::setw(3 + decimals) << c;
    return s.str();
}

struct Date {
    int y, m;
    double d;
};

std::string AstrometryText(const std::string& name, const Elems& el, const std::vector<Date>& dates,
                           int raDecimals, int decDecimals)
{
    std::ostringstream s;
    s << name << "\n";
    const double T_eqx = (dates[2].y - 2000) / 100.0;
    for (const Date& d : dates) {
        const double mjd = Mjd(d.y, d.m, static_cast<int>(d.d), 0, 0, 0) + (d.d - std::trunc(d.d));
        double RA, Dec;
        Place(el, mjd, T_eqx, RA, Dec);
        s << d.y << ' ' << d.m << ' ' << std::fixed << std::setprecision(1) << d.d << "   "
          << Sexagesimal(RA, raDecimals, false) << "   " << Sexagesimal(Dec, decDecimals, true)
          << "   two-body place\n";
    }
    return s.str();
}

// The astrometry file of a case, removed after it.
std::string AstrometryFileName(const std::string& tag) { return "gauss_" + tag + ".txt"; }

struct GaussResult {
    GaussStatus status;
    int n, n_sol;
    double Mjd_p, q, ecc, inc, Omega, omega, T_eqx;
    std::string report;
    char name[32];
};

// Start, then every root as the dialog does, then the report with a fixed date.
GaussResult RunGauss(const std::string& path)
{
    GaussResult g = {};
    std::ostringstream out;
    Vec3D R_Sun[3], e[3];
    double mjd[3];
    g.status = Start(out, path.c_str(), g.name, sizeof g.name, R_Sun, e, mjd, g.T_eqx);
    if (g.status == GaussOK) {
        g.n = 0;
        g.n_sol = 1;
        do {
            ++g.n;
            g.status = GaussMethod(R_Sun, e, mjd, g.n, g.n_sol, g.Mjd_p, g.q, g.ecc, g.inc,
                                   g.Omega, g.omega);
        } while (g.status == GaussOK && g.n < g.n_sol);
        if (g.status == GaussOK)
            DumpElem(out, g.Mjd_p, g.q, g.ecc, g.inc, g.Omega, g.omega, g.T_eqx, 2024, 10, 17);
    }
    g.report = out.str();
    return g;
}

// Ceres's elements referred to the ecliptic and equinox of T_eqx.
void ExpectedElements(double T_eqx, double mjd, double& q, double& e, double& i, double& Omega,
                      double& omega)
{
    Vec3D r, v;
    HelioState(Ceres, mjd, r, v);
    const Mat3D P = PrecMatrix_Ecl(0, T_eqx);
    double a, M;
    Elements(GM_Sun, P * r, P * v, a, e, i, Omega, omega, M);
    q = a * (1 - e);
}

double AngleDiffDeg(double a, double b)
{
    double d = std::fmod((a - b) * Deg, 360.0);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream s(text);
    for (std::string line; std::getline(s, line);) lines.push_back(line);
    return lines;
}

}  // namespace

TEST(Gauss, RecoversCeresFromThreeTwoBodyPlaces)
{
    const std::string text =
        AstrometryText("1_Ceres", Ceres, {{2023, 11, 27.0}, {2023, 12, 6.0}, {2023, 12, 16.0}}, 6, 5);
    const ScratchFile file(AstrometryFileName("ceres_exact"), text);
    const GaussResult g = RunGauss(file.path);
    ASSERT_EQ(GaussOK, g.status) << GaussStatusText(g.status);
    // Round trip: the places are made from Ceres's two-body elements, and the orbit found must give
    // them back; the equinox is that of the middle date, (2023 - 2000) / 100 centuries.
    EXPECT_DOUBLE_EQ(0.23, g.T_eqx);
    double q, e, i, Omega, omega;
    ExpectedElements(g.T_eqx, Mjd(2023, 12, 6, 0, 0, 0), q, e, i, Omega, omega);
    EXPECT_NEAR(e, g.ecc, 0.01);
    EXPECT_NEAR(q, g.q, 0.01);
    EXPECT_NEAR(0.0, AngleDiffDeg(i, g.inc), 0.1);
    EXPECT_NEAR(0.0, AngleDiffDeg(Omega, g.Omega), 0.1);
    EXPECT_NEAR(0.0, AngleDiffDeg(omega, g.omega), 0.1);
}

TEST(Gauss, ReportOfTheFixtureFileWithAFixedClock)
{
    const std::string path = std::string(CAELVEX_TEST_DATA) + "/gauss_ceres_2023.txt";
    const GaussResult g = RunGauss(path);
    ASSERT_EQ(GaussOK, g.status) << GaussStatusText(g.status);
    EXPECT_STREQ("1_Ceres", g.name);
    const std::vector<std::string> lines = Lines(g.report);
    ASSERT_EQ(11u, lines.size()) << g.report;
    EXPECT_EQ(" Orbital Elements", lines[0]);
    EXPECT_EQ(" Object Name: 1_Ceres", lines[1]);
    const char* labels[9] = {" Eccentricity (e) = ",
                             " Semi-major axis (a) (units au) = ",
                             " Inclination (i) (units deg.) = ",
                             " Long. of ascending node (node) (units deg.) = ",
                             " Arg. of perihelion (peri)  (units deg.) = ",
                             " Mean Anomaly at Epoch (M) (units deg.) = ",
                             " Mean Motion (n) (units deg./day) = ",
                             " Epoch (tx) (Julian Day) = ",
                             " Perihelion date (tp) (Julian Day) = "};
    double values[9];
    for (int k = 0; k < 9; ++k) {
        SCOPED_TRACE(labels[k]);
        const std::string& line = lines[k + 2];
        ASSERT_EQ(0u, line.find(labels[k]));
        const std::string field = line.substr(std::string(labels[k]).size());
        EXPECT_GE(field.size(), k == 8 ? 18u : 10u);
        values[k] = std::stod(field);
    }
    EXPECT_EQ(" Epoch (tx) (Julian Day) =  2460600.5", lines[9]);
    // The places were rounded to 0.01 s and 0.1": the orbit stays close to Ceres's.
    double q, e, i, Omega, omega;
    ExpectedElements(0.23, Mjd(2023, 12, 6, 0, 0, 0), q, e, i, Omega, omega);
    // Round trip against the elements the places were made from.
    EXPECT_NEAR(e, values[0], 0.02);
    EXPECT_NEAR(q / (1 - e), values[1], 0.1);
    EXPECT_NEAR(i * Deg, values[2], 0.2);
    EXPECT_NEAR(Omega * Deg, values[3], 0.5);
    // Mean motion and the mean anomaly on the fixed epoch follow from a and tp.
    // Kepler's third law, n = 360 deg / (a^1.5 x 365.2569 d), and M = n (epoch - tp), worked by hand.
    EXPECT_NEAR(360.0 / (std::pow(values[1], 1.5) * 365.256898326), values[6], 1e-7);
    EXPECT_NEAR((2460600.5 - values[8]) * values[6], values[5], 1e-4 * std::fabs(values[5]) + 1e-6);
}

TEST(Gauss, RunGaussOrbitBuildsTheReportInMemory)
{
    const std::string path = std::string(CAELVEX_TEST_DATA) + "/gauss_ceres_2023.txt";
    const GaussRun run = RunGaussOrbit(path.c_str(), 2024, 10, 17);
    ASSERT_EQ(GaussOK, run.status);
    EXPECT_EQ(RunGauss(path).report, run.report);
    EXPECT_STREQ("1_Ceres", run.name);
    EXPECT_EQ(2, run.n_sol);
    std::ifstream outFile(path + "-out");
    EXPECT_FALSE(outFile.good());  // nothing written beside the astrometry file
    const GaussRun bad = RunGaussOrbit((::testing::TempDir() + "gauss_no_such_file.txt").c_str());
    EXPECT_EQ(GaussFileUnreadable, bad.status);
    EXPECT_TRUE(bad.report.empty());
}

TEST(Gauss, MalformedAndDegenerateFilesEndInAReportedFailure)
{
    const std::string good1 = "2023 11 27.0   15 55 34.81   -17 27 55.8\n";
    const std::string good2 = "2023 12 06.0   16 05 10.00   -18 10 00.0\n";
    const std::string good3 = "2023 12 16.0   16 15 20.00   -18 50 00.0\n";
    struct Case {
        const char* tag;
        std::string text;  // empty tag "missing": no file at all
        GaussStatus status;
    };
    const std::vector<Case> cases = {
        {"missing", "", GaussFileUnreadable},
        {"empty", "", GaussMalformedInput},
        {"name_only", "1_Ceres\n", GaussMalformedInput},
        {"two_observations", "1_Ceres\n" + good1 + good2, GaussMalformedInput},
        {"short_line", "1_Ceres\n" + good1 + good2 + "2023 12 16.0 16 15\n", GaussMalformedInput},
        {"text_in_field", "1_Ceres\n" + good1 + "2023 12 06.0 16 05 abc -18 10 00.0\n" + good3, GaussMalformedInput},
        {"trailing_letters", "1_Ceres\n" + good1 + "2023 12 06.0 16 05x 10.0 -18 10 00.0\n" + good3, GaussMalformedInput},
        {"month_13", "1_Ceres\n" + good1 + "2023 13 06.0 16 05 10.0 -18 10 00.0\n" + good3, GaussMalformedInput},
        {"minutes_60", "1_Ceres\n" + good1 + "2023 12 06.0 16 60 10.0 -18 10 00.0\n" + good3, GaussMalformedInput},
        {"declination_91", "1_Ceres\n" + good1 + "2023 12 06.0 16 05 10.0 -91 10 00.0\n" + good3, GaussMalformedInput},
        {"equal_times", "1_Ceres\n" + good1 + good1 + good3, GaussEqualTimes},
        {"same_direction", "X\n2023 11 27.0 10 00 00 +10 00 00\n2023 12 06.0 10 00 00 +10 00 00\n"
                           "2023 12 16.0 10 00 00 +10 00 00\n", GaussCoplanarDirections},
        {"on_the_equator", "X\n2023 11 27.0 10 00 00 00 00 00\n2023 12 06.0 10 20 00 00 00 00\n"
                           "2023 12 16.0 10 40 00 00 00 00\n", GaussCoplanarDirections},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        const ScratchFile file(AstrometryFileName(c.tag), c.text);
        if (std::string(c.tag) == "missing")
            std::remove(file.path.c_str());
        const GaussResult g = RunGauss(file.path);
        EXPECT_EQ(c.status, g.status) << GaussStatusText(g.status);
        if (g.status == GaussFileUnreadable || g.status == GaussMalformedInput) {
            EXPECT_TRUE(g.report.empty());
        }
    }
}

TEST(Gauss, NameAndSignsAsRead)
{
    const std::string text =
        "An_object_with_a_very_long_name_indeed_beyond_the_buffer\n"
        "2023 11 27.0   15 55 34.81   -17 27 55.8\n"
        "2023 12 06.0   16 05 10.00   -00 30 00.0  remark with numbers 1 2 3 4 5 6 7 8 9\n"
        "2023 12 16.5   16 15 20.00   44 15 49.87\n";
    std::ostringstream out;
    char name[8];
    Vec3D R_Sun[3], e[3];
    double mjd[3], T_eqx;
    const ScratchFile file(AstrometryFileName("signs"), text);
    ASSERT_EQ(GaussOK, Start(out, file.path.c_str(), name, sizeof name, R_Sun, e, mjd, T_eqx));
    EXPECT_STREQ("An_obje", name);
    EXPECT_EQ(" Orbital Elements\n Object Name: An_obje\n", out.str());
    const Mat3D toEqu = Ecl2EquMatrix(T_eqx);
    Vec3D equ[3];
    for (int i = 0; i < 3; ++i) equ[i] = toEqu * e[i];
    // The typed places converted by hand: -17 27 55.8 = -17.4655 deg, -00 30 00.0 = -0.5 deg.
    EXPECT_NEAR(-17.4655, equ[0][theta] * Deg, 1e-4);
    EXPECT_NEAR(-0.5, equ[1][theta] * Deg, 1e-9);
    EXPECT_NEAR(44.0 + 15.0 / 60 + 49.87 / 3600, equ[2][theta] * Deg, 1e-9);
    EXPECT_NEAR(Mjd(2023, 12, 16, 12, 0, 0), mjd[2], 1e-9);
    // The Sun of date, precessed to the equinox of the computation, about 0.985 AU away.
    // The Earth-Sun distance on 2023 November 27 is 0.9869 AU (1.00014 - 0.01671 cos g - 0.00014
    // cos 2g, the Astronomical Almanac's low-precision formula, worked by hand), within the tolerance.
    EXPECT_NEAR(0.9857, Norm(R_Sun[0]), 0.002);
}

TEST(Gauss, RootFinderPieces)
{
    double rho;
    EXPECT_FALSE(Select(1, 2, 3, 2, 0, rho));
    EXPECT_FALSE(Select(1, 2, 3, 2, 3, rho));
    ASSERT_TRUE(Select(1, 2, 3, 2, 2, rho));
    EXPECT_EQ(2.0, rho);

    const double mjd[3] = {100, 110, 120}, dist[3] = {1.7314, 0, 3.4628};
    double t[3], tau[3];
    Retard(mjd, dist, t, tau);
    // Light time by hand: 1.7314 AU x 0.0057755 d/AU = 0.01 d, and twice that for 3.4628 AU.
    EXPECT_NEAR(99.99, t[0], 1e-12);
    EXPECT_EQ(110.0, t[1]);
    EXPECT_NEAR(119.98, t[2], 1e-12);
    EXPECT_NEAR(kGauss * (119.98 - 99.99), tau[1], 1e-15);

    // A negative base of the cube root is not a number.
    EXPECT_TRUE(std::isnan(SunDistanceFromDynamics(-1.0, 2.0, 1.0)));
    // The formula worked by hand: sqrt(1 + 1 - 0.25).
    EXPECT_NEAR(std::sqrt(1.0 + 1.0 - 0.25), SunDistanceFromGeometry(0.5, 1.0, 1.0 + 0.5), 1e-15);

    // Bisection with a NaN bracket ends.
    const double nan = std::nan("");
    EXPECT_TRUE(std::isnan(BiSect(0.5, 1.0, 2.0, 0.1, nan, 1.0)));
    bool failed = false;
    Newton(0.5, 1.0, 2.0, 0.1, nan, failed);
    EXPECT_TRUE(failed);
}

TEST(Gauss, SolveGLReturnsAtMostTwoRoots)
{
    // Scan a range of coefficients: never three roots, the kept ones are real roots.
    for (double A = -2.0; A <= 4.0; A += 0.5)
        for (double B : {-0.5, -0.05, 0.01, 0.1, 1.0}) {
            double a, b, c;
            int n_sol = -1;
            SolveGL(0.3, 1.0, A, B, a, b, c, n_sol);
            EXPECT_TRUE(n_sol == 1 || n_sol == 2);
            if (n_sol == 2) {
                EXPECT_GE(a, 0.01);
                EXPECT_LE(a, b + 1e-9);
            }
        }
}

TEST(Gauss, DumpElemFormats)
{
    std::ostringstream out;
    DumpElem(out, 51544.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 2000, 1, 1);
    const std::vector<std::string> lines = Lines(out.str());
    ASSERT_EQ(9u, lines.size());
    EXPECT_EQ(" Eccentricity (e) =          0", lines[0]);
    EXPECT_EQ(" Semi-major axis (a) (units au) =          1", lines[1]);
    EXPECT_EQ(" Mean Motion (n) (units deg./day) = 0.98560767", lines[6]);
    EXPECT_EQ(" Epoch (tx) (Julian Day) =  2451544.5", lines[7]);
    EXPECT_EQ(" Perihelion date (tp) (Julian Day) =          2451544.5", lines[8]);
    EXPECT_EQ(" Mean Anomaly at Epoch (M) (units deg.) =          0", lines[5]);

    std::ostringstream out2;
    out2 << std::fixed << std::setprecision(2);  // format state left by an earlier writer
    DumpElem(out2, 51544.0, 1.0, 0.0785, 0.0, 0.0, 0.0, 0.0, 2000, 1, 1);
    EXPECT_EQ(" Eccentricity (e) =     0.0785", Lines(out2.str())[0]);

    // Placeholders of the program set.
    double v = 0;
    EXPECT_EQ(6, ImprovedOrbit(3, &v));
    // Regression pin: the fixed answers the placeholder routines are written to give.
    EXPECT_DOUBLE_EQ(9.42, v);
    EXPECT_EQ(4, Program_2(4, &v));
    EXPECT_DOUBLE_EQ(2.34567, v);
}
