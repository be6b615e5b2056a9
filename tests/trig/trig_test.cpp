// The program's own sine and cosine: within one unit in the last place of the correctly rounded
// values (computed in 60-digit decimal arithmetic by tools/gen_trig_cases.py), the same bits from
// sin, cos and sincos however they are called where they replace the C runtime's, and NaN where there is no value.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "Trig.h"

extern "C" void sincos(double, double*, double*);

namespace {

struct Case {
    double x, sine, cosine;
};

double FromBits(std::uint64_t bits)
{
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

std::int64_t Bits(double d)
{
    std::int64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    return bits;
}

// Distance in units in the last place between two doubles of the same sign (or zeros).
std::int64_t UlpsApart(double a, double b)
{
    if (a == 0 && b == 0)
        return 0;
    const std::int64_t d = Bits(a) - Bits(b);
    return d < 0 ? -d : d;
}

std::vector<Case> ReadCases()
{
    std::vector<Case> cases;
    std::ifstream in(std::string(CAELVEX_TEST_DATA) + "/sin-cos-cases.txt");
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string x, s, c;
        if (fields >> x >> s >> c)
            cases.push_back({FromBits(std::stoull(x, nullptr, 16)), FromBits(std::stoull(s, nullptr, 16)),
                             FromBits(std::stoull(c, nullptr, 16))});
    }
    return cases;
}

} // namespace

TEST(Trig, WithinOneUnitOfTheCorrectlyRoundedValue)
{
    const std::vector<Case> cases = ReadCases();
    ASSERT_GT(cases.size(), 900u);
    int exact = 0;
    for (const Case& c : cases) {
        const double s = TrigSin(c.x), co = TrigCos(c.x);
        EXPECT_LE(UlpsApart(s, c.sine), 1) << std::hexfloat << c.x;
        EXPECT_LE(UlpsApart(co, c.cosine), 1) << std::hexfloat << c.x;
        EXPECT_EQ(std::signbit(s), std::signbit(c.sine)) << std::hexfloat << c.x;
        exact += Bits(s) == Bits(c.sine) && Bits(co) == Bits(c.cosine);
    }
    RecordProperty("correctly_rounded_pairs", exact);
}

TEST(Trig, EveryCallReachesIt)
{
#if !CAELVEX_TRIG_REPLACES_RUNTIME
    GTEST_SKIP() << "this build keeps the C runtime's sine and cosine";
#endif
    // volatile: the compiler may not work the values out itself.
    for (const Case& c : ReadCases()) {
        volatile double x = c.x;
        double s = 0, co = 0, s2 = 0, c2 = 0;
        TrigSinCos(x, &s, &co);
        sincos(x, &s2, &c2);
        EXPECT_EQ(Bits(std::sin(x)), Bits(TrigSin(x))) << std::hexfloat << c.x;
        EXPECT_EQ(Bits(std::cos(x)), Bits(TrigCos(x))) << std::hexfloat << c.x;
        EXPECT_EQ(Bits(s), Bits(TrigSin(x)));
        EXPECT_EQ(Bits(co), Bits(TrigCos(x)));
        EXPECT_EQ(Bits(s2), Bits(s));
        EXPECT_EQ(Bits(c2), Bits(co));
    }
}

TEST(Trig, NoValueGivesNaN)
{
    const double inf = std::numeric_limits<double>::infinity();
    for (double x : {inf, -inf, std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_TRUE(std::isnan(TrigSin(x))) << x;
        EXPECT_TRUE(std::isnan(TrigCos(x))) << x;
        double s = 0, c = 0;
        TrigSinCos(x, &s, &c);
        EXPECT_TRUE(std::isnan(s) && std::isnan(c)) << x;
    }
    // Beyond the reduction's range the C runtime answers: still a sine.
    for (double x : {1e7, -3e12, 1e300}) {
        EXPECT_LE(std::fabs(TrigSin(x)), 1.0) << x;
        // The identity sin^2 + cos^2 = 1.
        EXPECT_NEAR(TrigSin(x) * TrigSin(x) + TrigCos(x) * TrigCos(x), 1.0, 1e-15) << x;
    }
}
