#pragma once

// Annual aberration of a body in geocentric ecliptic longitude and latitude. JD a Julian day (used
// as given); sunLong the Sun's geometric longitude, lambda and beta the body's geocentric
// longitude and latitude, all in radians. Both return radians, to be added to lambda and beta.
// The longitude term divides by cos beta and grows without bound near the ecliptic poles.
// Source: Meeus, Astronomical Algorithms, 2nd ed., ch. 23 (eq. 23.2, with the constant of
// aberration 20.49552" and the eccentricity and perihelion of the Earth's orbit given there).
// Failure: nothing is reported; a NaN or infinite argument gives NaN.

double Aber_deltaLong(double JD, double sunLong, double lambda, double beta);
double Aber_deltaLat(double JD, double sunLong, double lambda, double beta);
