#pragma once

// Shared arithmetic of the mean orbital elements of the planets (OrbElements_<Planet>).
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

} // namespace OrbElements
