// The Moon's place at one instant as CAAMoon gives it, in one pass: the ecliptic longitude with
// the nutation in longitude (degrees [0, 360)), the ecliptic latitude (degrees) and the distance
// between the centres of the Earth and the Moon (km). The arguments are worked out once and the
// longitude's and the distance's terms, which share them, take one sine and cosine each. The
// last two instants' places are kept per thread: CAAMoon's longitude, latitude and distance of one
// instant, asked for one after the other, are one evaluation.
// The Julian day is used as given (TT).
// Failure: nothing is thrown; a NaN or infinite argument gives NaN results.
// Source: Meeus, Astronomical Algorithms, 2nd ed., ch. 47.
#pragma once

struct AAMoonPlace
{
    double longitude;  // as CAAMoon::EclipticLongitude
    double latitude;   // as CAAMoon::EclipticLatitude
    double distance;   // as CAAMoon::RadiusVector
};

AAMoonPlace AAMoonPlaceAt(double JD);

// The Moon's geometric place (the longitude without the nutation, referred to the mean equinox of
// date; the latitude; the distance) at an instant with its first kAAMoonTaylorOrder derivatives
// in time, the terms of a Taylor series of the place over the hours around the instant: [n] is the
// n-th derivative, degrees and km per day^n ([0]: the longitude in [0, 360)). Each periodic term
// is taken to turn at its argument's rate at the instant (the rates change by about 1e-11 of
// themselves in a day); over 0.16 day on either side the series gives the full theory's place
// within about 1e-4" (the size of the next
// term).
// Source: the derivatives of the terms of Meeus, Astronomical Algorithms, 2nd ed., ch. 47.
constexpr int kAAMoonTaylorOrder = 4;

struct AAMoonTaylor
{
    double longitude[kAAMoonTaylorOrder + 1];
    double latitude[kAAMoonTaylorOrder + 1];
    double distance[kAAMoonTaylorOrder + 1];
};

AAMoonTaylor AAMoonTaylorAt(double JD);
