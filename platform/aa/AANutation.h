// Nutation and the obliquity of the ecliptic (IAU 1980 nutation, 63 terms; Laskar's mean
// obliquity). The Julian day is used as given (TT; callers may pass UT).
// Source: Meeus, Astronomical Algorithms, 2nd ed., ch. 22 (the program's delta_psi, delta_epsilon
// and epsilon_mean, caelvex/nutation).
// Failure: nothing is thrown; a NaN or infinite argument gives NaN results.
#pragma once

class CAANutation
{
public:
    // Nutation in longitude, arcseconds.
    static double NutationInLongitude(double JD);
    // Nutation in obliquity, arcseconds.
    static double NutationInObliquity(double JD);
    // Mean obliquity of the ecliptic, degrees.
    static double MeanObliquityOfEcliptic(double JD);
    // True obliquity = mean obliquity + nutation in obliquity, degrees.
    static double TrueObliquityOfEcliptic(double JD);
};
