// The fits behind VSOP87Fitted.h: the Chebyshev coefficients of one interval fitted to the full
// series, and the table of those of 1899-2101 that the build makes (tools/vsop87_fit_generator)
// so that no place of those years waits for a fit.
//
// Coefficients: c[axis][j] of X, Y, Z (AU), j = 0..13, c[axis][0] already halved, so that the
// place at x in [-1, 1] over the interval is the sum of c[axis][j] T_j(x).
// The table keeps each coefficient as a whole multiple of kVSOP87FitQuantum (2^-40 AU, 9.1e-13
// AU): a place from it differs from the fit's by at most 14 half quanta, 6.4e-12 AU.
#ifndef CAELVEX_VSOP87_FIT_H
#define CAELVEX_VSOP87_FIT_H

#include <cstdint>

constexpr int kVSOP87FitTerms = 14;
typedef double VSOP87FitCoefficients[3][kVSOP87FitTerms];

constexpr double kVSOP87FitQuantum = 1.0 / 1099511627776.0;  // 2^-40

// The coefficients of the body's interval, fitted through the full series at the interval's 14
// Chebyshev nodes.
void FitVSOP87Interval(int body, long interval, VSOP87FitCoefficients& c);

// The build's table of one body: the intervals first .. first + count - 1, each `bits` bits long
// from bit (interval - first) * bits of `words` (a word's bits from its lowest); in it the
// coefficients in the order c[0][0..13], c[1][..], c[2][..], coefficient j of an axis taking
// width[axis][j] bits: the multiple n of the quantum coded as 2n (n >= 0) or -2n - 1 (n < 0).
struct VSOP87FitTable {
    long first;
    long count;
    long bits;
    unsigned char width[3][kVSOP87FitTerms];
    const std::uint64_t* words;
};

// The first and last instants (JD) the tables cover, whole intervals around them.
constexpr double kVSOP87TableFirstJD = 2414655.5;  // 1899 January 1
constexpr double kVSOP87TableLastJD = 2488434.5;   // 2102 January 1

// The interval's coefficients from the table; false when the table does not hold the interval.
bool VSOP87TableCoefficients(int body, long interval, VSOP87FitCoefficients& c);

// The bits of one coefficient at `bit`, and the multiple of the quantum they code.
inline std::uint64_t VSOP87TableBits(const std::uint64_t* words, std::uint64_t bit, int width)
{
    if (width == 0)
        return 0;
    const std::uint64_t word = bit >> 6;
    const int shift = static_cast<int>(bit & 63);
    std::uint64_t value = words[word] >> shift;
    if (shift + width > 64)
        value |= words[word + 1] << (64 - shift);
    return width == 64 ? value : value & ((std::uint64_t{1} << width) - 1);
}

inline std::int64_t VSOP87TableMultiple(std::uint64_t coded)
{
    return (coded & 1) ? -static_cast<std::int64_t>(coded >> 1) - 1 : static_cast<std::int64_t>(coded >> 1);
}

#endif
