/*
 * Turns a value in hours or degrees into sexagesimal parts and writes them as one line or as
 * separate field texts. SplitSexagesimal does the arithmetic on a whole count of last figures;
 * SexagesimalText and SexagesimalFields only format its parts, through Digits.
 */
#include "Sexagesimal.h"

#include <cmath>
#include <cstdio>

namespace {

// The loop does not run for 0 decimals, which gives 1, so the scales built on it stay valid
// without a fraction.
long long PowerOfTen(int decimals)
{
    long long p = 1;
    for (int i = 0; i < decimals; ++i)
        p *= 10;
    return p;
}

int Clamp(int v, int low, int high)
{
    return v < low ? low : (v > high ? high : v);
}

// The count of last figures in |value|: rounded, or cut with a margin of a few units in the last
// place of the product, so that a value meant to be exact (20.51° typed) is not cut one figure short
// by its binary form.
double LastFigures(double magnitude, double perUnit, SexagesimalRounding rounding)
{
    const double scaled = magnitude * perUnit;
    // Adding a half and rounding down sends halves away from zero because the magnitude comes
    // without its sign.
    if (rounding == SexagesimalRounding::Nearest)
        return std::floor(scaled + 0.5);
    // For 20.51 to the second the product should be 73836; if it lands a hair below, the margin of
    // about 3e-10 lifts it back before the cut.
    return std::floor(scaled + scaled * 4e-15);
}

// A part zero-padded to width digits, then its decimals when it is the last field.
std::string Digits(long long value, int width, long long fraction, int decimals)
{
    char text[64];
    if (decimals > 0)
        std::snprintf(text, sizeof text, "%0*lld.%0*lld", width, value, decimals, fraction);
    else
        std::snprintf(text, sizeof text, "%0*lld", width, value);
    return text;
}

} // namespace

SexagesimalParts SplitSexagesimal(double value, const SexagesimalPrecision& precision)
{
    SexagesimalParts parts = {};
    parts.decimals = Clamp(precision.decimals, 0, 6);
    parts.fields = precision.fields == 2 ? 2 : 3;
    // Decimals and fields are already set here, so parts marked not finite still tell the layout
    // asked for.
    if (!std::isfinite(value))
        return parts;
    parts.finite = true;
    const bool seconds = parts.fields == 3;
    const long long fractionScale = PowerOfTen(parts.decimals);
    // With three fields and one decimal a minute holds 600 last figures and a unit 36000; with two
    // fields and one decimal, 10 and 600.
    const long long perMinute = (seconds ? 60 : 1) * fractionScale;
    const long long perUnit = 60 * perMinute;
    if (precision.wrap24) {
        // fmod keeps the sign of the value, so -1.5 h stays -1.5 and needs the 24 added to read
        // 22.5 h.
        value = std::fmod(value, 24.0);
        if (value < 0)
            value += 24.0;
    }
    double count = LastFigures(std::fabs(value), static_cast<double>(perUnit), precision.rounding);
    // Rounding can bring the count back up to a full day after the modulo, so the wrap is repeated
    // on the count.
    if (precision.wrap24 && count >= 24.0 * perUnit)
        count -= 24.0 * perUnit;
    const long long n = static_cast<long long>(count);
    parts.negative = value < 0 && n > 0;
    // 1.2626 to one decimal of a second counts 45454 figures: 1 whole, 9454 left, 15 minutes, 454
    // left, 45 seconds and fraction 4.
    parts.whole = n / perUnit;
    const long long inUnit = n % perUnit;
    parts.minutes = static_cast<int>(inUnit / perMinute);
    const long long inMinute = inUnit % perMinute;
    parts.seconds = seconds ? static_cast<int>(inMinute / fractionScale) : 0;
    parts.fraction = inMinute % fractionScale;
    return parts;
}

std::string SexagesimalText(double value, const SexagesimalLayout& layout)
{
    const SexagesimalParts p = SplitSexagesimal(value, layout.precision);
    if (!p.finite)
        return "";
    const bool zero = p.whole == 0 && p.minutes == 0 && p.seconds == 0 && p.fraction == 0;
    std::string text = p.negative ? layout.minus : (zero ? layout.zero : layout.plus);
    text += Digits(p.whole, layout.wholeWidth, 0, 0) + layout.wholeUnit;
    if (p.fields == 2)
        return text + Digits(p.minutes, layout.minutesWidth, p.fraction, p.decimals) + layout.minutesUnit;
    text += Digits(p.minutes, layout.minutesWidth, 0, 0) + layout.minutesUnit;
    return text + Digits(p.seconds, layout.secondsWidth, p.fraction, p.decimals) + layout.secondsUnit;
}

SexagesimalFieldTexts SexagesimalFields(const SexagesimalParts& p, bool signedParts)
{
    SexagesimalFieldTexts f;
    if (!p.finite)
        return f;
    const auto part = [&](long long value, long long fraction, int decimals) {
        const std::string digits = Digits(value, 1, fraction, decimals);
        // A zero part takes no minus: -1.5 gives "-1", "-30" and "0".
        return signedParts && p.negative && (value != 0 || fraction != 0) ? "-" + digits : digits;
    };
    f.whole = part(p.whole, 0, 0);
    if (p.fields == 2) {
        f.minutes = part(p.minutes, p.fraction, p.decimals);
        return f;
    }
    f.minutes = part(p.minutes, 0, 0);
    f.seconds = part(p.seconds, p.fraction, p.decimals);
    return f;
}
