/*
 * Turns orbit status codes into sentences and supplies small numeric helpers for the orbit
 * programs. The inverse sine and cosine clamp their argument first, and the angle routine builds
 * on both, taking the quadrant from the signs. No state is kept between calls.
 */
#include "OrbitPrograms.h"

#include <cmath>

namespace apc {

const char* OrbitStatusText(int status)
{
    switch (status) {
    case OrbitOK: return "The computation finished.";
    case OrbitNoConvergence: return "The iteration did not converge; the elements or observations are not usable.";
    case OrbitTooFewObservations: return "There are an insufficient number of observations (at least 3 are needed).";
    case OrbitTooManyObservations: return "There are more observations than the orbit improvement can hold (at most 25).";
    case OrbitZeroChange: return "The percentage change or a component of the state is zero; no partial derivative can be formed.";
    case OrbitSingular: return "The observations do not determine the six corrections (singular normal equations).";
    case OrbitNoStoredState: return "There is no stored orbit to improve further; run a first pass.";
    case OrbitSunUnavailable: return "The position of the Sun could not be computed for an observation time.";
    case OrbitNotFinite: return "The result is not a finite number; check the elements.";
    }
    return "Unknown status.";
}

double FNMG2(double a, double b, double c) { return std::sqrt(a * a + b * b + c * c); }

// A NaN fails both comparisons and comes back unchanged, so it stays visible in the result.
static double ClampUnit(double x)
{
    if (x > 1.0) return 1.0;
    if (x < -1.0) return -1.0;
    return x;
}

double FNASN2(double x)
{
    x = ClampUnit(x);
    return std::atan(x / std::sqrt(1 - x * x));
}

double FNACN2(double x)
{
    x = ClampUnit(x);
    return 1.5707963263 - std::atan(x / std::sqrt(1 - x * x));
}

double FNGSH(double x) { return std::log(std::sqrt(x * x + 1) + x); }

double ArcFromCosSin(double cx, double sx, double degToRad)
{
    double X = 0.0;
    // For a unit cosine and sine pair at least one magnitude lies within 0.707107, just above the
    // root of one half, so X gets set; when both do, the arccosine wins.
    if (std::fabs(sx) <= 0.707107) X = FNASN2(std::fabs(sx));
    if (std::fabs(cx) <= 0.707107) X = FNACN2(std::fabs(cx));
    // X is the first-quadrant angle and the signs unfold it: cx = -0.5, sx = 0.866 gives X = 60
    // degrees, then 180 - 60 = 120.
    if (cx >= 0 && sx >= 0) return X;
    if (cx < 0 && sx >= 0) return 180 * degToRad - X;
    if (cx < 0 && sx < 0) return 180 * degToRad + X;
    return 360 * degToRad - X;
}

}  // namespace apc
