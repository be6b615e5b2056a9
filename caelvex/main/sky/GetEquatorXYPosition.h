#pragma once
// Position on the fixed polar chart of the northern sky centred on (307, 163), radius 244 pixels at
// the celestial equator, with an extra 5 sin(theta) pixels to the left. raRef and ra in hours, dec in
// degrees; the reference right ascension lies straight below the centre.
void GetEquatorXYPosition(double raRef, double ra, double dec, double* x, double* y);
