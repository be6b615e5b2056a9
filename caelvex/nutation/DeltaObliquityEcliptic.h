#pragma once

// Nutation in obliquity (delta epsilon) in degrees for a Julian day (used as given): the cosine
// part of the IAU 1980 series, the 38 terms with a cosine coefficient. A NaN or infinite JD gives
// NaN.
double delta_epsilon(double JD);
