#pragma once
// The remainder of a double by a whole range (360 degrees, 24 hours) for the layer's own sources.
// Failure: nothing is thrown; huge, infinite or NaN arguments go to std::fmod.
// Source: exact floating-point arithmetic (a difference of two doubles within a factor 2 of each
// other is exact; Sterbenz).
#include <cmath>

// The remainder of x by kRange with the sign of x, exactly std::fmod's value (a zero
// remainder too takes the sign of x). Below 2^50 an estimate of the quotient, truncated, times
// range is an integer below 2^53 and exact, and x less it is exact too: the remainder, or within
// one range of it, is representable. The estimate (x times the reciprocal of range, no division)
// is within one of the quotient, so one step of range mends the remainder, exactly again.
// Elsewhere (huge, infinite or NaN x) std::fmod itself, whose exact loop takes far longer for
// the dates' many turns.
template <int kRange>
inline double AARemainder(double x)
{
    const double range = kRange;
    const double kExactBelow = 1125899906842624.0;  // 2^50
    if (std::fabs(x) < range)
        return x;
    if (!(std::fabs(x) < kExactBelow))
        return std::fmod(x, range);
    // Truncated through a 64-bit integer (one instruction; it holds any quotient below 2^50).
    const double quotient = static_cast<double>(static_cast<long long>(x * (1.0 / range)));
    double r = x - quotient * range;
    if (x > 0) {
        if (r < 0)
            r += range;
        else if (r >= range)
            r -= range;
    } else {
        if (r > 0)
            r -= range;
        else if (r <= -range)
            r += range;
    }
    return r == 0 ? std::copysign(0.0, x) : r;
}

