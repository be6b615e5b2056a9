// Sexagesimal figures: rounded (or cut) to the last figure before the split, so every carry
// propagates and a figure of zero has no sign. Expected values are plain arithmetic of the
// sexagesimal system (60 seconds to the minute, 60 minutes to the unit, 24 hours to the day).
#include "Sexagesimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr auto kNearest = SexagesimalRounding::Nearest;
constexpr auto kCut = SexagesimalRounding::TowardZero;

// The inner braces give the number of fields, the decimals of the last one, the rounding and
// whether the figure wraps at 24 h. Then come the texts put before a positive, a zero and a
// negative figure, and for each field its least number of digits and the text after it. The width
// is a minimum: 360 degrees still shows three digits.
const SexagesimalLayout kClock = {{3, 0, kNearest, true}, "", "", "", 2, " h ", 2, " m ", 2, " s"};
const SexagesimalLayout kArc = {{3, 0, kNearest, false}, "+ ", "+ ", "- ", 2, "° ", 2, "' ", 2, "''"};

double Hms(double h, double m, double s)
{
    // Takes magnitudes; a negative angle is written -Hms(20, 7, 59.7). A minus on the first
    // argument alone would leave the minutes and seconds positive and give about -19.867 instead
    // of -20.133.
    return h + m / 60 + s / 3600;
}

TEST(Sexagesimal, CarriesEveryFigureAndNeverSignsZero)
{
    struct Case {
        const char* what;
        double value;
        SexagesimalLayout layout;
        const char* expected;
    } cases[] = {
        {"RA 23h59m59.96s to the second wraps to 0 h", Hms(23, 59, 59.96), kClock, "00 h 00 m 00 s"},
        {"RA 23h59m59.4s stays", Hms(23, 59, 59.4), kClock, "23 h 59 m 59 s"},
        {"RA 16h41m59.6s carries to the minute", Hms(16, 41, 59.6), kClock, "16 h 42 m 00 s"},
        {"a clock 24 h read as 0 h", 24.0, kClock, "00 h 00 m 00 s"},
        {"a negative clock value is the hour before midnight", -Hms(0, 0, 1), kClock, "23 h 59 m 59 s"},
        {"declination -20 07 59.7 carries to 08'", -Hms(20, 7, 59.7), kArc, "- 20° 08' 00''"},
        {"89 59 59.9999 to the second is 90", Hms(89, 59, 59.9999), kArc, "+ 90° 00' 00''"},
        {"degrees do not wrap at 360", Hms(359, 59, 59.9), kArc, "+ 360° 00' 00''"},
        {"a tiny negative value is zero, unsigned", -0.0000001, kArc, "+ 00° 00' 00''"},
        {"minus zero is zero", -0.0, kArc, "+ 00° 00' 00''"},
        {"half a second below zero keeps its sign", -Hms(0, 0, 0.5), kArc, "- 00° 00' 01''"},
        {"89 59 59.9999 to 4 decimals stays",
         Hms(89, 59, 59.9999),
         {{3, 4, kNearest, false}, "", "", "-", 1, " ", 1, " ", 1, ""},
         "89 59 59.9999"},
        {"59.99996 s to 4 decimals carries",
         Hms(10, 59, 59.99996),
         {{3, 4, kNearest, false}, "", "", "-", 1, " ", 1, " ", 1, ""},
         "11 0 0.0000"},
        {"59.996 s to 2 decimals carries",
         Hms(0, 59, 59.996),
         {{3, 2, kNearest, false}, "", "", "-", 1, " ", 1, " ", 1, ""},
         "1 0 0.00"},
        {"59.9999' to the minute carries", Hms(5, 59.9999, 0),
         {{2, 0, kNearest, false}, "", "", "-", 2, " h ", 2, " m", 0, ""}, "06 h 00 m"},
        {"cut: 10 59 59.99 stays 10 59 59", Hms(10, 59, 59.99),
         {{3, 0, kCut, false}, "", "", "- ", 1, " ", 2, " ", 2, ""}, "10 59 59"},
        {"cut: a latitude of -0.3'' is zero without sign", -Hms(0, 0, 0.3),
         {{3, 0, kCut, false}, "+ ", "", "- ", 1, " ", 2, " ", 2, ""}, "0 00 00"},
        {"cut: 20.51 typed is 20 30 36, not 35", 20.51,
         {{3, 0, kCut, false}, "", "", "-", 1, " ", 2, " ", 2, ""}, "20 30 36"},
    };
    // 16h41m59.6s is 60119.6 s, which rounds to 60120 s and splits into 16 h 42 m 0 s. In the
    // 24-hour layout the wrap must also follow the rounding: 23h59m59.96s becomes 86400 s, which
    // reads as 0 h. The last case needs a tolerant cut: 20.51 * 3600 is 73836 on paper, but 20.51
    // has no exact double, so a plain truncation may end one second short.
    for (const Case& c : cases)
        EXPECT_EQ(SexagesimalText(c.value, c.layout), c.expected) << c.what;
}

TEST(Sexagesimal, NotFiniteGivesNoText)
{
    for (double v : {std::nan(""), std::numeric_limits<double>::infinity()}) {
        EXPECT_EQ(SexagesimalText(v, kArc), "");
        EXPECT_FALSE(SplitSexagesimal(v, kArc.precision).finite);
        EXPECT_EQ(SexagesimalFields(SplitSexagesimal(v, kArc.precision), true).whole, "");
    }
}

TEST(Sexagesimal, FieldsCarryTheSignOnEveryNonzeroPartOnly)
{
    // 30 minutes 0.2 seconds rounds to 0, 30, 0. The whole part is zero and cannot show the minus,
    // so the minutes must carry it or the sign would be lost.
    const SexagesimalParts p = SplitSexagesimal(-Hms(0, 30, 0.2), {3, 0, kNearest, false});
    const SexagesimalFieldTexts signedFields = SexagesimalFields(p, true);
    EXPECT_EQ(signedFields.whole, "0");
    EXPECT_EQ(signedFields.minutes, "-30");
    EXPECT_EQ(signedFields.seconds, "0");
    // Without signed fields, the texts for plus and minus 30 minutes are the same, so a caller has
    // to take the sign from the parts.
    const SexagesimalFieldTexts plain = SexagesimalFields(p, false);
    EXPECT_EQ(plain.minutes, "30");
    // With two fields the decimals belong to the minutes, and there is no seconds text.
    const SexagesimalFieldTexts twoFields =
        SexagesimalFields(SplitSexagesimal(Hms(1, 2.25, 0), {2, 2, kNearest, false}), false);
    EXPECT_EQ(twoFields.minutes, "2.25");
    EXPECT_EQ(twoFields.seconds, "");
}

// Every precision the programs use, at every rounding edge: no part reaches 60 (or 24 h on a
// 24-hour figure), a figure of zero is not negative, and the parts put back together are the
// value to within the last figure (half of it when rounding), modulo 24 h when wrapping.
TEST(Sexagesimal, NoSixtyAndNoSignedZeroAtAnyRoundingEdge)
{
    // Two wrap settings, two roundings and five combinations of fields and decimals make 20
    // precisions.
    std::vector<SexagesimalPrecision> precisions;
    for (bool wrap : {false, true})
        for (SexagesimalRounding r : {kNearest, kCut}) {
            for (int decimals : {0, 1, 2, 4})
                precisions.push_back({3, decimals, r, wrap});
            precisions.push_back({2, 0, r, wrap});
        }
    const double bases[] = {0, 1, 12, 23, 24, 45, 89, 90, 180, 359, 360};
    const double fractions[] = {1e-9, 1e-7, 1e-5, 0.0001, 0.4999, 0.5, 0.5001, 0.9999, 0.99999, 1.0};
    for (const SexagesimalPrecision& p : precisions) {
        // One unit of the last figure, measured in the whole unit: 1/3600 for whole seconds,
        // 1/36000000 for seconds with four decimals, 1/60 for whole minutes.
        const double figure = (p.fields == 3 ? 1.0 / 3600 : 1.0 / 60) / std::pow(10.0, p.decimals);
        std::vector<double> values;
        for (double base : bases)
            for (double edge : {base, base + 1.0 / 60, base + 59.0 / 60, base + 1.0 / 3600})
                for (double f : fractions)
                    for (double sign : {1.0, -1.0}) {
                        // Each value lies a fraction f of the last figure below or above an edge.
                        // Fractions around 0.5 test where rounding turns, those near 0 and 1 test
                        // the neighbouring figures, and the base 0 yields tiny values of both
                        // signs.
                        values.push_back(sign * (edge - f * figure));
                        values.push_back(sign * (edge + f * figure));
                    }
        for (double v : values) {
            const SexagesimalParts parts = SplitSexagesimal(v, p);
            const std::string what = "value " + std::to_string(v) + " fields " + std::to_string(p.fields) +
                                     " decimals " + std::to_string(p.decimals) + (p.wrap24 ? " wrap" : "") +
                                     (p.rounding == kCut ? " cut" : "");
            // The parts of a value that was not split mean nothing, so the test stops here.
            ASSERT_TRUE(parts.finite) << what;
            EXPECT_LT(parts.minutes, 60) << what;
            EXPECT_LT(parts.seconds, 60) << what;
            // The fraction is a whole count of last-figure units, 9999 at most for four decimals;
            // without decimals the limit is 1, so it must be 0.
            EXPECT_LT(parts.fraction, static_cast<long long>(std::pow(10.0, p.decimals))) << what;
            if (p.wrap24) {
                EXPECT_LT(parts.whole, 24) << what;
                EXPECT_FALSE(parts.negative) << what;
            }
            // The fraction counts units of the last figure, so multiplying by figure brings it to
            // the same unit as the other parts.
            const double magnitude =
                parts.whole + parts.minutes / 60.0 + parts.seconds / 3600.0 + parts.fraction * figure;
            if (magnitude == 0) {
                EXPECT_FALSE(parts.negative) << what;
            }
            double shown = parts.negative ? -magnitude : magnitude;
            double target = v;
            if (p.wrap24) {
                // fmod keeps the sign of v, so a negative remainder needs 24 added to fall in the
                // range of the wrapped figure.
                target = std::fmod(v, 24.0);
                if (target < 0)
                    target += 24.0;
                // A value just under 24 h may round up and show 0. The two then lie almost a day
                // apart although they agree, so the shown figure is moved up by 24 before the
                // comparison.
                if (target - shown > 12)
                    shown += 24.0;
            }
            // The difference of magnitudes is positive when the shown figure lies nearer zero, so
            // one test serves the cut for both signs. When wrapping, a negative value must be
            // brought into 0 to 24 before it is cut: half a second below zero has to show 23 59
            // 59, since 0 would give a negative error.
            const double error = std::fabs(target) - std::fabs(shown);
            // Rounding may miss by half a figure, with 1e-9 spare for double arithmetic. A cut may
            // fall short by up to one figure; the small margin below zero admits a value a hair
            // under a figure being counted as having reached it, as with 20.51 above.
            if (p.rounding == kNearest)
                EXPECT_LE(std::fabs(target - shown), figure * 0.5 + 1e-9) << what;
            else
                EXPECT_TRUE(error > -figure * 1e-4 && error < figure * (1 + 1e-4)) << what;
        }
    }
}

} // namespace
