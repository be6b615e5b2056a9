// Small numerical tools: fractional part, modulo, addition theorem, sexagesimal conversion,
// inverse quadratic interpolation, the Pegasus root finder and the Angle output value.
// Source: Montenbruck and Pfleger, Astronomy on the Personal Computer, 4th ed. (Springer, 2000),
// ch. 3 (Quad) and the sexagesimal values; the Pegasus method of Dowell and Jarratt, BIT 12 (1972)
// 503-508.
// Failure: Pegasus reports through its Success flag; the others have none (a NaN argument gives
// NaN).
#pragma once

#include <cmath>
#include <iosfwd>

namespace apc {

// x - floor(x), in [0, 1).
inline double Frac(double x) { return x - std::floor(x); }
// y * Frac(x / y): in [0, y) for y > 0.
double Modulo(double x, double y);
// Cosine and sine of the sum of two angles given by their cosines and sines. Inline: the series
// engines call it for every term.
inline void AddThe(double c1, double s1, double c2, double s2, double& c, double& s)
{
    c = c1 * c2 - s1 * s2;
    s = s1 * c2 + c1 * s2;
}
// Decimal value of degrees, minutes, seconds; negative when any part is negative.
double Ddd(int D, int M, double S);
// Degrees, minutes, seconds of a decimal value; the sign goes to the first non-zero part.
void DMS(double Dd, int& D, int& M, double& S);
// Extremum (xe, ye) and roots in [-1, 1] of the parabola through (-1, y_minus), (0, y_0), (1, y_plus).
void Quad(double y_minus, double y_0, double y_plus, double& xe, double& ye, double& root1,
          double& root2, int& n_root);

typedef double (*PegasusFunct)(double x);
// Root of f inside [LowerBound, UpperBound] by regula falsi with the Pegasus modification.
void Pegasus(PegasusFunct f, double LowerBound, double UpperBound, double Accuracy, double& Root,
             bool& Success);

enum AngleFormat : int { Decimal = 0, DegMin = 1, DegMinFrac = 2, DegMinSec = 3, DegMinSecFrac = 4 };

// An angle (or hour value) with the format its stream output uses.
class Angle {
public:
    Angle(double alpha, AngleFormat format = Decimal) : m_angle(alpha), m_Format(format) {}
    void Set(AngleFormat format) { m_Format = format; }

    friend std::ostream& operator<<(std::ostream& os, const Angle& alpha);

private:
    double m_angle;
    AngleFormat m_Format;
};

// Writes in the stream's width; leaves right alignment (and fixed for the fractional formats) set.
std::ostream& operator<<(std::ostream& os, const Angle& alpha);

}  // namespace apc
