#pragma once

// Nutation in obliquity (delta epsilon) in degrees for a Julian day (used as given): the cosine
// part of the IAU 1980 series, the 38 terms with a cosine coefficient. A NaN or infinite JD gives
// NaN.
// Source: Meeus, Astronomical Algorithms, 2nd ed., ch. 22 (table 22.A, the IAU 1980 theory).
double delta_epsilon(double JD);
