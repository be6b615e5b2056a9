#include "AAEclipses.h"

#include "AAEarth.h"
#include "AAMoonPlace.h"
#include "AAMoonPhases.h"
#include "AANutation.h"
#include "AASpherical.h"
#include "AASunFromEarth.h"
#include "MultipleAngles.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "MathConstants.h"

namespace
{

struct EclipseMaximumTerm
{
  double solar;  // days
  double lunar;  // days
  int ePower;
  int kM, kMp, kF1, kOmega, kA1;
};

#include "AAEclipsesTerms.inc"

const double kDegToRad = kPi / 180.0;

// What solar and lunar eclipses share: the time of maximum, gamma and u.
struct EclipseGeometry
{
  bool nearNode = false;  // false: the Moon is too far from its node for any eclipse
  double F = 0;
  double jmax = 0;
  double gamma = 0;
  double u = 0;
  double P = 0;
  double Mp = 0;  // Moon's mean anomaly, degrees
};

EclipseGeometry Geometry(double k, bool solar)
{
  EclipseGeometry g;
  // Most lunations are far from a node: their F alone tells (|sin F| above 0.36, F farther than
  // asin 0.36 = 21.1 degrees from either node). ArgumentOfLatitude lies within 360 degrees of 0.
  double F = CAAMoonPhases::ArgumentOfLatitude(k);
  if (F < 0)
    F += 360.0;
  g.F = F;
  static const double kNodeReach = std::asin(0.36) / kDegToRad;
  const double fromNode = F >= 180.0 ? F - 180.0 : F;
  if (fromNode > kNodeReach && fromNode < 180.0 - kNodeReach)
    return g;
  const CAAMoonPhaseArguments a = CAAMoonPhases::Arguments(k);
  g.Mp = a.Mp;
  g.nearNode = true;

  const double E = a.E;
  // The terms' arguments are sums of small multiples of these five angles: their sines and
  // cosines come from one sine and cosine of each by the addition theorems.
  const AngleMultiples<1> omega(a.Omega * kDegToRad);
  const double F1deg = F - 0.02665 * omega[1].sin;
  const double A1 = (299.77 + 0.107408 * k - 0.009173 * a.T * a.T) * kDegToRad;
  const AngleMultiples<2> m(a.M * kDegToRad), f1(F1deg * kDegToRad);
  const AngleMultiples<3> mp(a.Mp * kDegToRad);
  const AngleMultiples<1> a1(A1);

  double correction = 0.0;
  for (const EclipseMaximumTerm& t : g_EclipseMaximumTerms)
  {
    const double coefficient = solar ? t.solar : t.lunar;
    const double e = t.ePower == 0 ? 1.0 : (t.ePower == 1 ? E : E * E);
    // A multiple 0 leaves the sum exactly as it is: it is passed over.
    SineCosine argument = m[t.kM];
    if (t.kMp != 0)
      argument = AngleSum(argument, mp[t.kMp]);
    if (t.kF1 != 0)
      argument = AngleSum(argument, f1[t.kF1]);
    if (t.kOmega != 0)
      argument = AngleSum(argument, omega[t.kOmega]);
    if (t.kA1 != 0)
      argument = AngleSum(argument, a1[t.kA1]);
    correction += coefficient * e * argument.sin;
  }
  g.jmax = CAAMoonPhases::MeanPhase(k) + correction;

  const SineCosine mpPlusM = AngleSum(mp[1], m[1]), mpMinusM = AngleSum(mp[1], m[-1]);
  const double P = 0.2070 * E * m[1].sin + 0.0024 * E * m[2].sin - 0.0392 * mp[1].sin + 0.0116 * mp[2].sin -
                   0.0073 * E * mpPlusM.sin + 0.0067 * E * mpMinusM.sin + 0.0118 * f1[2].sin;
  const double Q = 5.2207 - 0.0048 * E * m[1].cos + 0.0020 * E * m[2].cos - 0.3299 * mp[1].cos -
                   0.0060 * E * mpPlusM.cos + 0.0041 * E * mpMinusM.cos;
  const double W = std::fabs(f1[1].cos);
  g.P = P;
  g.gamma = (P * f1[1].cos + Q * f1[1].sin) * (1.0 - 0.0048 * W);
  g.u = 0.0059 + 0.0046 * E * m[1].cos - 0.0182 * mp[1].cos + 0.0004 * mp[2].cos - 0.0005 * mpPlusM.cos;
  return g;
}

// Semi-duration in minutes of a phase whose shadow radius is `radius`; 0 when never reached.
double SemiDuration(double radius, double gamma, double n)
{
  const double radicand = radius * radius - gamma * gamma;
  return radicand > 0 ? 60.0 / n * std::sqrt(radicand) : 0.0;
}

// ---------------------------------------------------------------------------------------------
// Refinement of borderline eclipses from the full Sun and Moon positions.
//
// The method above decides the kind from mean values of the shadow geometry; where its gamma, u or
// magnitudes lie near a limit between two kinds (or between an eclipse and none), the kind is
// decided again from the apparent places of the Sun (complete VSOP87) and the Moon (chapter 47)
// around the instant of greatest eclipse: the shadow axis, the Earth's flattened outline and the
// shadow cones for the Sun, the Earth's shadow and the Moon's place for the Moon.

struct Vec
{
  double x, y, z;
};

Vec operator+(const Vec& a, const Vec& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec operator-(const Vec& a, const Vec& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec operator*(double s, const Vec& a) { return {s * a.x, s * a.y, s * a.z}; }
double Dot(const Vec& a, const Vec& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double Norm(const Vec& a) { return std::sqrt(Dot(a, a)); }
Vec Unit(const Vec& a) { return (1.0 / Norm(a)) * a; }

const double kEarthRadiusKm = 6378.137;                 // equatorial
const double kFlattening = 1.0 / 298.257;
const double kPolarRatio = 1.0 - kFlattening;           // polar / equatorial radius
const double kAUInEarthRadii = 149597870.7 / kEarthRadiusKm;
const double kSunRadius = 696000.0 / kEarthRadiusKm;    // Earth radii
const double kMoonRadius = 0.2725076;                   // Earth radii (IAU ratio k)
// Danjon's rule for the Earth's shadow: the Earth's radius at latitude 45 degrees (0.998340 of
// the equatorial) enlarged by 1/85 for the atmosphere.
const double kShadowParallaxFactor = 0.998340 * (1.0 + 1.0 / 85.0);

// Borderline margins: several times the method's largest differences from the full positions over
// 1900-2100 (gamma 0.0027, u 0.0006, lunar magnitudes 0.013).
const double kGammaMargin = 0.01;
const double kUmbraMargin = 0.002;
const double kMagnitudeMargin = 0.04;

// Geocentric ecliptic rectangular coordinates in Earth radii, from an ecliptic place.
Vec Ecliptic(double lambdaDeg, double betaDeg, double distance)
{
  const double l = lambdaDeg * kDegToRad, b = betaDeg * kDegToRad;
  return {distance * std::cos(b) * std::cos(l), distance * std::cos(b) * std::sin(l), distance * std::sin(b)};
}

// Geocentric equatorial rectangular coordinates of date in Earth radii, from an apparent ecliptic
// place.
Vec Equatorial(double lambdaDeg, double betaDeg, double distance, double epsilonDeg)
{
  const Vec p = Ecliptic(lambdaDeg, betaDeg, distance);
  const double e = epsilonDeg * kDegToRad;
  return {p.x, p.y * std::cos(e) - p.z * std::sin(e), p.y * std::sin(e) + p.z * std::cos(e)};
}

// The Sun's apparent place at jde from the Earth's heliocentric place there.
Vec SunAt(double jde, const CAA3DCoordinate& earth)
{
  const AASunApparentPlace sun = AASunApparentFromEarth(jde, earth, true);
  return Equatorial(sun.longitude, sun.latitude, sun.radius * kAUInEarthRadii, CAANutation::TrueObliquityOfEcliptic(jde));
}

Vec ApparentSunAt(double jde)
{
  return SunAt(jde, CAAEarth::RectangularCoordinates(jde));
}

Vec MoonAt(double jde)
{
  const AAMoonPlace moon = AAMoonPlaceAt(jde);
  return Equatorial(moon.longitude, moon.latitude, moon.distance / kEarthRadiusKm,
                    CAANutation::TrueObliquityOfEcliptic(jde));
}

// The Sun moves slowly: three places 0.1 day apart, interpolated, serve the few hours around an
// eclipse (the interpolation is good to 0.01"). The Earth's places are the fitted series' (within
// 1e-10 AU of the full series, 0.00002" of the Sun's direction).
struct SunTrack
{
  double t0;
  Vec before, at, after;

  explicit SunTrack(double t) : SunTrack(t, ApparentSunAt(t - kStep), ApparentSunAt(t), ApparentSunAt(t + kStep)) {}

  // From the places at t - kStep, t and t + kStep.
  SunTrack(double t, const Vec& placeBefore, const Vec& placeAt, const Vec& placeAfter)
      : t0(t), before(placeBefore), at(placeAt), after(placeAfter)
  {
  }

  Vec operator()(double t) const
  {
    const double u = (t - t0) / kStep;
    return (0.5 * u * (u - 1)) * before + (1 - u * u) * at + (0.5 * u * (u + 1)) * after;
  }

  static constexpr double kStep = 0.1;
};

// The Moon over the hours around an eclipse: a Chebyshev series through the full theory's places
// at the Chebyshev nodes of kHalfSpan days on either side of the method's instant. The searches
// of the eclipses of 1900-2100 stay within 0.12 day of that instant (a lunar contact's bracket,
// the ends of a central line); over the span the series gives the full theory's place within
// 1e-8 Earth radii, about the full theory's own step between two neighbouring instants a double
// can hold (4.7e-10 day; 2e-5 s of the Moon's motion). Outside the span: the full theory.
struct MoonTrack
{
  static constexpr int kNodes = 5;
  static constexpr double kHalfSpan = 0.16;
  double t0;
  Vec c[kNodes];

  explicit MoonTrack(double t) : t0(t)
  {
    Vec places[kNodes];
    for (int j = 0; j < kNodes; ++j)
      places[j] = MoonAt(t0 + kHalfSpan * std::cos(kPi * (j + 0.5) / kNodes));
    for (int k = 0; k < kNodes; ++k)
    {
      Vec sum = {0, 0, 0};
      for (int j = 0; j < kNodes; ++j)
        sum = sum + std::cos(kPi * k * (j + 0.5) / kNodes) * places[j];
      c[k] = (2.0 / kNodes) * sum;
    }
  }

  Vec operator()(double t) const
  {
    const double x = (t - t0) / kHalfSpan;
    if (!(std::fabs(x) <= 1.0))
      return MoonAt(t);
    // Clenshaw's recurrence.
    Vec b1 = {0, 0, 0}, b2 = {0, 0, 0};
    for (int k = kNodes - 1; k >= 1; --k)
    {
      const Vec b = (2 * x) * b1 - b2 + c[k];
      b2 = b1;
      b1 = b;
    }
    return x * b1 - b2 + 0.5 * c[0];
  }
};

// The Sun and the Moon around one eclipse, from the full theories (the Sun's by the fitted
// series). The details of an eclipse and its instants ask for the same eclipse one after the
// other: the last tracks are kept per thread and given again (the same values) for the same
// method's instant.
struct EclipseTrack
{
  SunTrack sun;
  MoonTrack moon;
  explicit EclipseTrack(double t) : sun(t), moon(t) {}
};

const EclipseTrack& TrackOf(double methodInstant)
{
  thread_local std::optional<EclipseTrack> kept[2];
  thread_local int next = 0;
  for (const std::optional<EclipseTrack>& track : kept)
    if (track && track->sun.t0 == methodInstant)
      return *track;
  std::optional<EclipseTrack>& slot = kept[next];
  next = (next + 1) % 2;
  slot.emplace(methodInstant);
  return *slot;
}

// The instant near t where f is least, for an f that is close to a parabola there (the squared
// distance of two bodies moving nearly uniformly): three parabolic steps from spacing h.
template <typename F>
double LeastNear(const F& f, double t, double h)
{
  for (int step = 0; step < 3; ++step)
  {
    const double a = f(t - h), b = f(t), c = f(t + h);
    const double curvature = a - 2 * b + c;
    const double dt = curvature > 0 ? std::clamp(0.5 * h * (a - c) / curvature, -h, h) : 0.0;
    t += dt;
    h /= 8;
  }
  return t;
}

// The shadow axis of the Moon at one instant.
struct ShadowAxis
{
  Vec moon;       // Earth radii
  double d = 0;   // Sun-Moon distance
  Vec e;          // unit vector from the Sun through the Moon
  Vec moonS, eS;  // the same in the frame whose z is divided by the polar ratio (Earth a unit sphere)
};

Vec Stretched(const Vec& a) { return {a.x, a.y, a.z / kPolarRatio}; }
Vec Unstretched(const Vec& a) { return {a.x, a.y, a.z * kPolarRatio}; }

// The axis from the Sun's place s and the Moon's place moon.
ShadowAxis AxisOf(const Vec& s, const Vec& moon)
{
  ShadowAxis a;
  a.moon = moon;
  a.d = Norm(a.moon - s);
  a.e = (1.0 / a.d) * (a.moon - s);
  a.moonS = Stretched(a.moon);
  a.eS = Unit(a.moonS - Stretched(s));
  return a;
}

ShadowAxis AxisAt(const EclipseTrack& track, double t)
{
  return AxisOf(track.sun(t), track.moon(t));
}

// Distance of the axis from the Earth's centre: in Earth radii, and in the stretched frame (below 1
// when the axis meets the flattened Earth).
double Gamma(const ShadowAxis& a) { return Norm(a.moon - Dot(a.moon, a.e) * a.e); }
double StretchedGamma(const ShadowAxis& a) { return Norm(a.moonS - Dot(a.moonS, a.eS) * a.eS); }

// Radius of the umbral cone at a point at distance s from the Moon towards the Earth: negative
// where the umbra is (total), positive in the antumbra (annular).
double UmbraRadius(const ShadowAxis& a, double s) { return s / a.d * (kSunRadius - kMoonRadius) - kMoonRadius; }
double PenumbraRadius(const ShadowAxis& a, double s) { return kMoonRadius + s / a.d * (kSunRadius + kMoonRadius); }

// The umbra's radius where the axis first meets the Earth's surface (false: it misses).
bool UmbraOnSurface(const ShadowAxis& a, double& radius)
{
  const double b = Dot(a.moonS, a.eS);
  const double disc = b * b - (Dot(a.moonS, a.moonS) - 1.0);
  if (disc < 0)
    return false;
  const Vec point = Unstretched(a.moonS + (-b - std::sqrt(disc)) * a.eS);
  radius = UmbraRadius(a, Norm(point - a.moon));
  return true;
}

// Total, annular or both along the central line, from the umbra on the surface at instants spread
// over the line and at its two ends (the limb, where the surface is farthest from the Moon).
std::uint32_t CentralKind(const EclipseTrack& track, double greatest)
{
  // The two ends: the instants where the axis is tangent to the Earth, by bisection (a central
  // line lasts less than 4 hours).
  const double kReach = 0.15;
  bool total = false, annular = false;
  double ends[2] = {greatest, greatest};
  for (int side = 0; side < 2; ++side)
  {
    double inside = greatest, outside = greatest + (side == 0 ? -kReach : kReach);
    for (int i = 0; i < 32; ++i)
    {
      const double middle = 0.5 * (inside + outside);
      (StretchedGamma(AxisAt(track, middle)) < 1.0 ? inside : outside) = middle;
    }
    ends[side] = inside;
    const ShadowAxis a = AxisAt(track, inside);
    const Vec touching = a.moonS - Dot(a.moonS, a.eS) * a.eS;
    const double radius = UmbraRadius(a, Norm(Unstretched(Unit(touching)) - a.moon));
    (radius < 0 ? total : annular) = true;
  }
  // Along the line: the least umbra radius (the surface nearest the Moon), refined by a parabola.
  const int kSamples = 32;
  double least = 1e9, leastAt = greatest;
  const double spacing = (ends[1] - ends[0]) / kSamples;
  for (int i = 1; i < kSamples; ++i)
  {
    const double t = ends[0] + i * spacing;
    double radius;
    if (UmbraOnSurface(AxisAt(track, t), radius) && radius < least)
    {
      least = radius;
      leastAt = t;
    }
  }
  double radius;
  const double best = LeastNear(
      [&](double t) { return UmbraOnSurface(AxisAt(track, t), radius) ? radius : least; }, leastAt, spacing / 2);
  if (UmbraOnSurface(AxisAt(track, best), radius))
    least = std::min(least, radius);
  (least < 0 ? total : annular) = true;

  if (total && annular)
    return CAASolarEclipseDetails::ANNULAR_TOTAL_ECLIPSE;
  return total ? CAASolarEclipseDetails::TOTAL_ECLIPSE : CAASolarEclipseDetails::ANNULAR_ECLIPSE;
}

// Greatest eclipse: the instant near the method's when the shadow axis passes nearest the Earth's
// centre, from the square of gamma at an instant.
template <typename GammaSquared>
double GreatestNear(const GammaSquared& gammaSquared, double methodInstant)
{
  return LeastNear(gammaSquared, methodInstant, 0.02);
}

double GammaSquaredOf(const ShadowAxis& a)
{
  const double g = Gamma(a);
  return g * g;
}

double SolarGreatest(const EclipseTrack& track, double methodInstant)
{
  return GreatestNear([&](double t) { return GammaSquaredOf(AxisAt(track, t)); }, methodInstant);
}

void RefineSolar(CAASolarEclipseDetails& details)
{
  using S = CAASolarEclipseDetails;
  const EclipseTrack& track = TrackOf(details.TimeOfMaximumEclipse);
  const double greatest = SolarGreatest(track, details.TimeOfMaximumEclipse);
  const ShadowAxis a = AxisAt(track, greatest);
  details.GreatestMagnitude = 0;
  if (StretchedGamma(a) < 1.0)
  {
    details.Flags = S::CENTRAL_ECLIPSE | CentralKind(track, greatest);
    return;
  }

  // Gap between the axis and the Earth's outline seen from the Sun along the axis: an ellipse of
  // semi-axes 1 (east-west) and sqrt(1 - e^2 cos^2 d) (north-south), d the axis's declination.
  const Vec north = {0, 0, 1};
  const Vec foot = a.moon - Dot(a.moon, a.e) * a.e;
  const double gamma = Norm(foot);
  const double sinD = Dot(north, a.e);
  const double y = Dot(foot, Unit(north - sinD * a.e));
  const double x = std::sqrt(std::max(0.0, gamma * gamma - y * y));
  const double minor2 = 1.0 - (1.0 - kPolarRatio * kPolarRatio) * (1.0 - sinD * sinD);
  const double outline = gamma / std::sqrt(x * x + y * y / minor2);
  const double gap = gamma - outline;

  const double s0 = -Dot(a.moon, a.e);  // Moon to the plane through the Earth's centre
  const double L1 = PenumbraRadius(a, s0), L2 = UmbraRadius(a, s0);
  if (gap < std::fabs(L2))
    details.Flags = S::NON_CENTRAL_ECLIPSE | (L2 < 0 ? S::TOTAL_ECLIPSE : S::ANNULAR_ECLIPSE);
  else if (gap < L1)
  {
    details.Flags = S::NON_CENTRAL_ECLIPSE | S::PARTIAL_ECLIPSE;
    details.GreatestMagnitude = (L1 - gap) / (L1 + L2);
  }
  else
    details.Flags = 0;
}

bool SolarBorderline(double gamma, double u)
{
  const double absGamma = std::fabs(gamma);
  return std::fabs(absGamma - (1.5433 + u)) < kGammaMargin ||     // the penumbra grazes the Earth
         std::fabs(absGamma - 0.9972) < std::fabs(u) + kGammaMargin ||  // axis or umbra at the limb
         (absGamma < 0.9972 && u > -kUmbraMargin && u < 0.0047 + kUmbraMargin);  // total or annular
}

// Semi-duration in minutes of a phase whose radius (Moon's included) is `reach`, for the least
// distance `least` and the relative motion `rate` (radians per minute); 0 when never reached.
double PhaseMinutes(double reach, double least, double rate)
{
  const double radicand = reach * reach - least * least;
  return radicand > 0 ? std::sqrt(radicand) / rate : 0.0;
}

// The Moon against the Earth's shadow at one instant, angles in radians.
struct MoonInShadow
{
  double separation;  // the Moon's centre from the centre of the shadow (the point opposite the Sun)
  double umbra;       // radius of the umbra at the Moon's distance
  double penumbra;    // radius of the penumbra there
  double moonSemi;    // the Moon's semidiameter
};

// From the Sun's place s and the Moon's m.
MoonInShadow ShadowOf(const Vec& s, const Vec& m)
{
  const double moonDistance = Norm(m), sunDistance = Norm(s);
  const double moonParallax = std::asin(1.0 / moonDistance), sunParallax = std::asin(1.0 / sunDistance);
  const double sunSemi = std::asin(kSunRadius / sunDistance);
  MoonInShadow r;
  r.separation = std::acos(std::clamp(-Dot(Unit(s), Unit(m)), -1.0, 1.0));
  r.umbra = kShadowParallaxFactor * moonParallax + sunParallax - sunSemi;
  r.penumbra = kShadowParallaxFactor * moonParallax + sunParallax + sunSemi;
  r.moonSemi = std::asin(kMoonRadius / moonDistance);
  return r;
}

MoonInShadow MoonInShadowAt(const EclipseTrack& track, double t)
{
  return ShadowOf(track.sun(t), track.moon(t));
}

// The instant of the Moon's centre nearest the shadow's centre, near the method's instant; shadowAt
// gives the MoonInShadow of an instant.
template <typename ShadowAt>
double MiddleNear(const ShadowAt& shadowAt, double methodInstant)
{
  return LeastNear(
      [&](double t) {
        const double s = shadowAt(t).separation;
        return s * s;
      },
      methodInstant, 0.02);
}

// The magnitudes and semi-durations at the middle along shadowAt (the MoonInShadow of an instant).
template <typename ShadowAt>
void RefineLunarAlong(CAALunarEclipseDetails& details, const ShadowAt& shadowAt)
{
  const double greatest = MiddleNear(shadowAt, details.TimeOfMaximumEclipse);
  const MoonInShadow at = shadowAt(greatest);
  const double least = at.separation;
  const double later = shadowAt(greatest + 1.0 / 24).separation;
  const double rate = std::sqrt(std::max(later * later - least * least, 1e-20)) / 60.0;
  const double umbra = at.umbra, penumbra = at.penumbra, moonSemi = at.moonSemi;

  details.PenumbralMagnitude = (penumbra + moonSemi - least) / (2 * moonSemi);
  details.UmbralMagnitude = (umbra + moonSemi - least) / (2 * moonSemi);
  details.bEclipse = details.PenumbralMagnitude > 0;
  details.PartialPhasePenumbraSemiDuration = details.bEclipse ? PhaseMinutes(penumbra + moonSemi, least, rate) : 0.0;
  details.PartialPhaseSemiDuration = details.UmbralMagnitude > 0 ? PhaseMinutes(umbra + moonSemi, least, rate) : 0.0;
  details.TotalPhaseSemiDuration = details.UmbralMagnitude >= 1 ? PhaseMinutes(umbra - moonSemi, least, rate) : 0.0;
}

void RefineLunar(CAALunarEclipseDetails& details)
{
  const EclipseTrack& track = TrackOf(details.TimeOfMaximumEclipse);
  RefineLunarAlong(details, [&](double t) { return MoonInShadowAt(track, t); });
}

// The contact on one side of the middle where the Moon's centre is `limb` (+1: the outer limb,
// -1: the inner limb) from touching the umbra: the root of separation - (umbra + limb * semidiameter),
// bracketed from the middle (inside) outwards from the method's estimate and closed by false
// position (Illinois) to a tenth of a second; the straight line through the values at the
// bracket's ends then gives the contact within a microsecond, so that it does not hang on the
// path the search took. 0 when no outside point is found within six hours.
template <typename ShadowAt>
double UmbralContact(const ShadowAt& shadowAt, double middle, double estimate, int side, double limb)
{
  const auto outside = [&](double t) {
    const MoonInShadow m = shadowAt(t);
    return m.separation - (m.umbra + limb * m.moonSemi);
  };
  double inner = middle, fInner = outside(inner);
  if (fInner >= 0)
    return 0;
  double outer = middle + side * std::max(estimate + 5.0 / 1440, 10.0 / 1440);
  double fOuter = outside(outer);
  while (fOuter < 0)
  {
    inner = outer;
    fInner = fOuter;
    outer += side * 0.5 / 24;
    if (std::fabs(outer - middle) > 0.25)
      return 0;
    fOuter = outside(outer);
  }
  // The values at the ends; fInner and fOuter are scaled down where an end stays (Illinois).
  double valueInner = fInner, valueOuter = fOuter;
  int lastSide = 0;
  for (int i = 0; i < 40 && std::fabs(outer - inner) > 1e-6; ++i)
  {
    const double t = (inner * fOuter - outer * fInner) / (fOuter - fInner);
    const double f = outside(t);
    if (f < 0)
    {
      inner = t;
      fInner = valueInner = f;
      if (lastSide == -1)
        fOuter /= 2;
      lastSide = -1;
    }
    else
    {
      outer = t;
      fOuter = valueOuter = f;
      if (lastSide == 1)
        fInner /= 2;
      lastSide = 1;
    }
  }
  return inner + (outer - inner) * (valueInner / (valueInner - valueOuter));
}

bool LunarBorderline(double penumbral, double umbral)
{
  return std::fabs(penumbral) < kMagnitudeMargin || std::fabs(umbral) < kMagnitudeMargin ||
         std::fabs(umbral - 1) < kMagnitudeMargin;
}

// The kind by the method's limits on gamma and u (and the magnitude of a partial eclipse).
std::uint32_t MethodFlags(const EclipseGeometry& g, double& magnitude)
{
  using S = CAASolarEclipseDetails;
  const double absGamma = std::fabs(g.gamma);
  if (absGamma > 1.5433 + g.u)
    return 0;  // the penumbra misses the Earth
  if (absGamma < 0.9972)
  {
    if (g.u < 0)
      return S::CENTRAL_ECLIPSE | S::TOTAL_ECLIPSE;
    if (g.u > 0.0047)
      return S::CENTRAL_ECLIPSE | S::ANNULAR_ECLIPSE;
    const double omega = 0.00464 * std::sqrt(1.0 - g.gamma * g.gamma);
    return S::CENTRAL_ECLIPSE | (g.u < omega ? S::ANNULAR_TOTAL_ECLIPSE : S::ANNULAR_ECLIPSE);
  }
  // Part of the umbral or antumbral cone touches the polar regions.
  if (absGamma < 0.9972 + std::fabs(g.u))
    return S::NON_CENTRAL_ECLIPSE | (g.u < 0 ? S::TOTAL_ECLIPSE : S::ANNULAR_ECLIPSE);
  magnitude = (1.5433 + g.u - absGamma) / (0.5461 + 2.0 * g.u);
  return S::NON_CENTRAL_ECLIPSE | S::PARTIAL_ECLIPSE;
}

// The middle and the umbral contacts along shadowAt (the MoonInShadow of an instant); unreached is
// set when a contact the details' umbral magnitude asks for is not found within six hours (it then
// falls back to the method's semi-duration).
template <typename ShadowAt>
CAALunarEclipseInstants InstantsAlong(const ShadowAt& shadowAt, const CAALunarEclipseDetails& details, bool& unreached)
{
  CAALunarEclipseInstants instants;
  const double middle = MiddleNear(shadowAt, details.TimeOfMaximumEclipse);
  instants.Middle = middle;
  const auto contact = [&](double semiMinutes, int side, double limb) {
    const double estimate = semiMinutes / 1440;
    const double t = UmbralContact(shadowAt, middle, estimate, side, limb);
    if (t == 0)
      unreached = true;
    return t != 0 ? t : middle + side * estimate;
  };
  if (details.UmbralMagnitude > 0)
  {
    instants.UmbraFirst = contact(details.PartialPhaseSemiDuration, -1, 1);
    instants.UmbraLast = contact(details.PartialPhaseSemiDuration, 1, 1);
  }
  if (details.UmbralMagnitude >= 1)
  {
    instants.TotalBegin = contact(details.TotalPhaseSemiDuration, -1, -1);
    instants.TotalEnd = contact(details.TotalPhaseSemiDuration, 1, -1);
  }
  return instants;
}

// ---------------------------------------------------------------------------------------------
// Estimates for tables that show minutes. The separation of the Moon from the shadow's centre and
// the distance of the shadow axis from the Earth's centre do not depend on the frame they are
// measured in, and the nutation turns the Sun and the Moon alike: they are worked out here in the
// ecliptic of date without the nutation, the Moon from a Taylor series of the full theory about
// the method's instant (one evaluation of its terms with their rates in place of five places), the
// Sun from three places as above. The few quantities the searches need are then taken from
// Chebyshev series through their values at five instants, and the searches of the full route run
// on them.

// A few smooth functions of time over halfSpan days on either side of t0, as Chebyshev series
// through their values at the Chebyshev nodes, written as plain polynomials in the days from t0
// (of degree 4, over the span within a few units in the last place of the series).
template <int kValues>
class SmoothFit
{
public:
  static constexpr int kNodes = 5;

  // f(t, values) gives the functions' values at t.
  template <typename F>
  SmoothFit(double t, double span, const F& f) : m_t0(t), m_halfSpan(span)
  {
    const NodeTables& tables = Tables();
    double values[kNodes][kValues];
    for (int j = 0; j < kNodes; ++j)
      f(m_t0 + m_halfSpan * tables.node[j], values[j]);
    double c[kNodes][kValues];
    for (int k = 0; k < kNodes; ++k)
      for (int v = 0; v < kValues; ++v)
      {
        double sum = 0;
        for (int j = 0; j < kNodes; ++j)
          sum += tables.cosine[k][j] * values[j][v];
        c[k][v] = (2.0 / kNodes) * sum;
      }
    // c0 / 2 + c1 T1(x) + ... + c4 T4(x) in powers of x (T2 = 2x^2 - 1, T3 = 4x^3 - 3x,
    // T4 = 8x^4 - 8x^2 + 1), then of the days from t0 (x = days / halfSpan).
    static_assert(kNodes == 5, "the powers of the Chebyshev polynomials up to the fourth");
    for (int v = 0; v < kValues; ++v)
    {
      const double ofX[kNodes] = {0.5 * c[0][v] - c[2][v] + c[4][v], c[1][v] - 3 * c[3][v], 2 * c[2][v] - 8 * c[4][v],
                                  4 * c[3][v], 8 * c[4][v]};
      double scale = 1;
      for (int n = 0; n < kNodes; ++n)
      {
        m_power[n][v] = ofX[n] * scale;
        scale /= m_halfSpan;
      }
    }
  }

  // The values at t (Horner's rule); outside the span the polynomials' values, and leftSpan is
  // set.
  void At(double t, double (&values)[kValues], bool& leftSpan) const
  {
    const double days = t - m_t0;
    if (!(std::fabs(days) <= m_halfSpan))
      leftSpan = true;
    for (int v = 0; v < kValues; ++v)
      values[v] = m_power[kNodes - 1][v];
    for (int n = kNodes - 2; n >= 0; --n)
      for (int v = 0; v < kValues; ++v)
        values[v] = values[v] * days + m_power[n][v];
  }

private:
  struct NodeTables
  {
    double node[kNodes];
    double cosine[kNodes][kNodes];
  };

  static const NodeTables& Tables()
  {
    static const NodeTables tables = [] {
      NodeTables t;
      for (int j = 0; j < kNodes; ++j)
      {
        t.node[j] = std::cos(kPi * (j + 0.5) / kNodes);
        for (int k = 0; k < kNodes; ++k)
          t.cosine[k][j] = std::cos(kPi * k * (j + 0.5) / kNodes);
      }
      return t;
    }();
    return tables;
  }

  double m_t0, m_halfSpan;
  double m_power[kNodes][kValues];  // coefficients of the powers 0..4 of the days from t0
};

// Spans of the estimates' series, days on either side of the method's instant: the solar search
// stays within 0.05 day of it, the lunar contacts' searches within 0.12 day.
const double kQuickSolarSpan = 0.06;
const double kQuickLunarSpan = 0.16;

// The general precession in longitude, arcseconds a day (5029.0966" a Julian century).
const double kPrecessionPerDay = 5029.0966 / 36525;

// The Sun over the hours around t in the ecliptic of date without the nutation (Earth radii): the
// Earth's places (the fitted series) at the track's three instants, turned by the corrections to
// the apparent place (FK5 and aberration) taken at t; over 0.16 day they change by about 0.001".
// The aberration takes the Sun's motion from the Earth's places on either side (the rate of their
// longitude without the precession that places of date carry) instead of the series of that rate.
SunTrack AberratedSunTrack(double t)
{
  const double step = SunTrack::kStep;
  const CAA3DCoordinate earth[3] = {CAAEarth::RectangularCoordinates(t - step), CAAEarth::RectangularCoordinates(t),
                                    CAAEarth::RectangularCoordinates(t + step)};
  const AASphericalPlace geometric = AASphericalOf(earth[1]);  // the Earth's: the Sun lies opposite
  const double vx = (earth[2].X - earth[0].X) / (2 * step), vy = (earth[2].Y - earth[0].Y) / (2 * step);
  const double x = earth[1].X, y = earth[1].Y;
  const double variation = (x * vy - y * vx) / (x * x + y * y) / kDegToRad * 3600 - kPrecessionPerDay;
  const AASunApparentPlace sun = AASunAberratedFromEarth(t, geometric, variation);
  const double turn = std::remainder(sun.longitude - (geometric.longitude + 180.0), 360.0) * kDegToRad;
  const double lift = (sun.latitude + geometric.latitude) * kDegToRad;
  const double cosTurn = std::cos(turn), sinTurn = std::sin(turn);
  const auto place = [&](const CAA3DCoordinate& e) {
    const double x = -e.X * kAUInEarthRadii, y = -e.Y * kAUInEarthRadii, z = -e.Z * kAUInEarthRadii;
    return Vec{x * cosTurn - y * sinTurn, x * sinTurn + y * cosTurn, z + lift * std::sqrt(x * x + y * y)};
  };
  return SunTrack(t, place(earth[0]), place(earth[1]), place(earth[2]));
}

// The change over tau days from the instant of a Taylor series' derivatives d[0..K] (d[0], the
// value at the instant, left out).
double TaylorChange(const double (&d)[kAAMoonTaylorOrder + 1], double tau)
{
  double sum = d[kAAMoonTaylorOrder];
  for (int n = kAAMoonTaylorOrder; n >= 2; --n)
    sum = d[n - 1] + sum * tau / n;
  return sum * tau;
}

SineCosine SineCosineOfDegrees(double degrees)
{
  SineCosine sc;
  sincos(degrees * kDegToRad, &sc.sin, &sc.cos);
  return sc;
}

// The sine and cosine of a small angle (radians): their series to the 8th power, within 1e-17 of
// them below 0.05 (3e-15 below 0.1).
SineCosine SineCosineOfSmall(double x)
{
  const double x2 = x * x;
  return {x * (1 - x2 / 6 * (1 - x2 / 20 * (1 - x2 / 42))), 1 - x2 / 2 * (1 - x2 / 12 * (1 - x2 / 30 * (1 - x2 / 56)))};
}

// The Sun and the Moon around one instant in the ecliptic of date without the nutation. The
// Moon's longitude and latitude move less than 3 degrees over the hours the estimates ask for:
// their sines and cosines are those at the instant turned by the change's (the addition theorems).
struct QuickGeometry
{
  double t0;
  AAMoonTaylor moon;
  SunTrack sun;
  SineCosine longitude0, latitude0;

  explicit QuickGeometry(double t)
      : t0(t), moon(AAMoonTaylorAt(t)), sun(AberratedSunTrack(t)), longitude0(SineCosineOfDegrees(moon.longitude[0])),
        latitude0(SineCosineOfDegrees(moon.latitude[0]))
  {
  }

  Vec Sun(double t) const { return sun(t); }
  Vec Moon(double t) const
  {
    const double tau = t - t0;
    const SineCosine l = AngleSum(longitude0, SineCosineOfSmall(TaylorChange(moon.longitude, tau) * kDegToRad));
    const SineCosine b = AngleSum(latitude0, SineCosineOfSmall(TaylorChange(moon.latitude, tau) * kDegToRad));
    const double distance = (moon.distance[0] + TaylorChange(moon.distance, tau)) / kEarthRadiusKm;
    return {distance * b.cos * l.cos, distance * b.cos * l.sin, distance * b.sin};
  }
};

// The Moon against the Earth's shadow over the hours around a lunar eclipse's method instant: the
// separation's square (smooth where the separation itself turns sharply at a central eclipse's
// middle), the radii of the umbra and the penumbra and the Moon's semidiameter.
struct QuickShadow
{
  double t0;
  SmoothFit<4> fit;

  explicit QuickShadow(const QuickGeometry& geometry)
      : t0(geometry.t0), fit(geometry.t0, kQuickLunarSpan, [&](double t, double (&values)[4]) {
          const MoonInShadow m = ShadowOf(geometry.Sun(t), geometry.Moon(t));
          values[0] = m.separation * m.separation;
          values[1] = m.umbra;
          values[2] = m.penumbra;
          values[3] = m.moonSemi;
        })
  {
  }

  // The MoonInShadow of an instant, for the searches; leftSpan is set when one leaves the span.
  auto Along(bool& leftSpan) const
  {
    return [this, &leftSpan](double t) {
      double values[4];
      fit.At(t, values, leftSpan);
      return MoonInShadow{std::sqrt(std::max(values[0], 0.0)), values[1], values[2], values[3]};
    };
  }
};

// A table asks for a lunar eclipse's details and then its instants: the last shadows are kept per
// thread and given again (the same values) for the same method's instant.
const QuickShadow& QuickShadowOf(double methodInstant)
{
  thread_local std::optional<QuickShadow> kept[2];
  thread_local int next = 0;
  for (const std::optional<QuickShadow>& shadow : kept)
    if (shadow && shadow->t0 == methodInstant)
      return *shadow;
  std::optional<QuickShadow>& slot = kept[next];
  next = (next + 1) % 2;
  slot.emplace(QuickGeometry(methodInstant));
  return *slot;
}

// CalculateLunar by the method alone: Refined is set where the full positions are to decide.
CAALunarEclipseDetails LunarMethodDetails(double k)
{
  CAALunarEclipseDetails details;
  const EclipseGeometry g = Geometry(k, false);
  details.F = g.F;
  if (!g.nearNode)
    return details;

  details.TimeOfMaximumEclipse = g.jmax;
  details.gamma = g.gamma;
  details.u = g.u;
  details.rho = 1.2848 + g.u;
  details.sigma = 0.7403 - g.u;

  const double absGamma = std::fabs(g.gamma);
  details.PenumbralMagnitude = (1.5573 + g.u - absGamma) / 0.5450;
  details.UmbralMagnitude = (1.0128 - g.u - absGamma) / 0.5450;
  if (LunarBorderline(details.PenumbralMagnitude, details.UmbralMagnitude))
  {
    details.Refined = true;
    return details;
  }
  details.bEclipse = details.PenumbralMagnitude > 0;
  if (!details.bEclipse)
    return details;

  const double n = 0.5458 + 0.0400 * std::cos(g.Mp * kDegToRad);
  details.PartialPhasePenumbraSemiDuration = SemiDuration(1.5573 + g.u, g.gamma, n);
  if (details.UmbralMagnitude > 0)
    details.PartialPhaseSemiDuration = SemiDuration(1.0128 - g.u, g.gamma, n);
  if (details.UmbralMagnitude >= 1)
    details.TotalPhaseSemiDuration = SemiDuration(0.4678 - g.u, g.gamma, n);
  return details;
}

}  // namespace

CAASolarEclipseDetails CAAEclipses::CalculateSolar(double k)
{
  CAASolarEclipseDetails details;
  const EclipseGeometry g = Geometry(k, true);
  details.F = g.F;
  if (!g.nearNode)
    return details;

  details.TimeOfMaximumEclipse = g.jmax;
  details.gamma = g.gamma;
  details.u = g.u;
  details.PenumbralRadius = g.u + 0.5461;
  details.Flags = MethodFlags(g, details.GreatestMagnitude);
  if (SolarBorderline(g.gamma, g.u))
  {
    RefineSolar(details);
    details.Refined = true;
  }
  return details;
}

CAALunarEclipseDetails CAAEclipses::CalculateLunar(double k)
{
  CAALunarEclipseDetails details = LunarMethodDetails(k);
  if (details.Refined)
    RefineLunar(details);
  return details;
}

double CAAEclipses::SolarGreatestEclipse(const CAASolarEclipseDetails& details)
{
  if (details.Flags == 0)
    return details.TimeOfMaximumEclipse;
  return SolarGreatest(TrackOf(details.TimeOfMaximumEclipse), details.TimeOfMaximumEclipse);
}

CAALunarEclipseInstants CAAEclipses::LunarInstants(const CAALunarEclipseDetails& details)
{
  if (!details.bEclipse)
    return CAALunarEclipseInstants{};
  const EclipseTrack& track = TrackOf(details.TimeOfMaximumEclipse);
  bool unreached = false;
  return InstantsAlong([&](double t) { return MoonInShadowAt(track, t); }, details, unreached);
}

std::optional<double> CAAEclipses::SolarGreatestEclipseEstimate(const CAASolarEclipseDetails& details)
{
  if (details.Flags == 0)
    return details.TimeOfMaximumEclipse;
  const QuickGeometry geometry(details.TimeOfMaximumEclipse);
  const SmoothFit<1> fit(geometry.t0, kQuickSolarSpan, [&](double t, double (&values)[1]) {
    values[0] = GammaSquaredOf(AxisOf(geometry.Sun(t), geometry.Moon(t)));
  });
  bool leftSpan = false;
  const double greatest = GreatestNear(
      [&](double t) {
        double values[1];
        fit.At(t, values, leftSpan);
        return values[0];
      },
      geometry.t0);
  if (leftSpan)
    return std::nullopt;
  return greatest;
}

CAALunarEclipseDetails CAAEclipses::CalculateLunarEstimate(double k)
{
  CAALunarEclipseDetails details = LunarMethodDetails(k);
  if (!details.Refined)
    return details;
  bool leftSpan = false;
  RefineLunarAlong(details, QuickShadowOf(details.TimeOfMaximumEclipse).Along(leftSpan));
  const auto farFrom = [](double magnitude, double limit) { return std::fabs(magnitude - limit) > MagnitudeBound; };
  const bool sure = farFrom(details.PenumbralMagnitude, 0) && farFrom(details.UmbralMagnitude, 0) &&
                    farFrom(details.UmbralMagnitude, 1);
  return sure && !leftSpan ? details : CalculateLunar(k);
}

std::optional<CAALunarEclipseInstants> CAAEclipses::LunarInstantsEstimate(const CAALunarEclipseDetails& details)
{
  if (!details.bEclipse)
    return CAALunarEclipseInstants{};
  bool leftSpan = false, unreached = false;
  const CAALunarEclipseInstants instants =
      InstantsAlong(QuickShadowOf(details.TimeOfMaximumEclipse).Along(leftSpan), details, unreached);
  if (unreached || leftSpan)
    return std::nullopt;
  return instants;
}
