#pragma once
// Position on the fixed polar chart centred on (308, 99.3), radius 244 pixels at the celestial
// equator. raRef and ra in hours, dec in degrees.
void GetEclipticXYPosition(double raRef, double ra, double dec, double* x, double* y);
