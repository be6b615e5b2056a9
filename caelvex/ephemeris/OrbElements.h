#pragma once

// Mean orbital elements of date of the eight planets, referred to the mean ecliptic and equinox
// of date, from one table of polynomials in Julian centuries from J2000.0 (Meeus, Astronomical
// Algorithms, 2nd ed., ch. 31, table 31.A). a in AU, e without unit, angles in degrees. No
// failure status: a planet outside the enumeration gives NaN elements; an infinite or NaN Julian
// day gives NaN for every element that varies with time.

#include "Planet.h"

namespace OrbElements {

// An element as a polynomial c0 + c1 T + c2 T^2 + c3 T^3 in Julian centuries from J2000.0;
// terms counts the coefficients present (1 to 4).
struct Polynomial {
    double c[4];
    int terms;
};

// The polynomial at the Julian day jd: T = (jd - 2451545.0) / 36525.0, each term its coefficient
// times T once per power, added from the low powers up. A constant ignores jd.
double Evaluate(const Polynomial& element, double jd);

// An angle in degrees brought into [0, 360) by whole turns: 360 gives 0, -0.5 gives 359.5, and a
// negative value too small to survive adding 360 gives 0. Infinite or NaN angles give NaN.
double Reduce360(double degrees);

// The six polynomials of one planet: semi-major axis, eccentricity, inclination, longitude of the
// ascending node, longitude of perihelion and mean longitude.
struct PlanetPolynomials {
    Polynomial a, e, i, N, p, L;
};

// The planet's row of the table (null for a value outside the enumeration).
const PlanetPolynomials* PolynomialsOf(Planet planet);

} // namespace OrbElements

// One element of the planet for the Julian day jd: a, e and i as the polynomial gives them; N, p
// and L reduced to [0, 360).
double semiMajor_a(Planet planet, double jd);
double eccent_e(Planet planet, double jd);
double inclin_i(Planet planet, double jd);
double ascNode_N(Planet planet, double jd);
double longPeri_p(Planet planet, double jd);
double meanLong_L(Planet planet, double jd);

// The argument of perihelion w = p - N (not reduced) and the mean anomaly M = L - p reduced to
// [0, 360), from elements of one Julian day.
double argPeri_w(double p, double N);
double meanAnom_M(double L, double p);

// All eight elements of the planet for jd, computed in that order (w and M from the p, N and L
// just computed).
struct MeanElements {
    double a, e, i, N, p, L, w, M;
};
MeanElements MeanElementsOf(Planet planet, double jd);
