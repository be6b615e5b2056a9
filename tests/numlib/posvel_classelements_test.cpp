// Position and velocity from elements and back: round trips over the conic cases, the
// degenerate orbits, the report lines and the failures of an iteration.
#include "ClassElements.h"
#include "OrbitPrograms.h"
#include "PosVel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

using namespace apc;

namespace {

const double kClassDialog = 0.017202099;
const double ClassOblDialog = 23.439291;

struct PosVelState {
    double x, y, z, vx, vy, vz;
    int year, month, day, hour, minute;
    double second, T0;
};

int RunPosVel(double obl, double T0, double a, double e, double M, double i, double N, double w,
              PosVelState& s, std::string* report = nullptr)
{
    std::ostringstream out;
    std::istringstream in;
    const int status = PosVel(out, in, obl, "Test", "J2000.0", kClassDialog, 1.0, T0, a, e, M, i, N, w,
                              nullptr, nullptr, s.year, s.month, s.day, s.hour, s.minute, s.second,
                              s.T0, s.x, s.y, s.z, s.vx, s.vy, s.vz);
    if (report) *report = out.str();
    return status;
}

struct ClassElems {
    double size, e, time, i, node, w;
    int type;
};

int RunClassElements(double obl, double T0, const PosVelState& s, ClassElems& el, std::string* report = nullptr)
{
    std::ostringstream out;
    std::istringstream in;
    const int status = ClassElements(out, in, obl, "Test", "J2000.0", kClassDialog, 1.0, T0, s.x, s.y,
                                     s.z, s.vx, s.vy, s.vz, el.size, el.e, el.time, el.i, el.node,
                                     el.w, el.type);
    if (report) *report = out.str();
    return status;
}

// Difference of two angles in degrees, reduced to [-180, 180).
double AngleDiff(double a, double b)
{
    double d = std::fmod(a - b, 360.0);
    if (d >= 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

}  // namespace

TEST(PosVel, RoundTripThroughClassElements)
{
    struct Case {
        const char* what;
        double a, e, time, i, node, w;
        int type;
    };
    const double T0 = 2460600.5;
    const std::vector<Case> cases = {
        {"Ceres", 2.76662, 0.0791838, 145.84924, 10.58791, 80.25408, 73.28567, 1},
        {"omega zero", 2.5, 0.2, 40.0, 12.0, 100.0, 0.0, 1},
        {"e 0.999", 50.0, 0.999, 1.5, 30.0, 200.0, 150.0, 1},
        {"retrograde", 17.8, 0.967, 10.0, 162.2, 58.4, 111.3, 1},
        {"hyperbolic", -2.0, 1.3, T0 - 40.0, 45.0, 300.0, 250.0, 2},
        {"parabolic 1.001", 0.8, 1.001, T0 + 25.0, 70.0, 20.0, 330.0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PosVelState s;
        ASSERT_EQ(OrbitOK, RunPosVel(ClassOblDialog, T0, c.a, c.e, c.time, c.i, c.node, c.w, s));
        ClassElems el;
        ASSERT_EQ(OrbitOK, RunClassElements(ClassOblDialog, T0, s, el));
        EXPECT_EQ(c.type, el.type);
        // Round trip: the elements the state was made from.
        EXPECT_NEAR(c.a, el.size, 1e-6 * std::fabs(c.a));
        // The parabolic case moves on the parabola itself: its state has e = 1.
        EXPECT_NEAR(c.type == 3 ? 1.0 : c.e, el.e, 1e-7);
        EXPECT_NEAR(0.0, AngleDiff(c.i, el.i), 1e-6);
        EXPECT_NEAR(0.0, AngleDiff(c.node, el.node), 1e-6);
        EXPECT_NEAR(0.0, AngleDiff(c.w, el.w), 1e-5);
        if (c.type == 1)
            EXPECT_NEAR(0.0, AngleDiff(c.time, el.time), 1e-4);
        else
            EXPECT_NEAR(c.time, el.time, 1e-4);
    }
}

TEST(PosVel, DegenerateOrbitsGetDefinedAngles)
{
    // A circle has no perihelion and an orbit in the ecliptic no node: the missing angle becomes 0
    // and the others count from the node or the equinox direction, so the sums survive.
    const double T0 = 2451545.0;
    struct Case {
        const char* what;
        double e, i, node, w, M;
        double wantNode, wantW, wantM;
    };
    const std::vector<Case> cases = {
        {"circle", 0.0, 20.0, 50.0, 30.0, 40.0, 50.0, 0.0, 70.0},
        {"ecliptic", 0.3, 0.0, 50.0, 30.0, 40.0, 0.0, 80.0, 40.0},
        {"circle in ecliptic", 0.0, 0.0, 50.0, 30.0, 40.0, 0.0, 0.0, 120.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PosVelState s;
        ASSERT_EQ(OrbitOK, RunPosVel(ClassOblDialog, T0, 1.5, c.e, c.M, c.i, c.node, c.w, s));
        ClassElems el;
        ASSERT_EQ(OrbitOK, RunClassElements(ClassOblDialog, T0, s, el));
        EXPECT_EQ(1, el.type);
        // Round trip, with the missing angle set to 0 and the sums node + w + M kept (worked by hand above).
        EXPECT_NEAR(1.5, el.size, 1e-9);
        EXPECT_NEAR(c.i, el.i, 1e-6);
        EXPECT_TRUE(std::isfinite(el.node) && std::isfinite(el.w) && std::isfinite(el.time));
        EXPECT_NEAR(0.0, AngleDiff(c.wantNode, el.node), 1e-5);
        EXPECT_NEAR(0.0, AngleDiff(c.wantW, el.w), 1e-4);
        EXPECT_NEAR(0.0, AngleDiff(c.wantM, el.time), 1e-4);
    }
}

TEST(PosVel, PerihelionLiesOnPAndVelocityOnQ)
{
    // M = 0 and obliquity 0: the position is a(1 - e) along P, the velocity along Q.
    PosVelState s;
    ASSERT_EQ(OrbitOK, RunPosVel(0.0, 2451545.0, 2.0, 0.5, 0.0, 0.0, 0.0, 90.0, s));
    // Worked by hand: q = a (1 - e) = 1 AU along P, which w = 90 deg turns onto the y axis.
    EXPECT_NEAR(0.0, s.x, 1e-8);
    EXPECT_NEAR(1.0, s.y, 1e-8);
    EXPECT_NEAR(0.0, s.z, 1e-12);
    EXPECT_NEAR(0.0, s.vy, 1e-8);
    EXPECT_LT(s.vx, 0.0);
    // Speed at perihelion from vis-viva (unit of velocity AU/day/k, GM = 1).
    EXPECT_NEAR(std::sqrt(2.0 / 1.0 - 1.0 / 2.0), std::hypot(s.vx, s.vy), 1e-7);
    EXPECT_EQ(2000, s.year);
    EXPECT_EQ(1, s.month);
    EXPECT_EQ(1, s.day);
    EXPECT_EQ(12, s.hour);
    EXPECT_EQ(0, s.minute);
    EXPECT_NEAR(0.0, s.second, 1e-6);
    EXPECT_EQ(2451545.0, s.T0);
}

TEST(PosVel, ReportLines)
{
    PosVelState s;
    std::string report;
    ASSERT_EQ(OrbitOK, RunPosVel(ClassOblDialog, 2451545.0, 1.0, 0.0, 30.0, 5.0, 6.0, 7.0, s, &report));
    const char* expected =
        "Position and Velocity\n\n\n\nObliquity of Ecliptic: 23.439291\nObject Name: Test\n"
        "Epoch: J2000.0\nGravitational Constant: 0.017202099\nCombined Mass: 1\nT0: 2451545\n"
        "Semi-Majot Axis a: 1\nEccentricity e: 0\nMean Anomaly M: 30\nInclination i: 5\n"
        "Node N: 6\nArg Perihelion w: 7\n\n\n\nPress Enter Key to Continue : \n"
        "NEWTON-RAPHSON SOLUTION\n\n*** ELLIPTIC MOTION ***\n\nF = 0\n";
    EXPECT_EQ(expected, report.substr(0, std::string(expected).size()));
    EXPECT_NE(std::string::npos, report.find("\nYear 2000    Month 1    Day 1    Hour 12    Min 0    Sec 0\n"));
    EXPECT_NE(std::string::npos,
              report.find("\nEnd of Main Program - Close this box before recompiling.\n\n"));
}

TEST(PosVel, CaseBoundaries)
{
    // 1 - 0.999 is a little above 0.001 (elliptic), |1 - 1.001| a little below (parabolic).
    std::string report;
    PosVelState s;
    RunPosVel(ClassOblDialog, 2451545.0, 10.0, 0.999, 1.0, 5.0, 6.0, 7.0, s, &report);
    EXPECT_NE(std::string::npos, report.find("*** ELLIPTIC MOTION ***"));
    RunPosVel(ClassOblDialog, 2451545.0, 1.0, 1.001, 2451540.0, 5.0, 6.0, 7.0, s, &report);
    EXPECT_NE(std::string::npos, report.find("*** PARABOLIC MOTION ***"));
    RunPosVel(ClassOblDialog, 2451545.0, -1.0, 1.002, 2451540.0, 5.0, 6.0, 7.0, s, &report);
    EXPECT_NE(std::string::npos, report.find("*** HYPERBOLIC MOTION ***"));
}

TEST(PosVel, BadElementsAreReportedNotLooped)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        double a, e, M;
    };
    const std::vector<Case> cases = {
        {"NaN mean anomaly", 1.0, 0.1, nan},
        {"infinite eccentricity", 1.0, inf, 10.0},
        {"negative a, elliptic", -1.0, 0.1, 10.0},
        {"zero a", 0.0, 0.5, 10.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PosVelState s = {};
        s.x = 123.0;
        const int status = RunPosVel(ClassOblDialog, 2451545.0, c.a, c.e, c.M, 5, 6, 7, s);
        EXPECT_NE(OrbitOK, status);
        EXPECT_EQ(123.0, s.x);  // outputs untouched
    }
}

TEST(ClassElements, ReportOfAHyperbolaHasNoPeriod)
{
    PosVelState s;
    ASSERT_EQ(OrbitOK, RunPosVel(ClassOblDialog, 2451545.0, -2.0, 1.3, 2451500.0, 45, 300, 250, s));
    ClassElems el;
    std::string report;
    ASSERT_EQ(OrbitOK, RunClassElements(ClassOblDialog, 2451545.0, s, el, &report));
    EXPECT_LT(el.size, 0.0);
    EXPECT_NE(std::string::npos, report.find("\nThe Orbit is Hyperbolic.\n"));
    EXPECT_NE(std::string::npos, report.find("              \n\nA= -2"));
    EXPECT_EQ(std::string::npos, report.find("Period"));
    EXPECT_NE(std::string::npos, report.find("\n*** FOR HYPERBOLIC MOTION\n"));
}

TEST(ClassElements, ReportOfAnEllipse)
{
    PosVelState s;
    ASSERT_EQ(OrbitOK, RunPosVel(ClassOblDialog, 2451545.0, 1.0, 0.1, 350.0, 5, 300, 100, s));
    ClassElems el;
    std::string report;
    ASSERT_EQ(OrbitOK, RunClassElements(ClassOblDialog, 2451545.0, s, el, &report));
    const char* head = "Classical Elements\n\n\n\n\nObliquity of Ecliptic: 23.439291\n";
    EXPECT_EQ(head, report.substr(0, std::string(head).size()));
    EXPECT_NE(std::string::npos, report.find("\nThe Orbit is Elliptical.\nOrbital elements { a, e, M, i, N, w}.\n"));
    EXPECT_NE(std::string::npos, report.find("\nPeriod = 365.25"));
    // Mean longitude is not reduced: 100 + 350 + 300, short by the programs' degree factors.
    EXPECT_NE(std::string::npos, report.find("\nMean Longitude  L = 749.9999")) << report;
}

TEST(ClassElements, StateWithoutOrbitIsReported)
{
    PosVelState s = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    ClassElems el = {7, 7, 7, 7, 7, 7, 7};
    EXPECT_EQ(OrbitNotFinite, RunClassElements(ClassOblDialog, 2451545.0, s, el));
    EXPECT_EQ(7.0, el.size);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    s.x = nan;
    s.y = 1;
    s.vx = 1;
    EXPECT_EQ(OrbitNotFinite, RunClassElements(ClassOblDialog, 2451545.0, s, el));
}

TEST(OrbitPrograms, ArcCosineAndSineAreClamped)
{
    EXPECT_TRUE(std::isfinite(FNACN2(1.0000000000000002)));
    EXPECT_TRUE(std::isfinite(FNASN2(-1.0000000000000002)));
    // Worked by hand: the arc cosine of 1 is 0, less the program's truncated pi / 2; the quadrant
    // cases give back the angle put in (round trip).
    EXPECT_NEAR(1.5707963263 - 1.5707963267948966, FNACN2(1.0), 1e-15);
    // Quadrants of the angle from its cosine and sine; 180 and 360 degrees are formed with the
    // program's degree factor, 3.6e-9 rad short of pi.
    const double q = 0.0174532925;
    EXPECT_NEAR(30 * q, ArcFromCosSin(std::cos(30 * q), std::sin(30 * q), q), 1e-9);
    EXPECT_NEAR(150 * q, ArcFromCosSin(std::cos(150 * q), std::sin(150 * q), q), 1e-8);
    EXPECT_NEAR(200 * q, ArcFromCosSin(std::cos(200 * q), std::sin(200 * q), q), 1e-8);
    EXPECT_NEAR(300 * q, ArcFromCosSin(std::cos(300 * q), std::sin(300 * q), q), 1e-8);
}
