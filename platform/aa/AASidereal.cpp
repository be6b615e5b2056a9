// Sidereal time after the standard textbook (chapter 12, eq. 12.4, valid at any instant).
#include "AASidereal.h"

#include "AACoordinateTransformation.h"
#include "AANutation.h"

#include <cmath>

double CAASidereal::MeanGreenwichSiderealTime(double JD)
{
    const double days = JD - 2451545.0;
    const double T = days / 36525;
    // Eq. 12.4's terms in T^2 and T^3 in Horner form.
    const double degrees = 280.46061837 + 360.98564736629 * days + T * T * (0.000387933 - T / 38710000);
    return CAACoordinateTransformation::MapTo0To24Range(degrees / 15);
}

double CAASidereal::ApparentGreenwichSiderealTime(double JD)
{
    // Equation of the equinoxes: the nutation in longitude projected onto the equator,
    // from arcseconds of arc to hours.
    const double epsilon = CAACoordinateTransformation::DegreesToRadians(
        CAANutation::TrueObliquityOfEcliptic(JD));
    const double equationOfEquinoxes =
        CAANutation::NutationInLongitude(JD) * std::cos(epsilon) / (15.0 * 3600.0);
    return CAACoordinateTransformation::MapTo0To24Range(MeanGreenwichSiderealTime(JD)
                                                        + equationOfEquinoxes);
}
