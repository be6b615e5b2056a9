#pragma once
// Polar projection of the Sky View's star chart: centred on the north celestial pole, the distance
// from the pole growing linearly as the declination falls, the reference right ascension straight
// below the pole and right ascension increasing clockwise on the screen.

// Projects both ends of a star-chart row (right ascensions in hours, declinations in degrees).
// radius: pixels from the pole to declination 0; the pole lies at (xCentre - 308,
// yCentre - radius / 2) with integer arithmetic; the x results are shifted 308 pixels to the left
// (the caller adds 308 back). The three unnamed ints are not used.
void GetSkyViewXYPosition(int radius, int xCentre, int yCentre, int, int, int, double raRef, double ra1,
                          double dec1, double ra2, double dec2, double* x1, double* y1, double* x2,
                          double* y2);
