#pragma once

#include "MathConstants.h"

#include <initializer_list>

// The 63-term truncation of the IAU 1980 theory of nutation, shared by delta_psi and
// delta_epsilon, which take both sums from one pass (NutationSums.h).

struct NutationTerm {
    int D, M, Mprime, F, Omega;  // multipliers of the fundamental arguments
    double S, Sdot;              // sine coefficient (0.0001") and its rate per Julian century
    double C, Cdot;              // cosine coefficient (0.0001") and its rate per Julian century
};

inline constexpr NutationTerm kNutationTerms[63] = {
    {0, 0, 0, 0, 1, -171996, -174.2, 92025, 8.9},
    {-2, 0, 0, 2, 2, -13187, -1.6, 5736, -3.1},
    {0, 0, 0, 2, 2, -2274, -0.2, 977, -0.5},
    {0, 0, 0, 0, 2, 2062, 0.2, -895, 0.5},
    {0, 1, 0, 0, 0, 1426, -3.4, 54, -0.1},
    {0, 0, 1, 0, 0, 712, 0.1, -7, 0},
    {-2, 1, 0, 2, 2, -517, 1.2, 224, -0.6},
    {0, 0, 0, 2, 1, -386, -0.4, 200, 0},
    {0, 0, 1, 2, 2, -301, 0, 129, -0.1},
    {-2, -1, 0, 2, 2, 217, -0.5, -95, 0.3},
    {-2, 0, 1, 0, 0, -158, 0, 0, 0},
    {-2, 0, 0, 2, 1, 129, 0.1, -70, 0},
    {0, 0, -1, 2, 2, 123, 0, -53, 0},
    {2, 0, 0, 0, 0, 63, 0, 0, 0},
    {0, 0, 1, 0, 1, 63, 0.1, -33, 0},
    {2, 0, -1, 2, 2, -59, 0, 26, 0},
    {0, 0, -1, 0, 1, -58, -0.1, 32, 0},
    {0, 0, 1, 2, 1, -51, 0, 27, 0},
    {-2, 0, 2, 0, 0, 48, 0, 0, 0},
    {0, 0, -2, 2, 1, 46, 0, -24, 0},
    {2, 0, 0, 2, 2, -38, 0, 16, 0},
    {0, 0, 2, 2, 2, -31, 0, 13, 0},
    {0, 0, 2, 0, 0, 29, 0, 0, 0},
    {-2, 0, 1, 2, 2, 29, 0, -12, 0},
    {0, 0, 0, 2, 0, 26, 0, 0, 0},
    {-2, 0, 0, 2, 0, -22, 0, 0, 0},
    {0, 0, -1, 2, 1, 21, 0, -10, 0},
    {0, 2, 0, 0, 0, 17, -0.1, 0, 0},
    {2, 0, -1, 0, 1, 16, 0, -8, 0},
    {-2, 2, 0, 2, 2, -16, 0.1, 7, 0},
    {0, 1, 0, 0, 1, -15, 0, 9, 0},
    {-2, 0, 1, 0, 1, -13, 0, 7, 0},
    {0, -1, 0, 0, 1, -12, 0, 6, 0},
    {0, 0, 2, -2, 0, 11, 0, 0, 0},
    {2, 0, -1, 2, 1, -10, 0, 5, 0},
    {2, 0, 1, 2, 2, -8, 0, 3, 0},
    {0, 1, 0, 2, 2, 7, 0, -3, 0},
    {-2, 1, 1, 0, 0, -7, 0, 0, 0},
    {0, -1, 0, 2, 2, -7, 0, 3, 0},
    {2, 0, 0, 2, 1, -7, 0, 3, 0},
    {2, 0, 1, 0, 0, 6, 0, 0, 0},
    {-2, 0, 2, 2, 2, 6, 0, -3, 0},
    {-2, 0, 1, 2, 1, 6, 0, -3, 0},
    {2, 0, -2, 0, 1, -6, 0, 3, 0},
    {2, 0, 0, 0, 1, -6, 0, 3, 0},
    {0, -1, 1, 0, 0, 5, 0, 0, 0},
    {-2, -1, 0, 2, 1, -5, 0, 3, 0},
    {-2, 0, 0, 0, 1, -5, 0, 3, 0},
    {0, 0, 2, 2, 1, -5, 0, 3, 0},
    {-2, 0, 2, 0, 1, 4, 0, 0, 0},
    {-2, 1, 0, 2, 1, 4, 0, 0, 0},
    {0, 0, 1, -2, 0, 4, 0, 0, 0},
    {-1, 0, 1, 0, 0, -4, 0, 0, 0},
    {-2, 1, 0, 0, 0, -4, 0, 0, 0},
    {1, 0, 0, 0, 0, -4, 0, 0, 0},
    {0, 0, 1, 2, 0, 3, 0, 0, 0},
    {0, 0, -2, 2, 2, -3, 0, 0, 0},
    {-1, -1, 1, 0, 0, -3, 0, 0, 0},
    {0, 1, 1, 0, 0, -3, 0, 0, 0},
    {0, -1, 1, 2, 2, -3, 0, 0, 0},
    {2, -1, -1, 2, 2, -3, 0, 0, 0},
    {0, 0, 3, 2, 2, -3, 0, 0, 0},
    {2, -1, 0, 2, 2, -3, 0, 0, 0},
};

// Time and fundamental arguments of one evaluation: T in Julian centuries from J2000.0, the
// arguments D, M, M', F and Omega in radians (cubics in T, not reduced to one turn).
struct NutationArguments {
    double T;
    double D, M, Mprime, F, Omega;
};

inline NutationArguments ComputeNutationArguments(double JD)
{
    const double degreesToRadians = kPi / 180;
    NutationArguments a;
    a.T = (JD - 2451545.0) / 36525.0;
    const double T2 = a.T * a.T;
    const double T3 = a.T * T2;
    a.D = (297.85036 + 445267.11148 * a.T - 0.0019142 * T2 + T3 / 189474.0) * degreesToRadians;
    a.M = (357.52772 + 35999.05034 * a.T - 0.0001603 * T2 - T3 / 300000.0) * degreesToRadians;
    a.Mprime = (134.96298 + 477198.867398 * a.T + 0.0086972 * T2 + T3 / 56250.0) * degreesToRadians;
    a.F = (93.27191 + 483202.017538 * a.T - 0.0036825 * T2 + T3 / 327270.0) * degreesToRadians;
    a.Omega = (125.04452 - 1934.136261 * a.T + 0.0020708 * T2 + T3 / 450000.0) * degreesToRadians;
    return a;
}

// Every multiplier of the table lies within -kMax..kMax (the sums take the multiples of each
// argument from a table of them).
constexpr bool NutationMultipliersWithin(int kMax)
{
    for (const NutationTerm& term : kNutationTerms) {
        for (int k : {term.D, term.M, term.Mprime, term.F, term.Omega}) {
            if (k < -kMax || k > kMax) {
                return false;
            }
        }
    }
    return true;
}
