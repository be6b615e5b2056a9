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
    return largest;
}

} // namespace

AAEarthPhaseStep::AAEarthPhaseStep(double days)
    : m_millennia(days / 365250), m_cos(Earth_XYFrequencies), m_sin(Earth_XYFrequencies)
{
    for (int i = 0; i < Earth_XYFrequencies; ++i)
        sincos(Earth_XYFrequency[i] * m_millennia, &m_sin[i], &m_cos[i]);
}

AAEarthPhases::AAEarthPhases(double JD) : m_JD(JD), m_t(MillenniaOf(JD))
{
    TakeAnew();
}

void AAEarthPhases::TakeAnew()
{
    for (int i = 0; i < Earth_XYFrequencies; ++i)
        sincos(Earth_XYFrequency[i] * m_t, &m_sin[i], &m_cos[i]);
}

AAEarthPhases AAEarthPhases::Moved(double JD, const AAEarthPhaseStep& step, int steps) const
{
    static const double largestFrequency = LargestFrequency();
    AAEarthPhases moved;
    moved.m_JD = JD;
    moved.m_t = MillenniaOf(JD);
    const double rest = moved.m_t - m_t - steps * step.m_millennia;
    const double largestRestAngle = std::fabs(rest) * largestFrequency;
    if (!(largestRestAngle <= kMaxRestAngle)) {
        moved.TakeAnew();
        return moved;
    }
    // A rest of a few units in the last place of t (a move through whole steps) needs no series:
    // sin x = x and cos x = 1 - x^2 / 2 leave under 1e-24.
    const bool tinyRest = largestRestAngle <= 1e-8;
    const int turns = std::abs(steps);
    for (int i = 0; i < Earth_XYFrequencies; ++i) {
        double s = m_sin[i], c = m_cos[i];
        const double ds = steps > 0 ? step.m_sin[i] : -step.m_sin[i], dc = step.m_cos[i];
        for (int k = 0; k < turns; ++k) {
            const double turnedSin = s * dc + c * ds;
            c = c * dc - s * ds;
            s = turnedSin;
        }
        // The rest: sin x and cos x by their series to x^7 and x^8.
        const double x = Earth_XYFrequency[i] * rest, x2 = x * x;
        const double sinRest = tinyRest ? x : x * (1 + x2 * (kSin3 + x2 * (kSin5 + x2 * kSin7)));
        const double cosRest = tinyRest ? 1 + x2 * kCos2 : 1 + x2 * (kCos2 + x2 * (kCos4 + x2 * (kCos6 + x2 * kCos8)));
        moved.m_sin[i] = s * cosRest + c * sinRest;
        moved.m_cos[i] = c * cosRest - s * sinRest;
    }
    return moved;
}

CAA3DCoordinate AAEarthPhases::Place() const
{
    // X and Y of every order at once; orders added from 0 upward.
    double x[6], y[6];
    Earth_XYOfPhases(m_t, m_sin, m_cos, x, y);
    const double X = x[0] + x[1] + x[2] + x[3] + x[4] + x[5];
    const double Y = y[0] + y[1] + y[2] + y[3] + y[4] + y[5];
    const double Z = Earth_Z0(m_t) + Earth_Z1(m_t) + Earth_Z2(m_t) + Earth_Z3(m_t) + Earth_Z4(m_t)
                     + Earth_Z5(m_t);
    return CAA3DCoordinate(X, Y, Z);
}
