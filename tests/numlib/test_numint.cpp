// Perturbed orbit of a minor planet: force model, ephemeris rows, failure statuses, the real
// orbit of (1) Ceres against a full planetary model, and the console element routines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "APC_Kepler.h"
#include "APC_Math.h"
#include "APC_Planets.h"
#include "APC_PrecNut.h"
#include "APC_Time.h"
#include "NumInt.h"

using namespace apc;

namespace {

const double DegLiteral = 0.0174532925;  // the degree factor of the ephemeris operation

// Ceres, osculating at 2024 Oct 17 0 h, ecliptic and equinox J2000 (file values).
const NumIntElements kCeresElements = {2.7666200, 0.0791838, 10.58791, 80.25408, 73.28567, 145.84924,
                              2024, 10, 17.0, 2000.0};
const double CeresEpochMjd = 60600.0;

double AngleBetween(const Vec3D& a, const Vec3D& b)
{
    return std::atan2(Norm(Cross(a, b)), Dot(a, b));
}

std::vector<NumIntRow> Ephemeris(const NumIntElements& el, int year, int month, int day, int count,
                           NumIntForces forces = NumInt_Planets)
{
    std::vector<NumIntRow> rows;
    EXPECT_EQ(NumIntEphemeris(el, year, month, day, count, 1.0, rows, forces), NumInt_OK);
    return rows;
}

// Two-body heliocentric ecliptic position of an element set at an MJD.
Vec3D TwoBody(const NumIntElements& el, double epochMjd, double mjd)
{
    const double n = std::sqrt(GM_Sun / (el.a * el.a * el.a));
    Vec3D r_, v;
    Ellip(GM_Sun, el.M * DegLiteral + n * (mjd - epochMjd), el.a, el.e, r_, v);
    return GaussVec(el.Omega * DegLiteral, el.i * DegLiteral, el.omega * DegLiteral) * r_;
}

}  // namespace

TEST(Accel, SunDominatesAndPlanetsPerturb)
{
    const Vec3D r_(2.0, -2.0, 0.3);
    const Vec3D a = Accel(60600.0, r_);
    const double sun = GM_Sun / Dot(r_, r_);
    // A physical bound: the planets' pull is a small fraction of the Sun's GM / r^2 (Jupiter, the
    // heaviest, has a thousandth of the Sun's mass).
    EXPECT_NEAR(Norm(a), sun, 1e-3 * sun);
    EXPECT_GT(Norm(a + (GM_Sun / std::pow(Norm(r_), 3)) * r_), 1e-5 * sun);
}

// The planets' places are kept from one evaluation to the next at the same instant: an
// acceleration must not depend on which instants and positions were evaluated before.
TEST(Accel, SameWhateverWasEvaluatedBefore)
{
    const Vec3D r_(2.0, -2.0, 0.3), r2(-1.0, 2.5, 0.1);
    Vec3D fresh;
    std::thread([&] { fresh = Accel(60600.25, r_); }).join();  // a thread keeps nothing yet
    for (double before : {60601.0, 20000.0, 60600.25}) {
        Accel(before, r2);
        const Vec3D a = Accel(60600.25, r_);
        for (xyz_index i : {x, y, z}) EXPECT_EQ(a[i], fresh[i]) << before;
    }
}

// The force model's planets: each planet's series precessed to J2000 (APC_Planets.h, the
// reference the fitted ones stand for), within 2e-12 AU over 1900-2100 and a century beyond each
// end, every 3.7 days; the series itself for Mercury and the Earth.
TEST(Accel, PlanetPlacesAreTheirSeries)
{
    for (int p = Mercury; p <= Neptune; p++) {
        double worst = 0.0;
        for (double mjd = 15020.0 - 36525.0; mjd < 88069.0 + 36525.0; mjd += 3.7) {
            const double T = (mjd - MJD_J2000) / 36525.0;
            const Vec3D series = PrecMatrix_Ecl(T, 0.0) * PertPosition(PlanetType(p), T);
            worst = std::max(worst, Norm(PlanetPlace(PlanetType(p), mjd) - series));
        }
        EXPECT_LT(worst, 2e-12) << "planet " << p;
        if (p == Mercury || p == Earth) {
            EXPECT_EQ(worst, 0.0) << "planet " << p;
        }
    }
}

TEST(Accel, RightHandSides)
{
    double y[7] = {0.0, 1.0, 0.5, -0.1, 0.01, 0.012, 0.0};
    double dydt[7];
    F(60000.0, y, dydt);
    EXPECT_EQ(dydt[0], 0.0);
    EXPECT_EQ(dydt[1], 0.01);
    EXPECT_EQ(dydt[2], 0.012);
    EXPECT_EQ(dydt[3], 0.0);
    const Vec3D a = Accel(60000.0, Vec3D(1.0, 0.5, -0.1));
    EXPECT_EQ(dydt[4], a[x]);
    EXPECT_EQ(dydt[6], a[z]);
    F_SunOnly(60000.0, y, dydt);
    const double r3 = std::pow(std::sqrt(1.0 + 0.25 + 0.01), 3);
    // Newton's law for the Sun alone: -GM r / |r|^3.
    EXPECT_DOUBLE_EQ(dydt[4], -GM_Sun * 1.0 / r3);
}

TEST(NumIntEphemeris, RowCountsAndDates)
{
    std::vector<NumIntRow> rows = Ephemeris(kCeresElements, 2024, 12, 1, 0);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].mjd, Mjd(2024, 12, 1));

    rows = Ephemeris(kCeresElements, 2024, 12, 1, 32);
    ASSERT_EQ(rows.size(), 33u);
    for (int k = 0; k <= 32; k++) EXPECT_EQ(rows[k].mjd, Mjd(2024, 12, 1) + k);
}

TEST(NumIntEphemeris, FirstDateAtTheEpochIsTheTwoBodyStart)
{
    const std::vector<NumIntRow> rows = Ephemeris(kCeresElements, 2024, 10, 17, 0);
    const Vec3D start = TwoBody(kCeresElements, CeresEpochMjd, CeresEpochMjd);
    // The two-body state at the epoch (round trip: no step is integrated).
    for (xyz_index i : {x, y, z}) EXPECT_NEAR(rows[0].r[i], start[i], 1e-14);
}

TEST(NumIntEphemeris, WithoutPlanetsItIsTwoBodyMotion)
{
    const std::vector<NumIntRow> rows = Ephemeris(kCeresElements, 2025, 1, 1, 365, NumInt_SunOnly);
    ASSERT_EQ(rows.size(), 366u);
    double worst = 0;
    for (const NumIntRow& row : rows)
        worst = std::fmax(worst, Norm(row.r - TwoBody(kCeresElements, CeresEpochMjd, row.mjd)));
    EXPECT_LT(worst, 1e-8);  // AU

    // ... while the planets move Ceres by thousands of kilometres within a year
    const std::vector<NumIntRow> perturbed = Ephemeris(kCeresElements, 2025, 1, 1, 365);
    EXPECT_GT(Norm(perturbed.back().r - rows.back().r), 1e-5);
}

TEST(NumIntEphemeris, BackwardAndForwardAgree)
{
    // Back from the epoch to September, then forward again through the epoch.
    const std::vector<NumIntRow> round = Ephemeris(kCeresElements, 2024, 9, 1, 60);
    const Vec3D start = TwoBody(kCeresElements, CeresEpochMjd, CeresEpochMjd);
    EXPECT_LT(Norm(round[46].r - start), 1e-9);  // 2024 Oct 17

    // A date before the epoch reached directly and on the way of a longer run.
    const std::vector<NumIntRow> direct = Ephemeris(kCeresElements, 2024, 10, 5, 0);
    EXPECT_LT(Norm(round[34].r - direct[0].r), 1e-9);  // 2024 Oct 5
    EXPECT_LT(AngleBetween(round[34].r_equ, direct[0].r_equ) * Arcs, 1e-3);
}

TEST(NumIntEphemeris, KeepsTheFractionOfTheEpochDay)
{
    const double n = std::sqrt(GM_Sun / std::pow(kCeresElements.a, 3)) / DegLiteral;  // deg/day
    NumIntElements noon = kCeresElements;
    noon.day = 17.5;
    NumIntElements midnight = kCeresElements;
    midnight.M = kCeresElements.M - 0.5 * n;
    const std::vector<NumIntRow> a = Ephemeris(noon, 2025, 2, 1, 0, NumInt_SunOnly);
    const std::vector<NumIntRow> b = Ephemeris(midnight, 2025, 2, 1, 0, NumInt_SunOnly);
    EXPECT_LT(Norm(a[0].r - b[0].r), 1e-9);
}

TEST(NumIntEphemeris, ZeroInclinationFinishes)
{
    for (double e : {0.0791838, 0.0}) {
        NumIntElements flat = kCeresElements;
        flat.i = 0.0;
        flat.e = e;
        const std::vector<NumIntRow> rows = Ephemeris(flat, 2026, 1, 1, 10);
        ASSERT_EQ(rows.size(), 11u);
        EXPECT_LT(std::fabs(rows.back().r[z]), 1e-4);  // only the planets lift it off the plane
        // The two-body distance there: M is about 242 deg on 2026 January 11, so r = a (1 - e cos E) =
        // 2.88 AU, within 0.25 AU of a (1 + e) = 2.99 AU (worked by hand; a for e = 0).
        EXPECT_NEAR(Norm(rows.back().r), flat.a * (1 + flat.e), 0.25);
    }
}

TEST(NumIntEphemeris, RefusesWhatItCannotIntegrate)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case { double a, e, M, equinox; NumIntStatus status; };
    for (const Case& c : {Case{2.0, 1.2, 10.0, 2000.0, NumInt_NotElliptic},
                          Case{2.0, 1.0, 10.0, 2000.0, NumInt_NotElliptic},
                          Case{-2.0, 0.5, 10.0, 2000.0, NumInt_NotElliptic},
                          Case{0.0, 0.5, 10.0, 2000.0, NumInt_NotElliptic},
                          Case{2.0, -0.1, 10.0, 2000.0, NumInt_NotElliptic},
                          Case{nan, 0.5, 10.0, 2000.0, NumInt_BadElements},
                          Case{2.0, 0.5, inf, 2000.0, NumInt_BadElements},
                          Case{2.0, 0.5, 10.0, 1e300, NumInt_BadElements}}) {
        NumIntElements el = kCeresElements;
        el.a = c.a;
        el.e = c.e;
        el.M = c.M;
        el.equinox = c.equinox;
        std::vector<NumIntRow> rows(3);
        EXPECT_EQ(NumIntEphemeris(el, 2025, 1, 1, 5, 1.0, rows), c.status) << c.a << " " << c.e;
        EXPECT_TRUE(rows.empty());
    }
    std::vector<NumIntRow> rows;
    EXPECT_EQ(NumIntEphemeris(kCeresElements, 2025, 1, 1, -1, 1.0, rows), NumInt_BadRequest);
    EXPECT_EQ(NumIntEphemeris(kCeresElements, 2025, 1, 1, 3, nan, rows), NumInt_BadRequest);
    for (NumIntStatus s : {NumInt_OK, NumInt_NotElliptic, NumInt_BadElements, NumInt_BadRequest, NumInt_IntegratorFailed,
                           NumInt_TooManySteps, NumInt_NotFinite})
        EXPECT_GT(std::string(NumIntStatusText(s)).size(), 10u);
}

// Outside values that used to come back as a normal-looking table, infinite rows, bad_alloc or
// minutes of integration: each a failure status before any work, and no rows.
TEST(NumIntEphemeris, RefusesOutsideValuesWithAStatus)
{
    struct Case {
        const char* what;
        void (*change)(NumIntElements&, int& year, int& count, double& step);
        NumIntStatus status;
    };
    const Case cases[] = {
        {"count INT_MAX", [](NumIntElements&, int&, int& n, double&) { n = std::numeric_limits<int>::max(); }, NumInt_BadRequest},
        {"count 1e8, step 0", [](NumIntElements&, int&, int& n, double& s) { n = 100000000; s = 0.0; }, NumInt_BadRequest},
        {"count 100001", [](NumIntElements&, int&, int& n, double& s) { n = NumIntMaxCount + 1; s = 0.001; }, NumInt_BadRequest},
        {"step 0", [](NumIntElements&, int&, int&, double& s) { s = 0.0; }, NumInt_BadRequest},
        {"step -1", [](NumIntElements&, int&, int&, double& s) { s = -1.0; }, NumInt_BadRequest},
        {"step infinite", [](NumIntElements&, int&, int&, double& s) { s = std::numeric_limits<double>::infinity(); }, NumInt_BadRequest},
        {"year 999999999", [](NumIntElements&, int& y, int&, double&) { y = 999999999; }, NumInt_BadRequest},
        {"year -2147483648", [](NumIntElements&, int& y, int&, double&) { y = std::numeric_limits<int>::min(); }, NumInt_BadRequest},
        {"a 1e308", [](NumIntElements& el, int&, int&, double&) { el.a = 1e308; }, NumInt_BadElements},
        {"a 1e4", [](NumIntElements& el, int&, int&, double&) { el.a = 1e4; }, NumInt_BadElements},
        {"i 1e308", [](NumIntElements& el, int&, int&, double&) { el.i = 1e308; }, NumInt_BadElements},
        {"i -0.1", [](NumIntElements& el, int&, int&, double&) { el.i = -0.1; }, NumInt_BadElements},
        {"M -1e308", [](NumIntElements& el, int&, int&, double&) { el.M = -1e308; }, NumInt_BadElements},
        {"node 361", [](NumIntElements& el, int&, int&, double&) { el.Omega = 361.0; }, NumInt_BadElements},
        {"equinox 999999", [](NumIntElements& el, int&, int&, double&) { el.equinox = 999999.0; }, NumInt_BadElements},
        {"epoch day 5e11", [](NumIntElements& el, int&, int&, double&) { el.day = 5e11; }, NumInt_BadElements},
        {"epoch day 1e300", [](NumIntElements& el, int&, int&, double&) { el.day = 1e300; }, NumInt_BadElements},
        {"epoch month 13", [](NumIntElements& el, int&, int&, double&) { el.month = 13; }, NumInt_BadElements},
        {"epoch year 99999999", [](NumIntElements& el, int&, int&, double&) { el.year = 99999999; }, NumInt_BadElements},
        {"epoch 300 years before", [](NumIntElements& el, int&, int&, double&) { el.year = 1724; }, NumInt_TooFarFromEpoch},
        {"last row 101 years on", [](NumIntElements&, int&, int& n, double& s) { n = 101; s = 365.25; }, NumInt_TooFarFromEpoch},
        {"epoch 101 years after", [](NumIntElements& el, int&, int&, double&) { el.year = 2126; }, NumInt_TooFarFromEpoch},
        // Epochs (and dates beside them) where the planets' series and the precession do not hold:
        // these used to integrate and return OK with Ceres at 24.7 au.
        {"epoch and date in year 1000000", [](NumIntElements& el, int& y, int&, double&) { el.year = y = 1000000; }, NumInt_BadElements},
        {"epoch and date in year -1000000", [](NumIntElements& el, int& y, int&, double&) { el.year = y = -1000000; }, NumInt_BadElements},
        {"epoch and date in year 999", [](NumIntElements& el, int& y, int&, double&) { el.year = y = 999; }, NumInt_BadElements},
        {"epoch and date in year 3001", [](NumIntElements& el, int& y, int&, double&) { el.year = y = 3001; }, NumInt_BadElements},
        // A perihelion a (1 - e) inside the Sun (radius 695,700 km, IAU 2015 nominal): failed before
        // as "integration failed" after all its steps.
        {"a 0.001", [](NumIntElements& el, int&, int&, double&) { el.a = 0.001; }, NumInt_BadElements},
        {"q 0.004", [](NumIntElements& el, int&, int&, double&) { el.a = 1.0; el.e = 0.996; }, NumInt_BadElements},
    };
    for (const Case& c : cases) {
        NumIntElements el = kCeresElements;
        int year = 2025, count = 3;
        double step = 1.0;
        c.change(el, year, count, step);
        std::vector<NumIntRow> rows(2);
        EXPECT_EQ(NumIntEphemeris(el, year, 1, 1, count, step, rows), c.status) << c.what;
        EXPECT_TRUE(rows.empty()) << c.what;
    }
}

// An orbit that grazes the Sun: whatever the integrator makes of it, every row it returns is
// finite, and a failure is a status.
TEST(NumIntEphemeris, RowsAreFiniteOrTheCallFails)
{
    for (double a : {1e-9, 1e-3, 0.01}) {
        NumIntElements el = kCeresElements;
        el.a = a;
        el.e = 0.999;
        std::vector<NumIntRow> rows;
        const NumIntStatus status = NumIntEphemeris(el, 2024, 10, 18, 5, 1.0, rows);
        for (const NumIntRow& r : rows) {
            EXPECT_TRUE(std::isfinite(r.delta) && std::isfinite(r.r_equ[x]) && std::isfinite(r.r[z])) << a;
        }
        if (status == NumInt_OK) {
            EXPECT_EQ(rows.size(), 6u) << a;
        }
    }
}

TEST(NumIntEphemeris, DistanceIsTakenBeforeTheLightTimeCorrection)
{
    const std::vector<NumIntRow> rows = Ephemeris(kCeresElements, 2025, 3, 1, 0);
    EXPECT_NE(rows[0].delta, Norm(rows[0].r_equ));
    // The light-time shift 0.00578 Delta v of a body moving 0.01 AU/day is 6e-5 Delta, worked by hand.
    EXPECT_NEAR(rows[0].delta, Norm(rows[0].r_equ), 1e-4 * rows[0].delta);
}

namespace {

struct CeresPlace {
    double jd, ra_h, dec_deg, delta, r;
};

std::vector<CeresPlace> ReadCeresPlaces()
{
    std::vector<CeresPlace> places;
    std::ifstream in(std::string(CAELVEX_TEST_DATA) + "/ceres-positions.tsv");
    std::string line;
    bool header = true;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        if (header) {  // column names
            header = false;
            continue;
        }
        std::istringstream fields(line);
        CeresPlace p;
        std::string date;
        fields >> p.jd >> date >> p.ra_h >> p.dec_deg >> p.delta >> p.r;
        if (fields) places.push_back(p);
    }
    return places;
}

// The value after the first "=" of the line that starts with label.
double FileValue(const std::string& text, const std::string& label)
{
    const std::size_t at = text.find(label);
    if (at == std::string::npos) return std::numeric_limits<double>::quiet_NaN();
    return std::stod(text.substr(text.find('=', at) + 1));
}

}  // namespace

TEST(NumIntEphemeris, CeresFollowsTheFullPlanetaryModel)
{
    std::ifstream file(std::string(CAELVEX_TEST_DATA) + "/ceres.dat", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(text.empty());

    // The file's elements, started at its epoch with its mean anomaly.
    const double epochJD = FileValue(text, "Epoch (tx)");
    int year, month, day;
    double hour;
    CalDat(epochJD - 2400000.5, year, month, day, hour);
    const NumIntElements el = {FileValue(text, "Semi-major axis"), FileValue(text, "Eccentricity"),
                               FileValue(text, "Inclination"), FileValue(text, "Long of ascending node"),
                               FileValue(text, "Arg of perihelion"), FileValue(text, "Mean anomaly"),
                               year, month, day + hour / 24.0, 2000.0};
    EXPECT_EQ(el.a, kCeresElements.a);
    EXPECT_EQ(el.M, kCeresElements.M);

    const std::vector<CeresPlace> places = ReadCeresPlaces();
    ASSERT_EQ(places.size(), 9u);
    const std::vector<NumIntRow> rows = Ephemeris(el, year, month, day, 200);
    const std::vector<NumIntRow> kepler = Ephemeris(el, year, month, day, 200, NumInt_SunOnly);
    ASSERT_EQ(rows.size(), 201u);

    double worst = 0, worstKepler = 0;
    for (const CeresPlace& p : places) {
        const int k = int(p.jd - epochJD);
        ASSERT_EQ(rows[k].mjd, p.jd - 2400000.5);
        const Vec3D ref(Polar(p.ra_h * 15.0 * Rad, p.dec_deg * Rad, 1.0));
        const double err = AngleBetween(rows[k].r_equ, ref) * Arcs;
        EXPECT_LT(err, 10.0) << "day " << k;
        EXPECT_NEAR(rows[k].delta, p.delta, 2e-5) << "day " << k;
        EXPECT_NEAR(Norm(rows[k].r), p.r, 2e-5) << "day " << k;
        worst = std::fmax(worst, err);
        worstKepler = std::fmax(worstKepler, AngleBetween(kepler[k].r_equ, ref) * Arcs);
    }
    // Two-body motion alone drifts by several arcseconds in 200 days; the planets remove it.
    EXPECT_GT(worstKepler, 5.0);
    EXPECT_LT(worst, worstKepler / 5.0);
    RecordProperty("worst_arcsec", std::to_string(worst));
    RecordProperty("worst_two_body_arcsec", std::to_string(worstKepler));
}

TEST(ConsoleElements, WriteElm)
{
    std::ostringstream os;
    WriteElm(os, 60600.0, 2.76662, 0.0791838, 10.58791 * Rad, 80.25408 * Rad, 73.28567 * Rad,
             145.84924 * Rad, 0.0);
    EXPECT_EQ(os.str(),
              "  Epoch (y m d)             2024/10/17.00\n"
              "  Semi-major axis (a)          2.7666200 AU\n"
              "  Eccentricity (e)             0.0791838\n"
              "  Inclination (i)             10.58791 deg\n"
              "  Long. of ascending node     80.25408 deg\n"
              "  Argument of perihelion      73.28567 deg\n"
              "  Mean anomaly (M)           145.84924 deg\n"
              "  Equinox                   2000.00\n"
              "\n");
}

TEST(ConsoleElements, GetElmReadsAnElementFile)
{
    const std::string name = testing::TempDir() + "numlib_elements.txt";
    {
        std::ofstream f(name);
        f << "2024 10 17.25   ! epoch\n2.76662 ! a\n0.0791838\n10.58791\n80.25408\n73.28567\n"
             "145.84924\n2000.0 ! equinox\n";
    }
    double Mjd0 = 0, a = 0, e = 0, M = 0, T_eqx = 1;
    Mat3D PQR;
    std::ostringstream os;
    ASSERT_TRUE(GetElm(name, Mjd0, a, e, M, PQR, T_eqx, os));
    EXPECT_EQ(Mjd0, 60600.25);
    EXPECT_EQ(a, 2.76662);
    EXPECT_EQ(e, 0.0791838);
    EXPECT_DOUBLE_EQ(M, 145.84924 * Rad);
    EXPECT_EQ(T_eqx, 0.0);
    const Mat3D G = GaussVec(80.25408 * Rad, 10.58791 * Rad, 73.28567 * Rad);
    EXPECT_EQ(PQR(2, 1), G(2, 1));
    EXPECT_EQ(os.str().rfind(" Orbital elements from file " + name + ":\n\n", 0), 0u);
    std::remove(name.c_str());

    EXPECT_FALSE(GetElm(testing::TempDir() + "no_such_numlib_file.txt", Mjd0, a, e, M, PQR, T_eqx, os));
    EXPECT_EQ(Mjd0, 60600.25);  // unchanged
}

TEST(ConsoleElements, GetEphReadsFromTheGivenStream)
{
    std::istringstream in("2024 10 17 12.0\n2024 11 6 0.0\n2 12.0\n2000.0\n");
    std::ostringstream out;
    double start = 0, step = 0, end = 0, T_eqx = 1;
    ASSERT_TRUE(GetEph(in, out, start, step, end, T_eqx));
    EXPECT_EQ(start, 60600.5);
    EXPECT_EQ(end, 60620.0);
    EXPECT_EQ(step, 2.5);
    EXPECT_EQ(T_eqx, 0.0);
    EXPECT_EQ(out.str().rfind(" Begin and end of the ephemeris: \n  First date", 0), 0u);

    std::istringstream bad("2024 x\n");
    start = 7;
    EXPECT_FALSE(GetEph(bad, out, start, step, end, T_eqx));
    EXPECT_EQ(start, 7.0);
    std::istringstream empty("");  // no input attached: returns at once
    EXPECT_FALSE(GetEph(empty, out, start, step, end, T_eqx));
}

// Values that used to overflow int in the date arithmetic or come back as a normal-looking
// report: each makes GetElm refuse the file and leave its outputs alone.
TEST(ConsoleElements, GetElmRefusesValuesOutOfRange)
{
    struct Case { const char* what; const char* text; };
    const Case cases[] = {
        {"month 99999999", "2024 99999999 17.0\n2.76662\n0.0791838\n10.5\n80.2\n73.2\n145.8\n2000.0\n"},
        {"year -2147483648", "-2147483648 10 17.0\n2.76662\n0.0791838\n10.5\n80.2\n73.2\n145.8\n2000.0\n"},
        {"day 1e11", "2024 10 1e11\n2.76662\n0.0791838\n10.5\n80.2\n73.2\n145.8\n2000.0\n"},
        {"day 1e300", "2024 10 1e300\n2.76662\n0.0791838\n10.5\n80.2\n73.2\n145.8\n2000.0\n"},
        {"a 1e308", "2024 10 17.0\n1e308\n0.0791838\n10.5\n80.2\n73.2\n145.8\n2000.0\n"},
        {"e 1", "2024 10 17.0\n2.76662\n1.0\n10.5\n80.2\n73.2\n145.8\n2000.0\n"},
        {"i 1e308", "2024 10 17.0\n2.76662\n0.0791838\n1e308\n80.2\n73.2\n145.8\n2000.0\n"},
        {"M -1e308", "2024 10 17.0\n2.76662\n0.0791838\n10.5\n80.2\n73.2\n-1e308\n2000.0\n"},
        {"M nan", "2024 10 17.0\n2.76662\n0.0791838\n10.5\n80.2\n73.2\nnan\n2000.0\n"},
        {"equinox 999999", "2024 10 17.0\n2.76662\n0.0791838\n10.5\n80.2\n73.2\n145.8\n999999\n"},
    };
    const std::string name = testing::TempDir() + "numlib_bad_elements.txt";
    for (const Case& c : cases) {
        {
            std::ofstream f(name);
            f << c.text;
        }
        double Mjd0 = 7, a = 7, e = 7, M = 7, T_eqx = 7;
        Mat3D PQR;
        std::ostringstream os;
        EXPECT_FALSE(GetElm(name, Mjd0, a, e, M, PQR, T_eqx, os)) << c.what;
        EXPECT_EQ(Mjd0, 7.0) << c.what;
        EXPECT_EQ(a, 7.0) << c.what;
        EXPECT_TRUE(os.str().empty()) << c.what;
    }
    std::remove(name.c_str());
}

TEST(ConsoleElements, GetEphRefusesValuesOutOfRange)
{
    const char* cases[] = {
        "2024 99999999 17 0\n2024 11 6 0\n1 0\n2000\n",       // month
        "-2147483648 10 17 0\n2024 11 6 0\n1 0\n2000\n",      // year
        "2024 10 17 nan\n2024 11 6 0\n1 0\n2000\n",           // hour
        "2024 10 17 0\n2147483647 11 6 0\n1 0\n2000\n",       // final year
        "2024 10 17 0\n2024 11 6 0\n0 0\n2000\n",             // step 0
        "2024 10 17 0\n2024 11 6 0\n-1 0\n2000\n",            // negative step
        "2024 10 17 0\n2024 11 6 0\n1 0\n999999\n",           // equinox
    };
    for (const char* text : cases) {
        std::istringstream in(text);
        std::ostringstream out;
        double start = 7, step = 7, end = 7, T_eqx = 7;
        EXPECT_FALSE(GetEph(in, out, start, step, end, T_eqx)) << text;
        EXPECT_EQ(start, 7.0) << text;
        EXPECT_EQ(step, 7.0) << text;
    }
}

// The integration from the epoch is kept for later calls: a call whose way was prepared by others
// (the day before, a later date, other elements) gives the bits of the same call on a thread that
// has integrated nothing, and needs far fewer force evaluations.
TEST(NumIntEphemeris, KeptIntegrationGivesTheBitsOfAFreshOne)
{
    struct Request { int year, month, day, count; };
    const Request later = {1930, 3, 2, 31};
    auto run = [](const Request& r, std::vector<NumIntRow>& rows) {
        return NumIntEphemeris(kCeresElements, r.year, r.month, r.day, r.count, 1.0, rows);
    };

    std::vector<NumIntRow> fresh;
    NumIntStatus freshStatus = NumInt_NotFinite;
    long freshEvaluations = 0;
    std::thread([&] {
        const long before = NumIntForceEvaluations();
        freshStatus = run(later, fresh);
        freshEvaluations = NumIntForceEvaluations() - before;
    }).join();
    ASSERT_EQ(freshStatus, NumInt_OK);

    std::vector<NumIntRow> rows;
    NumIntElements other = kCeresElements;
    other.M += 1.0;
    ASSERT_EQ(run({1930, 3, 1, 0}, rows), NumInt_OK);   // the day before
    ASSERT_EQ(run({1929, 1, 1, 400}, rows), NumInt_OK); // past it, rows through it
    ASSERT_EQ(NumIntEphemeris(other, 1930, 3, 2, 5, 1.0, rows), NumInt_OK);
    const long before = NumIntForceEvaluations();
    ASSERT_EQ(run(later, rows), NumInt_OK);
    const long evaluations = NumIntForceEvaluations() - before;

    ASSERT_EQ(rows.size(), fresh.size());
    for (std::size_t k = 0; k < rows.size(); k++) {
        EXPECT_EQ(rows[k].mjd, fresh[k].mjd);
        for (xyz_index i : {x, y, z}) {
            EXPECT_EQ(rows[k].r[i], fresh[k].r[i]) << k;
            EXPECT_EQ(rows[k].r_equ[i], fresh[k].r_equ[i]) << k;
        }
        EXPECT_EQ(rows[k].delta, fresh[k].delta) << k;
    }
    EXPECT_LT(evaluations * 20, freshEvaluations);
}

// Forgetting the kept integrations makes the next call integrate from the epoch again, with the
// same bits as before.
TEST(NumIntEphemeris, ForgottenIntegrationStartsAgainAtTheEpoch)
{
    std::vector<NumIntRow> first, again;
    NumIntForgetIntegrations();
    long before = NumIntForceEvaluations();
    ASSERT_EQ(NumIntEphemeris(kCeresElements, 1930, 3, 2, 3, 1.0, first), NumInt_OK);
    const long fromEpoch = NumIntForceEvaluations() - before;

    before = NumIntForceEvaluations();
    ASSERT_EQ(NumIntEphemeris(kCeresElements, 1930, 3, 2, 3, 1.0, again), NumInt_OK);
    EXPECT_LT((NumIntForceEvaluations() - before) * 20, fromEpoch);

    NumIntForgetIntegrations();
    before = NumIntForceEvaluations();
    ASSERT_EQ(NumIntEphemeris(kCeresElements, 1930, 3, 2, 3, 1.0, again), NumInt_OK);
    EXPECT_EQ(NumIntForceEvaluations() - before, fromEpoch);
    ASSERT_EQ(again.size(), first.size());
    for (std::size_t k = 0; k < again.size(); k++)
        for (xyz_index i : {x, y, z})
            EXPECT_EQ(again[k].r_equ[i], first[k].r_equ[i]) << k;
}
