#pragma once

// Annual aberration of a body in geocentric ecliptic longitude and latitude. JD a Julian day (used
// as given); sunLong the Sun's geometric longitude, lambda and beta the body's geocentric
// longitude and latitude, all in radians. Both return radians, to be added to lambda and beta.
// The longitude term divides by cos beta and grows without bound near the ecliptic poles.

double Aber_deltaLong(double JD, double sunLong, double lambda, double beta);
double Aber_deltaLat(double JD, double sunLong, double lambda, double beta);
