#include "AAEarthPhases.h"

#include <cmath>

namespace {

double MillenniaOf(double JD) { return (JD - 2451545.0) / 365250; }

// The largest |C dt| the series below serve: their first left-out terms are then under 2e-20.
const double kMaxRestAngle = 0.02;
// The coefficients of the series of sin x and cos x: -1/3!, 1/5!, -1/7! and -1/2!, 1/4!, -1/6!, 1/8!.
const double kSin3 = -1.0 / 6, kSin5 = 1.0 / 120, kSin7 = -1.0 / 5040;
const double kCos2 = -0.5, kCos4 = 1.0 / 24, kCos6 = -1.0 / 720, kCos8 = 1.0 / 40320;

double LargestFrequency()
{
    double largest = 0;
    for (double C : Earth_XYFrequency)
        largest = std::fmax(largest, std::fabs(C));
    for (double C : Earth_ZFrequency)
        largest = std::fmax(largest, std::fabs(C));
    return largest;
}

// Sines and cosines of n frequencies turned through dt: `steps` whole steps (cos and sin of the
// step's C dt in stepCos and stepSin) and then the rest, by its series (tinyRest: by its first
// terms). Each turn is a loop of its own over the frequencies, which the compiler takes two at a
// time (platform/aa/CMakeLists.txt).
template <bool tinyRest>
void TurnRest(int n, const double* __restrict frequency, double rest, double* __restrict s, double* __restrict c)
{
    for (int i = 0; i < n; ++i) {
        const double x = frequency[i] * rest, x2 = x * x;
        const double sinRest = tinyRest ? x : x * (1 + x2 * (kSin3 + x2 * (kSin5 + x2 * kSin7)));
        const double cosRest = tinyRest ? 1 + x2 * kCos2 : 1 + x2 * (kCos2 + x2 * (kCos4 + x2 * (kCos6 + x2 * kCos8)));
        const double turnedSin = s[i] * cosRest + c[i] * sinRest;
        c[i] = c[i] * cosRest - s[i] * sinRest;
        s[i] = turnedSin;
    }
}

void TurnStep(int n, const double* __restrict stepCos, const double* __restrict stepSin, double sign,
              double* __restrict s, double* __restrict c)
{
    for (int i = 0; i < n; ++i) {
        const double ds = sign * stepSin[i], dc = stepCos[i];
        const double turnedSin = s[i] * dc + c[i] * ds;
        c[i] = c[i] * dc - s[i] * ds;
        s[i] = turnedSin;
    }
}

void Turn(int n, const double* frequency, const double* stepCos, const double* stepSin, int steps, double rest,
          bool tinyRest, double* s, double* c)
{
    for (int k = 0; k < std::abs(steps); ++k)
        TurnStep(n, stepCos, stepSin, steps > 0 ? 1.0 : -1.0, s, c);
    if (tinyRest)
        TurnRest<true>(n, frequency, rest, s, c);
    else
        TurnRest<false>(n, frequency, rest, s, c);
}

} // namespace

AAEarthPhaseStep::AAEarthPhaseStep(double days)
    : m_millennia(days / 365250), m_cos(Earth_XYFrequencies), m_sin(Earth_XYFrequencies),
      m_zCos(Earth_ZFrequencies), m_zSin(Earth_ZFrequencies)
{
    for (int i = 0; i < Earth_XYFrequencies; ++i)
        sincos(Earth_XYFrequency[i] * m_millennia, &m_sin[i], &m_cos[i]);
    for (int i = 0; i < Earth_ZFrequencies; ++i)
        sincos(Earth_ZFrequency[i] * m_millennia, &m_zSin[i], &m_zCos[i]);
}

AAEarthPhases::AAEarthPhases(double JD) : m_JD(JD), m_t(MillenniaOf(JD))
{
    TakeAnew();
}

void AAEarthPhases::TakeAnew()
{
    for (int i = 0; i < Earth_XYFrequencies; ++i)
        sincos(Earth_XYFrequency[i] * m_t, &m_sin[i], &m_cos[i]);
    for (int i = 0; i < Earth_ZFrequencies; ++i)
        sincos(Earth_ZFrequency[i] * m_t, &m_zSin[i], &m_zCos[i]);
}

AAEarthPhases AAEarthPhases::Moved(double JD, const AAEarthPhaseStep& step, int steps) const
{
    AAEarthPhases moved = *this;
    moved.MoveTo(JD, step, steps);
    return moved;
}

void AAEarthPhases::MoveTo(double JD, const AAEarthPhaseStep& step, int steps)
{
    static const double largestFrequency = LargestFrequency();
    const double t = MillenniaOf(JD);
    const double rest = t - m_t - steps * step.m_millennia;
    m_JD = JD;
    m_t = t;
    const double largestRestAngle = std::fabs(rest) * largestFrequency;
    if (!(largestRestAngle <= kMaxRestAngle)) {
        TakeAnew();
        return;
    }
    // A rest of a few units in the last place of t (a move through whole steps) needs no series:
    // sin x = x and cos x = 1 - x^2 / 2 leave under 1e-24.
    const bool tinyRest = largestRestAngle <= 1e-8;
    Turn(Earth_XYFrequencies, Earth_XYFrequency, step.m_cos.data(), step.m_sin.data(), steps, rest, tinyRest, m_sin,
         m_cos);
    Turn(Earth_ZFrequencies, Earth_ZFrequency, step.m_zCos.data(), step.m_zSin.data(), steps, rest, tinyRest, m_zSin,
         m_zCos);
}

CAA3DCoordinate AAEarthPhases::Place() const
{
    // Every order at once; orders added from 0 upward.
    double x[6], y[6];
    Earth_XYOfPhases(m_t, m_sin, m_cos, x, y);
    const double X = x[0] + x[1] + x[2] + x[3] + x[4] + x[5];
    const double Y = y[0] + y[1] + y[2] + y[3] + y[4] + y[5];
    double z[6];
    Earth_ZOfPhases(m_t, m_zSin, m_zCos, z);
    const double Z = z[0] + z[1] + z[2] + z[3] + z[4] + z[5];
    return CAA3DCoordinate(X, Y, Z);
}
