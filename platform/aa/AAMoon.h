// Position of the Moon after the textbook's truncation of ELP-2000/82 (about 10" in
// longitude, 4" in latitude). The Julian day is used as given (TT; callers may pass UT).
// Source: Meeus, Astronomical Algorithms, 2nd ed., ch. 47.
// Failure: nothing is thrown; a NaN or infinite argument gives NaN results.
#pragma once

class CAAMoon
{
public:
    // Mean arguments, degrees [0, 360).
    static double MeanLongitude(double JD);
    static double MeanElongation(double JD);
    static double MeanAnomaly(double JD);
    static double ArgumentOfLatitude(double JD);
    static double MeanLongitudeAscendingNode(double JD);
    static double MeanLongitudePerigee(double JD);

    // Geocentric ecliptic longitude referred to the mean equinox of date (no nutation), degrees.
    static double GeometricEclipticLongitude(double JD);
    // Geocentric ecliptic longitude with the nutation in longitude included (true equinox of
    // date), degrees [0, 360).
    static double EclipticLongitude(double JD);
    // Geocentric ecliptic latitude, degrees.
    static double EclipticLatitude(double JD);
    // Distance between the centres of the Earth and the Moon, km.
    static double RadiusVector(double JD);

    // Equatorial horizontal parallax in degrees for a distance in km, and back.
    static double RadiusVectorToHorizontalParallax(double RadiusVector);
    static double HorizontalParallaxToRadiusVector(double Parallax);
};
