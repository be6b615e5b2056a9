// Heliocentric places of the planets and the Earth from Chebyshev series fitted to the full VSOP87
// version C series (ecliptic and equinox of date, AU; instants JD in TT).
//
// Time is cut into fixed intervals counted from J2000.0 (Mercury 8 days; Venus, the Earth and Mars
// 16; Jupiter, Saturn and Uranus 64; Neptune 32, for its terms of 15 and 22 days' period).
// On each interval X, Y and Z are each a
// Chebyshev series of 14 terms through the full series' values at the interval's 14 Chebyshev
// nodes. The build fits every interval of 1899-2101 and keeps the coefficients in the program
// (2.4 MB, each to 2^-40 AU); an interval outside those years is fitted when a place in it is first
// asked for (about a millisecond). The intervals in use are kept in a small cache per thread (32
// intervals per body, 11 kB each body); a fit depends on the interval alone, so a place never
// depends on which intervals were used before. From 1900 to 2100 the fitted place is within 1e-10
// AU of the full series' (under 0.00001" seen from the Earth, for every body).
//
// VSOP87FullPlace is that reference: every term of orders 0 to 5, each coordinate's orders added
// from order 0 upward. VSOP87Place gives the fitted place, or the full series' when
// VSOP87UseFullSeries(true) is in force (for the whole program, all threads).
// Failure: nothing is thrown; a NaN or infinite JD, or a body outside the enumeration, gives NaN.
// Source: VSOP87 (Bretagnon and Francou, Astron. Astrophys. 202, 309, 1988); Chebyshev
// interpolation at the Chebyshev nodes (Press et al., Numerical Recipes, 5.8).
#ifndef CAELVEX_VSOP87_FITTED_H
#define CAELVEX_VSOP87_FITTED_H

enum VSOP87Body {
    VSOP87Mercury,
    VSOP87Venus,
    VSOP87Earth,
    VSOP87Mars,
    VSOP87Jupiter,
    VSOP87Saturn,
    VSOP87Uranus,
    VSOP87Neptune,
    VSOP87Bodies
};

struct VSOP87Position {
    double X, Y, Z;
};

// The place from the full series.
VSOP87Position VSOP87FullPlace(int body, double JD);

// The place from the fitted series, whatever the switch below says.
VSOP87Position VSOP87FittedPlace(int body, double JD);

// The place every caller uses: fitted, or the full series' when switched so.
VSOP87Position VSOP87Place(int body, double JD);

// The switch: true makes VSOP87Place evaluate the full series directly.
void VSOP87UseFullSeries(bool full);
bool VSOP87FullSeriesInUse();

// The length of the body's intervals in days, and the number of the interval that holds JD
// (interval n spans J2000.0 + n * length to J2000.0 + (n + 1) * length).
double VSOP87FitIntervalDays(int body);
long VSOP87FitInterval(int body, double JD);

#endif
