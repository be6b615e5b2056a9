// Conversion between UTC (or UT) and terrestrial time TT through one model of Delta T = TT - UT
// for the whole program (see AADynamicalTime.cpp).
// Source: Meeus, Astronomical Algorithms, 2nd ed., ch. 10; the IERS leap-second table from 1972;
// before and after it the Delta T polynomials of Espenak and Meeus (Five Millennium Canon of Solar
// Eclipses, NASA TP-2006-214141).
// Failure: nothing is thrown; a NaN or infinite argument gives NaN results.
#pragma once

class CAADynamicalTime
{
public:
    // TT - UTC in seconds at the UTC Julian day JD.
    static double DeltaT(double JD);
    // The Espenak-Meeus polynomial estimate of TT - UT in seconds for a decimal year.
    static double DeltaTPolynomial(double DecimalYear);
    // The same instant as a TT Julian day.
    static double UTC2TT(double JD);
    // The UTC Julian day of the TT instant JDE.
    static double TT2UTC(double JDE);
};
