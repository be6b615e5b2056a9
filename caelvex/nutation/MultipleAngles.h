#pragma once

// Sines and cosines of whole multiples of an angle by the addition theorem, from one sine and
// cosine of the angle: the periodic series of nutation and of the Moon, whose terms' arguments
// are sums of small whole multiples of a few angles, take each term's sine and cosine as a product
// of these (a few multiplications) instead of a sine and cosine of its argument. Each product is
// within a few units in the last place of the sine and cosine of the angle it stands for (the
// argument summed in double precision carries rounding of the same size).
// Radians in; a NaN or infinite angle gives NaN values.
// Source: the addition theorems, sin(a + b) = sin a cos b + cos a sin b,
// cos(a + b) = cos a cos b - sin a sin b.

#include <cmath>

struct SineCosine {
    double sin;
    double cos;
};

// The sine and cosine of a + b from those of a and of b. A factor of multiple 0, (0, 1), leaves
// the other exactly as it is.
inline SineCosine AngleSum(const SineCosine& a, const SineCosine& b)
{
    return {a.sin * b.cos + a.cos * b.sin, a.cos * b.cos - a.sin * b.sin};
}

// The multiples -kMax..kMax of one angle, held for both signs so that a term's factor is one
// look-up.
template <int kMax>
class AngleMultiples {
public:
    explicit AngleMultiples(double radians)
    {
        SineCosine* zero = m_multiples + kMax;
        zero[0] = {0.0, 1.0};
        sincos(radians, &zero[1].sin, &zero[1].cos);
        for (int k = 2; k <= kMax; ++k) {
            zero[k] = AngleSum(zero[k - 1], zero[1]);
        }
        for (int k = 1; k <= kMax; ++k) {
            zero[-k] = {-zero[k].sin, zero[k].cos};
        }
    }

    // k times the angle, |k| <= kMax.
    const SineCosine& operator[](int k) const { return m_multiples[k + kMax]; }

private:
    SineCosine m_multiples[2 * kMax + 1];
};
