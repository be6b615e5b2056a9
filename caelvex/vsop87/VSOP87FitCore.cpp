// The full VSOP87 series of every body and the fit of one interval to them (VSOP87Fit.h).
#include "VSOP87Fit.h"

#include "MathConstants.h"
#include "VSOP87.h"
#include "VSOP87Fitted.h"

#include <cmath>

namespace {

const double kJ2000 = 2451545.0;
const double kDaysPerMillennium = 365250.0;

// Terms of each coordinate's Chebyshev series, and the nodes it is fitted through.
constexpr int kTerms = kVSOP87FitTerms;

typedef double (*SeriesFunction)(double);

struct BodySeries {
    double intervalDays;
    // Orders 0 to 5 of X, Y and Z; empty for the Earth, whose X and Y share their sines and cosines.
    SeriesFunction coordinate[3][6];
};

const BodySeries kBodies[VSOP87Bodies] = {
    {8,
     {{Mercury_X0, Mercury_X1, Mercury_X2, Mercury_X3, Mercury_X4, Mercury_X5},
      {Mercury_Y0, Mercury_Y1, Mercury_Y2, Mercury_Y3, Mercury_Y4, Mercury_Y5},
      {Mercury_Z0, Mercury_Z1, Mercury_Z2, Mercury_Z3, Mercury_Z4, Mercury_Z5}}},
    {16,
     {{Venus_X0, Venus_X1, Venus_X2, Venus_X3, Venus_X4, Venus_X5},
      {Venus_Y0, Venus_Y1, Venus_Y2, Venus_Y3, Venus_Y4, Venus_Y5},
      {Venus_Z0, Venus_Z1, Venus_Z2, Venus_Z3, Venus_Z4, Venus_Z5}}},
    {16, {}},
    {16,
     {{Mars_X0, Mars_X1, Mars_X2, Mars_X3, Mars_X4, Mars_X5},
      {Mars_Y0, Mars_Y1, Mars_Y2, Mars_Y3, Mars_Y4, Mars_Y5},
      {Mars_Z0, Mars_Z1, Mars_Z2, Mars_Z3, Mars_Z4, Mars_Z5}}},
    {64,
     {{Jupiter_X0, Jupiter_X1, Jupiter_X2, Jupiter_X3, Jupiter_X4, Jupiter_X5},
      {Jupiter_Y0, Jupiter_Y1, Jupiter_Y2, Jupiter_Y3, Jupiter_Y4, Jupiter_Y5},
      {Jupiter_Z0, Jupiter_Z1, Jupiter_Z2, Jupiter_Z3, Jupiter_Z4, Jupiter_Z5}}},
    {64,
     {{Saturn_X0, Saturn_X1, Saturn_X2, Saturn_X3, Saturn_X4, Saturn_X5},
      {Saturn_Y0, Saturn_Y1, Saturn_Y2, Saturn_Y3, Saturn_Y4, Saturn_Y5},
      {Saturn_Z0, Saturn_Z1, Saturn_Z2, Saturn_Z3, Saturn_Z4, Saturn_Z5}}},
    {64,
     {{Uranus_X0, Uranus_X1, Uranus_X2, Uranus_X3, Uranus_X4, Uranus_X5},
      {Uranus_Y0, Uranus_Y1, Uranus_Y2, Uranus_Y3, Uranus_Y4, Uranus_Y5},
      {Uranus_Z0, Uranus_Z1, Uranus_Z2, Uranus_Z3, Uranus_Z4, Uranus_Z5}}},
    {32,
     {{Neptune_X0, Neptune_X1, Neptune_X2, Neptune_X3, Neptune_X4, Neptune_X5},
      {Neptune_Y0, Neptune_Y1, Neptune_Y2, Neptune_Y3, Neptune_Y4, Neptune_Y5},
      {Neptune_Z0, Neptune_Z1, Neptune_Z2, Neptune_Z3, Neptune_Z4, Neptune_Z5}}},
};

bool IsBody(int body) { return body >= 0 && body < VSOP87Bodies; }

VSOP87Position NaNPosition()
{
    const double nan = std::nan("");
    return {nan, nan, nan};
}

double SumOfOrders(const SeriesFunction (&orders)[6], double t)
{
    double sum = 0;
    for (SeriesFunction f : orders)
        sum += f(t);
    return sum;
}

VSOP87Position EarthFullPlace(double t)
{
    double x[6], y[6], z[6];
    Earth_XY(t, x, y);
    Earth_Z(t, z);
    return {x[0] + x[1] + x[2] + x[3] + x[4] + x[5], y[0] + y[1] + y[2] + y[3] + y[4] + y[5],
            z[0] + z[1] + z[2] + z[3] + z[4] + z[5]};
}

// The nodes x_k = cos(pi (k + 1/2) / N) on [-1, 1], and cos(pi j (k + 1/2) / N) that turns the
// values there into the coefficients.
struct ChebyshevNodes {
    double node[kTerms];
    double weight[kTerms][kTerms];  // [j][k]
    ChebyshevNodes()
    {
        for (int k = 0; k < kTerms; ++k)
            node[k] = std::cos(kPi * (k + 0.5) / kTerms);
        for (int j = 0; j < kTerms; ++j)
            for (int k = 0; k < kTerms; ++k)
                weight[j][k] = std::cos(kPi * j * (k + 0.5) / kTerms);
    }
};

const ChebyshevNodes& Nodes()
{
    static const ChebyshevNodes nodes;
    return nodes;
}


// The Earth's series share their sines and cosines of C t: taken once at an interval's middle and
// turned through C times each node's fixed offset from it (the turns' cosines and sines kept), they
// give the full series at the nodes for a seventh of the sines and cosines. The values differ from
// those of sines and cosines taken anew at the nodes by the rounding of the turns, under 1e-13 AU.
struct EarthNodeTurns {
    double cosXY[kTerms][Earth_XYFrequencies], sinXY[kTerms][Earth_XYFrequencies];
    double cosZ[kTerms][Earth_ZFrequencies], sinZ[kTerms][Earth_ZFrequencies];
    explicit EarthNodeTurns(const ChebyshevNodes& nodes)
    {
        const double half = 0.5 * kBodies[VSOP87Earth].intervalDays / kDaysPerMillennium;
        for (int k = 0; k < kTerms; ++k) {
            const double offset = half * nodes.node[k];
            for (int i = 0; i < Earth_XYFrequencies; ++i)
                sincos(Earth_XYFrequency[i] * offset, &sinXY[k][i], &cosXY[k][i]);
            for (int i = 0; i < Earth_ZFrequencies; ++i)
                sincos(Earth_ZFrequency[i] * offset, &sinZ[k][i], &cosZ[k][i]);
        }
    }
};

void Turn(int n, const double* s, const double* c, const double* turnSin, const double* turnCos, double* sTo,
          double* cTo)
{
    for (int i = 0; i < n; ++i) {
        sTo[i] = s[i] * turnCos[i] + c[i] * turnSin[i];
        cTo[i] = c[i] * turnCos[i] - s[i] * turnSin[i];
    }
}

double SumOfSix(const double (&v)[6]) { return v[0] + v[1] + v[2] + v[3] + v[4] + v[5]; }

void EarthAtNodes(double start, double length, const ChebyshevNodes& nodes, double (&values)[3][kTerms])
{
    static const EarthNodeTurns* const turns = new EarthNodeTurns(nodes);  // 280 kB, kept for the run
    const double middle = (start + 0.5 * length) / kDaysPerMillennium;
    double s[Earth_XYFrequencies], c[Earth_XYFrequencies], zs[Earth_ZFrequencies], zc[Earth_ZFrequencies];
    for (int i = 0; i < Earth_XYFrequencies; ++i)
        sincos(Earth_XYFrequency[i] * middle, &s[i], &c[i]);
    for (int i = 0; i < Earth_ZFrequencies; ++i)
        sincos(Earth_ZFrequency[i] * middle, &zs[i], &zc[i]);
    double ks[Earth_XYFrequencies], kc[Earth_XYFrequencies], kzs[Earth_ZFrequencies], kzc[Earth_ZFrequencies];
    for (int k = 0; k < kTerms; ++k) {
        const double t = (start + 0.5 * length * (1 + nodes.node[k])) / kDaysPerMillennium;
        Turn(Earth_XYFrequencies, s, c, turns->sinXY[k], turns->cosXY[k], ks, kc);
        Turn(Earth_ZFrequencies, zs, zc, turns->sinZ[k], turns->cosZ[k], kzs, kzc);
        double x[6], y[6], z[6];
        Earth_XYOfPhases(t, ks, kc, x, y);
        Earth_ZOfPhases(t, kzs, kzc, z);
        values[0][k] = SumOfSix(x);
        values[1][k] = SumOfSix(y);
        values[2][k] = SumOfSix(z);
    }
}

} // namespace

void FitVSOP87Interval(int body, long interval, VSOP87FitCoefficients& c)
{
    const ChebyshevNodes& nodes = Nodes();
    const double length = kBodies[body].intervalDays;
    const double start = interval * length;  // days from J2000.0
    double values[3][kTerms];
    if (body == VSOP87Earth) {
        EarthAtNodes(start, length, nodes, values);
    } else {
        for (int k = 0; k < kTerms; ++k) {
            const VSOP87Position p = VSOP87FullPlace(body, kJ2000 + (start + 0.5 * length * (1 + nodes.node[k])));
            values[0][k] = p.X;
            values[1][k] = p.Y;
            values[2][k] = p.Z;
        }
    }
    for (int axis = 0; axis < 3; ++axis) {
        for (int j = 0; j < kTerms; ++j) {
            double sum = 0;
            for (int k = 0; k < kTerms; ++k)
                sum += values[axis][k] * nodes.weight[j][k];
            c[axis][j] = sum * (2.0 / kTerms);
        }
        c[axis][0] *= 0.5;
    }
}

namespace {

// Farthest instant served, days from J2000.0 (2.7 million years; the series hold for a few
// thousand): the interval's number then fits a 32-bit long.
const double kFarthestDays = 1e9;

} // namespace

VSOP87Position VSOP87FullPlace(int body, double JD)
{
    if (!IsBody(body))
        return NaNPosition();
    const double t = (JD - kJ2000) / kDaysPerMillennium;
    if (body == VSOP87Earth)
        return EarthFullPlace(t);
    const BodySeries& series = kBodies[body];
    return {SumOfOrders(series.coordinate[0], t), SumOfOrders(series.coordinate[1], t),
            SumOfOrders(series.coordinate[2], t)};
}

double VSOP87FitIntervalDays(int body)
{
    return IsBody(body) ? kBodies[body].intervalDays : std::nan("");
}

long VSOP87FitInterval(int body, double JD)
{
    const double days = JD - kJ2000;
    if (!IsBody(body) || !(std::fabs(days) < kFarthestDays))
        return 0;
    return static_cast<long>(std::floor(days / kBodies[body].intervalDays));
}
