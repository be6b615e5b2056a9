#pragma once
// Geometry of the orrery: the view turn and tilt, the Sun point, the projection of an orbit onto
// the screen, a body's place on a date and the drawers' day counter. No window is involved, so
// the drawers of caelvex/orrery and the unit tests share these functions.

// The projection of one drawer call: turn rho and tilt tau (radians), the Sun point and the scale.
struct OrreryProjection {
    double rho = 0, tau = 0;
    double xS = 0, yS = 0;     // Sun point, pixels, not truncated
    double scale = 0;          // pixels per AU
    int halfWidth = 0, halfHeight = 0;
};

// e, a (AU), node, inclination, mean longitude at the epoch, perihelion longitude (degrees).
struct OrbitShape {
    double e = 0, a = 0, node = 0, incl = 0, meanLong = 0, periLong = 0;
};

struct ScreenPoint {
    double px = 0, py = 0;  // not truncated
    double Z = 0;           // height above the ecliptic before the tilt (pixels)
};

struct Ecliptic3 {
    double X = 0, Y = 0, Z = 0;
};

// Degrees to radians as the drawers turn them: x / 360 * 2 * pi.
double OrreryRadians(double degrees);

// rho = -hDrag, tau = -vDrag; Sun point = half the view (integer division) + scale * offset.
OrreryProjection MakeOrreryProjection(int viewWidth, int viewHeight, double hDrag, double vDrag, double scale,
                                      double vOffset, double hOffset);

// Ecliptic coordinates of the point at true anomaly v (radians) of an orbit with node N,
// inclination i and perihelion longitude P (radians) and semi-major axis a (any unit).
Ecliptic3 OrbitPoint(double e, double a, double N, double i, double P, double v);

// Screen point of true anomaly v: turned node and perihelion, scaled axis, tilt, focus (fx, fy).
ScreenPoint ProjectAround(const OrbitShape& orbit, const OrreryProjection& view, double v, double fx,
                          double fy);
// The same with the Sun as the focus.
ScreenPoint ProjectTrueAnomaly(const OrbitShape& orbit, const OrreryProjection& view, double v);

// True anomaly (radians) for the mean anomaly M (radians): solve, then alphaToTheta.
double TrueAnomalyFromMean(double e, double M);

// True anomaly of path point k (k = 0..360, equally spaced in mean anomaly).
double PathTrueAnomaly(double e, int k);

// Days from the epoch (year, month, day) to the displayed date.
double DaysFromEpoch(double epochYear, double epochMonth, double epochDay, double displayYear,
                     double displayMonth, double displayDay);

// Mean anomaly in degrees, [0, 360), after days: days * n + L - P, n from the axis alone.
double MeanAnomalyAfter(const OrbitShape& orbit, double days);
// True anomaly (radians) after days from the epoch.
double TrueAnomalyAfter(const OrbitShape& orbit, double days);

// Heliocentric ecliptic coordinates (AU) of the body at true anomaly v, unturned elements.
Ecliptic3 HeliocentricAt(const OrbitShape& orbit, double v);

// Path point near the view centre (offsets not included), where every segment is bright.
bool InCentreBox(double px, double py, int viewWidth, int viewHeight, double xLow, double xHigh);

// Upper half of the Sun's square: a mark there is hidden behind the Sun.
bool BehindSunSquare(double px, double py, double xS, double yS);

// Pixel coordinate as GDI gets it: truncated toward zero.
int Pixel(double value);

// ---- The reference frame ----------------------------------------------------------------------
// Offset (right, up) of the vernal-equinox point one AU from the Sun, at the working scale.
struct FrameOffset {
    double x = 0, y = 0;
};
double FrameWorkingScale(double orbitScale);  // 350 becomes 100
FrameOffset VernalEquinoxOffset(const OrreryProjection& view);
double EquinoxLineFactor(int viewHeight, double x);  // 4.4 * (viewHeight + 2.8 |x|)
bool GreyLineHidden(double hDrag);                  // a turn of exactly 270 degrees

// The end to draw a line from (x0, y0) to (x1, y1) to, when (x0, y0) lies inside the box
// [left, right] x [top, bottom] and the line runs far out of it (the equinox line reaches millions
// of pixels out: a line scaled for a high-DPI screen is filled as a polygon of its whole length, row
// by row, 0.4-0.8 s a frame under Wine at 192 DPI). Of the whole-pixel points from where the line
// leaves the box to 4096 pixels beyond it along its longer axis, the one that turns the line least
// (on it when one is), so that what the box holds of the line keeps its place to a hundredth of a
// pixel. (x1, y1) itself when it is inside the box or (x0, y0) is not.
struct PixelPoint {
    int x = 0, y = 0;
};
PixelPoint LineEndNearBox(int x0, int y0, int x1, int y1, int left, int top, int right, int bottom);
int SunDiscRadius(double orbitScale);               // 20 at 350, else 7

// ---- The Earth drawer ----------------------------------------------------------------------------
double EarthWorkingScale(double orbitScale);  // 150 at 310, else the scale
// Mark width: 12 in the apparent-Sun view, 20 at 350, 7 up to 300; 7 also above 300.
int EarthMarkWidth(double orbitScale);
// Axis half-length factor (sin t)^3 with t = |vDrag| / 180 * 3.14159.
double EarthAxisFactor(double vDrag);
// Ring point: the path point enlarged 2.5 times about the Sun.
ScreenPoint SkyRingPoint(const ScreenPoint& pathPoint, const OrreryProjection& view);

// ---- The Moon drawer ------------------------------------------------------------------------------
struct MoonOfDate {
    double days = 0;          // from 1999 December 31, 0 h
    double node = 0, argPerigee = 0, meanAnomaly = 0, periLong = 0;  // degrees
};
// Elements of date from the epoch elements; each angle reduced to 0..360 (360 stays 360).
MoonOfDate MoonElementsOfDate(double node, double argPerigee, double meanAnomaly, double epochYear,
                              double epochMonth, double epochDay, double displayYear,
                              double displayMonth, double displayDay);
// Segment colour rule of the Moon's path: in the box just above the Earth's centre.
bool InEarthBox(int px, int py, double earthX, double earthY);
// The Sun is drawn again over the Earth in the Earth-Moon-Sun view.
bool SunCoversEarth(double vDrag, double earthY, double yS);

// ---- The orrery's area -----------------------------------------------------------------------------
// The part of the frame the orrery is drawn in and clipped to: x from 0 to width (the frame's
// width, or what the element list's strip at its right leaves), rows from top to bottom (below the
// date caption, above the status line). The Sun stands at (width / 2, viewHeight / 2) plus the
// offsets (MakeOrreryProjection): the orrery is centred in the part beside the strip. Pixels of the
// frame's 96-DPI layout.
struct OrreryArea {
    int width = 0;
    int viewHeight = 0;
    int top = 0, bottom = 0;
};

// How the orrery is turned (hDrag, vDrag: degrees, as the drawers take them) and how far its centre
// is moved (vOffset, hOffset: AU, so pixels = scale x offset).
struct OrreryFraming {
    double hDrag = 0, vDrag = 0;
    double vOffset = 0, hOffset = 0;
};

// Pixels a place keeps from the area's edges to count as shown: its mark whole, and room for the
// start of its name.
constexpr int kShownPlaceMargin = 20;

// Whether a place lies kShownPlaceMargin inside the area on every side.
bool PlaceShownInArea(const OrreryArea& area, double px, double py);

// A body as the orrery draws it: its orbit and the days from its elements' epoch to the date shown.
struct FittedBody {
    OrbitShape orbit;
    double days = 0;
};

// The body's place on the screen at the scale (pixels per AU), the Sun point at half the view width
// and height plus the offsets: as the drawers put its mark.
ScreenPoint FittedBodyPlace(const FittedBody& body, int viewWidth, int viewHeight, double hDrag, double vDrag,
                            double scale, double vOffset, double hOffset);

// Whether the body's place lies shown in the area (PlaceShownInArea) when drawn at the scale.
bool BodyShownInArea(const OrreryArea& area, const FittedBody& body, const OrreryFraming& framing, double scale);
