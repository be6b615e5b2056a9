/*
 * Turns orbital elements and a day count into pixels on the orrery. The days give a mean anomaly,
 * Kepler's equation the true anomaly, OrbitPoint the place in space, and ProjectAround turns and
 * tilts it and flips y for the screen. MakeOrreryProjection comes first, since it fixes the
 * angles, centre and scale that the projecting functions share. OrbitShape holds degrees, while
 * the trigonometry needs radians, so OrreryRadians stands between them.
 */
#include "OrreryProjection.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "CalculateDays.h"
#include "KeplersEqn.h"
#include "MathConstants.h"

namespace {
constexpr double kSiderealYear = 365.256898326;

// Brings an angle into [0, 360] by whole turns: above 360 down, below 0 up (360 stays 360).
double ReduceClosed(double degrees)
{
    if (!std::isfinite(degrees))
        return degrees;
    if (degrees > 360.0) {
        // Whole turns above 360 end at 360, not 0: 720 gives 360, while -360 in the branch below
        // gives 0.
        degrees = std::fmod(degrees, 360.0);
        return degrees == 0 ? 360.0 : degrees;
    }
    if (degrees < 0) {
        degrees = std::fmod(degrees, 360.0);
        if (degrees < 0)
            degrees += 360.0;
    }
    return degrees;
}
}  // namespace

double OrreryRadians(double degrees)
{
    return degrees / 360.0 * 2.0 * kPi;
}

OrreryProjection MakeOrreryProjection(int viewWidth, int viewHeight, double hDrag, double vDrag, double scale,
                                      double vOffset, double hOffset)
{
    OrreryProjection view;
    view.rho = OrreryRadians(-hDrag);
    view.tau = OrreryRadians(-vDrag);
    view.halfWidth = viewWidth / 2;
    view.halfHeight = viewHeight / 2;
    // An offset in AU times the scale is in pixels: 2 at scale 100 moves the centre 200 to the
    // right, or down for the vertical offset.
    view.xS = view.halfWidth + scale * hOffset;
    view.yS = view.halfHeight + scale * vOffset;
    view.scale = scale;
    return view;
}

// The conic equation gives the distance r, and u is the angle from the ascending node. The result
// is in the unit of a, so the caller chooses between pixels and AU.
Ecliptic3 OrbitPoint(double e, double a, double N, double i, double P, double v)
{
    const double r = a * (1.0 - e * e) / (1.0 + e * std::cos(v));
    const double u = v + P - N;
    Ecliptic3 p;
    p.X = r * (std::cos(N) * std::cos(u) - std::sin(N) * std::sin(u) * std::cos(i));
    p.Y = r * (std::sin(N) * std::cos(u) + std::cos(N) * std::sin(u) * std::cos(i));
    p.Z = r * std::sin(u) * std::sin(i);
    return p;
}

ScreenPoint ProjectAround(const OrbitShape& orbit, const OrreryProjection& view, double v, double fx,
                          double fy)
{
    // The drag is added to node and perihelion alike, so it cancels in u = v + P - N and turns the
    // orbit about the ecliptic's pole without changing its shape.
    const double N = OrreryRadians(orbit.node) + view.rho;
    const double P = OrreryRadians(orbit.periLong) + view.rho;
    const Ecliptic3 p =
        OrbitPoint(orbit.e, orbit.a * view.scale, N, OrreryRadians(orbit.incl), P, v);
    const double yTilted = p.Y * std::cos(view.tau) - p.Z * std::sin(view.tau);
    ScreenPoint s;
    s.px = fx + p.X;
    s.py = fy - yTilted;
    s.Z = p.Z;
    return s;
}

ScreenPoint ProjectTrueAnomaly(const OrbitShape& orbit, const OrreryProjection& view, double v)
{
    return ProjectAround(orbit, view, v, view.xS, view.yS);
}

double TrueAnomalyFromMean(double e, double M)
{
    return KeplersEqn::alphaToTheta(KeplersEqn::solve(e, M), e);
}

// k counts degrees of mean anomaly, so the points are equally spaced in time and lie closer
// together near aphelion.
double PathTrueAnomaly(double e, int k)
{
    return TrueAnomalyFromMean(e, k * 2.0 * kPi / 360.0);
}

double DaysFromEpoch(double epochYear, double epochMonth, double epochDay, double displayYear,
                     double displayMonth, double displayDay)
{
    return CalculateDays(epochYear, epochMonth, epochDay, displayYear, displayMonth, displayDay);
}

double MeanAnomalyAfter(const OrbitShape& orbit, double days)
{
    // Kepler's third law: degrees a day from a in AU, about 0.9856 for a = 1.
    const double n = 360.0 / (kSiderealYear * std::sqrt(orbit.a * orbit.a * orbit.a));
    double M = days * n + orbit.meanLong - orbit.periLong;
    if (!std::isfinite(M))
        return 0;  // no usable orbit: the caller draws the body at its perihelion
    M = std::fmod(M, 360.0);
    if (M < 0)
        M += 360.0;
    // A tiny negative M plus 360 can round to exactly 360, which must become 0.
    if (M >= 360.0)
        M -= 360.0;
    return M;
}

double TrueAnomalyAfter(const OrbitShape& orbit, double days)
{
    return TrueAnomalyFromMean(orbit.e, OrreryRadians(MeanAnomalyAfter(orbit, days)));
}

Ecliptic3 HeliocentricAt(const OrbitShape& orbit, double v)
{
    return OrbitPoint(orbit.e, orbit.a, OrreryRadians(orbit.node), OrreryRadians(orbit.incl),
                      OrreryRadians(orbit.periLong), v);
}

bool InCentreBox(double px, double py, int viewWidth, int viewHeight, double xLow, double xHigh)
{
    const double cx = viewWidth / 2, cy = viewHeight / 2;
    return cx + xLow < px && px < cx + xHigh && cy - 6.0 < py && py < cy + 5.0;
}

bool BehindSunSquare(double px, double py, double xS, double yS)
{
    const int sx = Pixel(xS), sy = Pixel(yS);
    return sy - 7 <= py && py < sy && sx - 7 < px && px < sx + 7;
}

// The negated test also catches NaN, which fails the comparison. Values in range are cut towards
// zero, so 7.9 gives 7.
int Pixel(double value)
{
    // Out-of-range values (an unusable orbit) are pinned instead of overflowing the conversion.
    if (!(value > -1.0e9))
        return -1000000000;
    if (value > 1.0e9)
        return 1000000000;
    return static_cast<int>(value);
}

double FrameWorkingScale(double orbitScale)
{
    return orbitScale == 350 ? 100 : orbitScale;
}

FrameOffset VernalEquinoxOffset(const OrreryProjection& view)
{
    OrbitShape reference;
    reference.a = 1;
    const ScreenPoint p = ProjectTrueAnomaly(reference, view, PathTrueAnomaly(0, 0));
    FrameOffset offset;
    offset.x = p.px - view.xS;
    offset.y = view.yS - p.py;
    return offset;
}

double EquinoxLineFactor(int viewHeight, double x)
{
    return 4.4 * (viewHeight + 2.8 * std::fabs(x));
}

bool GreyLineHidden(double hDrag)
{
    return -hDrag == 270;
}

// Shortens a line that leaves the box to an end just outside it, keeping its direction as nearly
// as whole pixels allow. An end inside the box, or a start outside it, leaves the end as given.
PixelPoint LineEndNearBox(int x0, int y0, int x1, int y1, int left, int top, int right, int bottom)
{
    const auto inside = [&](long long x, long long y) { return x >= left && x <= right && y >= top && y <= bottom; };
    if (inside(x1, y1) || !inside(x0, y0))
        return {x1, y1};
    // Along the longer axis (u) a whole pixel at a time; the other (v) in proportion.
    const bool acrossX = std::llabs(static_cast<long long>(x1) - x0) >= std::llabs(static_cast<long long>(y1) - y0);
    // The start is inside and the end outside here, so they differ and du, the longer difference,
    // is not 0 when vAt divides by it.
    const long long du = acrossX ? static_cast<long long>(x1) - x0 : static_cast<long long>(y1) - y0;
    const long long dv = acrossX ? static_cast<long long>(y1) - y0 : static_cast<long long>(x1) - x0;
    const long long step = du > 0 ? 1 : -1;
    // The first u (from the start) whose point is outside the box: the box is crossed by then.
    long long u = 0;
    const long long reach = static_cast<long long>(right - left) + (bottom - top) + 2;
    const auto vAt = [&](long long at) {
        // dv * at / du rounded to the nearest whole pixel (halves away from zero).
        const long long twice = 2 * dv * at / du;
        // Twice the quotient, cut to a whole number, carries the half: 2.5 gives 5, then 2 + 1 =
        // 3; -2.5 gives -3.
        return twice / 2 + twice % 2;
    };
    const auto point = [&](long long at) {
        const long long v = vAt(at);
        return acrossX ? std::make_pair(x0 + at, y0 + v) : std::make_pair(x0 + v, y0 + at);
    };
    for (long long k = 0; k <= reach && step * u < step * du; ++k, u += step) {
        const auto p = point(u);
        if (!inside(p.first, p.second))
            break;
    }
    // The candidate of the smallest turn from the line: its distance from the line (the cross
    // product, in units of the line's length) over its distance along it.
    PixelPoint best = {x1, y1};
    long long bestCross = -1, bestAlong = 1;
    for (long long k = 0; k < 4096 && step * u <= step * du; ++k, u += step) {
        const auto p = point(u);
        const long long cross = std::llabs((p.first - x0) * (static_cast<long long>(y1) - y0) -
                                           (p.second - y0) * (static_cast<long long>(x1) - x0));
        const long long along = std::llabs(u);
        // Compares cross / along as fractions by multiplying crosswise, which stays in whole
        // numbers. From (0, 0) to (3000, 1000) with a box up to 100, u = 101 gives (101, 34) and
        // cross 1000; u = 102 gives (102, 34) and cross 0, which ends the search.
        if (bestCross < 0 || cross * bestAlong < bestCross * along) {
            bestCross = cross;
            bestAlong = along;
            best = {static_cast<int>(p.first), static_cast<int>(p.second)};
            if (cross == 0)
                break;
        }
    }
    return best;
}

int SunDiscRadius(double orbitScale)
{
    return orbitScale == 350 ? 20 : 7;
}

double EarthWorkingScale(double orbitScale)
{
    return orbitScale == 310 ? 150 : orbitScale;
}

int EarthMarkWidth(double orbitScale)
{
    // 310 is tested on the raw scale, since EarthWorkingScale turns it into 150 and the width
    // would be 7.
    if (orbitScale == 310)
        return 12;
    if (EarthWorkingScale(orbitScale) == 350)
        return 20;
    return 7;
}

double EarthAxisFactor(double vDrag)
{
    // Pi to 5 decimals, as the axis has always been drawn (its pixels are checked).
    const double t = std::fabs(vDrag) / 180.0 * kPiTo5Decimals;
    // The cube keeps the factor small for slight tilts: 0 at 0, 0.125 at 30 and close to 1 at 90.
    const double s = std::sin(t);
    return s * s * s;
}

ScreenPoint SkyRingPoint(const ScreenPoint& pathPoint, const OrreryProjection& view)
{
    // Z stays that of the path point; px and py move 2.5 times as far from the centre: with xS =
    // 400, 500 becomes 650.
    ScreenPoint ring = pathPoint;
    ring.px = view.xS + 2.5 * (pathPoint.px - view.xS);
    ring.py = view.yS + 2.5 * (pathPoint.py - view.yS);
    return ring;
}

MoonOfDate MoonElementsOfDate(double node, double argPerigee, double meanAnomaly, double epochYear,
                              double epochMonth, double epochDay, double displayYear,
                              double displayMonth, double displayDay)
{
    MoonOfDate moon;
    moon.days = CalculateDays(epochYear, epochMonth, epochDay, displayYear, displayMonth,
                              displayDay) + 1.5;
    moon.node = ReduceClosed(node - 0.0529538083 * moon.days);
    moon.argPerigee = ReduceClosed(argPerigee + 0.1643573223 * moon.days);
    moon.meanAnomaly = ReduceClosed(meanAnomaly + 13.0649929509 * moon.days);
    // The sum of two reduced angles can pass 360, so it is reduced again: 300 + 200 gives 140.
    moon.periLong = ReduceClosed(moon.node + moon.argPerigee);
    return moon;
}

bool InEarthBox(int px, int py, double earthX, double earthY)
{
    return earthY - 9 <= py && py < earthY && earthX - 9 < px && px < earthX + 9;
}

bool SunCoversEarth(double vDrag, double earthY, double yS)
{
    return (vDrag >= 90 && earthY >= yS) || (vDrag <= 90 && earthY <= yS);
}

ScreenPoint FittedBodyPlace(const FittedBody& body, int viewWidth, int viewHeight, double hDrag, double vDrag,
                            double scale, double vOffset, double hOffset)
{
    // The offsets go vertical first, the drags horizontal first; all are doubles, so a swap would
    // compile unnoticed.
    const OrreryProjection view = MakeOrreryProjection(viewWidth, viewHeight, hDrag, vDrag, scale, vOffset, hOffset);
    return ProjectTrueAnomaly(body.orbit, view, TrueAnomalyAfter(body.orbit, body.days));
}

bool PlaceShownInArea(const OrreryArea& area, double px, double py)
{
    const double m = kShownPlaceMargin;
    // NaN fails these comparisons, so a body whose place cannot be computed counts as not shown.
    return px >= m && px <= area.width - m && py >= area.top + m && py <= area.bottom - m;
}

bool BodyShownInArea(const OrreryArea& area, const FittedBody& body, const OrreryFraming& framing, double scale)
{
    const ScreenPoint p = FittedBodyPlace(body, area.width, area.viewHeight, framing.hDrag, framing.vDrag, scale,
                                          framing.vOffset, framing.hOffset);
    return PlaceShownInArea(area, p.px, p.py);
}
