#pragma once

// Nutation in longitude (delta psi) in degrees for a Julian day (used as given): the sine part of
// the 63-term IAU 1980 series. A NaN or infinite JD gives NaN.
double delta_psi(double JD);
