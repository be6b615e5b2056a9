// The compiled series round every operation on its own: they agree bit for bit with a
// term-by-term evaluation whose intermediates are forced to double (the Earth's X and Y as their
// paired form, P cos(C t) - Q sin(C t)), and a fused multiply-add for C*t + B would move the
// reference values the tests check.
#include "VSOP87.h"
#include "all_series.h"
#include "series_source.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace {

bool SameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(SeriesRounding, CompiledSeriesEqualSeparatelyRoundedEvaluation)
{
    const double times[] = {0.0, -0.1, 0.025000684462696782, 0.1, 1.0, -2.3, 0.0000137};
    for (const NamedSeries& s : AllSeries()) {
        const SourceSeries& series = GeneratedSeries(s.name);
        for (double t : times) {
            const double compiled = s.function(t);
            const double reference = EvaluateSeparately(series, t);
            EXPECT_TRUE(SameBits(compiled, reference))
                << s.name << " at t = " << t << ": " << compiled << " vs " << reference;
        }
    }
}

// The Earth's X and Y, evaluated with one sine and cosine of C t per frequency, stay within
// 2e-13 AU of one cosine of C t + B per term, every operation rounded on its own (whose rounding
// of C t + B moves the larger terms by up to some 1e-13 AU), from 1700 to 2300.
TEST(SeriesRounding, EarthPairsAgreeWithOneCosinePerTerm)
{
    double worst = 0.0;
    for (double t = -0.3; t <= 0.3; t += 0.00137) {
        for (const char* coordinate : {"X", "Y"}) {
            double paired = 0.0, oneCosine = 0.0;
            for (int k = 0; k <= 4; ++k) {
                SourceSeries series = GeneratedSeries(std::string("Earth_") + coordinate + std::to_string(k));
                paired = paired + EvaluateSeparately(series, t);
                for (SourceTerm& term : series.terms) {
                    term.paired = false;
                }
                oneCosine = oneCosine + EvaluateSeparately(series, t);
            }
            worst = std::fmax(worst, std::fabs(paired - oneCosine));
        }
    }
    EXPECT_LT(worst, 2e-13);
    EXPECT_GT(worst, 0.0);
}

// A frequency-0 term is added as +A (phase 0) or -A (phase 3.14159265359) without a cosine; the
// cosine form A cos(0 t + B) gives the same bits, since the cosine of that phase rounds to -1.
TEST(SeriesRounding, ConstantTermsEqualTheirCosineForm)
{
    EXPECT_EQ(std::cos(3.14159265359), -1.0);
    const double times[] = {0.0, -0.1, 0.025000684462696782, 1.0, -2.3};
    int constants = 0;
    for (const NamedSeries& s : AllSeries()) {
        SourceSeries series = GeneratedSeries(s.name);
        bool hasConstant = false;
        for (SourceTerm& term : series.terms) {
            if (term.constant) {
                term.constant = false;
                term.B = term.sign > 0 ? 0.0 : 3.14159265359;
                term.C = 0.0;
                hasConstant = true;
                ++constants;
            }
        }
        if (!hasConstant) {
            continue;
        }
        for (double t : times) {
            EXPECT_TRUE(SameBits(s.function(t), EvaluateSeparately(series, t))) << s.name << " " << t;
        }
    }
    // Earth 2, Mercury 6, Venus 6, Mars 6, Jupiter 5, Saturn 6, Uranus 5, Neptune 4.
    EXPECT_EQ(constants, 40);
}

// With C*t + B fused, Mercury_Y0 at t = -0.1 moves by about 1.7e-13 AU to -0.140802237227544,
// and Mercury_X0 by about 5e-15 AU: the build must not contract these operations.
TEST(SeriesRounding, FusedMultiplyAddWouldChangeTheReferenceValues)
{
    const double t = (2415020.0 - 2451545.0) / 365250.0;
    const double y0Fused = EvaluateFused(GeneratedSeries("Mercury_Y0"), t);
    // The emulated fusion relies on the C library's fma, which is not exact everywhere (the
    // MinGW runtime's lands 7.5e-15 away): only its distance from the true result counts.
    // The unfused value is the separate evaluation of VSOP87C.mer (series_values_test); the fused one is
    // a regression pin of the emulated fusion.
    EXPECT_NEAR(y0Fused, -0.140802237227544, 2e-14);
    EXPECT_GT(std::fabs(y0Fused - -0.14080223722737112), 1e-13);
    EXPECT_NEAR(Mercury_Y0(t), -0.14080223722737112, 6e-17);

    const double x0Fused = EvaluateFused(GeneratedSeries("Mercury_X0"), t);
    EXPECT_GT(std::fabs(x0Fused - -0.3930406204918377), 1e-15);
    EXPECT_NEAR(Mercury_X0(t), -0.3930406204918377, 1.2e-16);
}

}  // namespace
