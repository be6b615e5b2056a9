/*
 * Writes ecliptic angles in degrees as column texts through SexagesimalText. The two constant
 * layouts differ only in the first sign text, which is "+ " for the latitude.
 */
#include "EclipticAngleText.h"

#include "Sexagesimal.h"

std::string EclipticLongitudeText(double lambdaDegrees)
{
    static const SexagesimalLayout kLayout = {
        {3, 0, SexagesimalRounding::TowardZero, false}, "", "", "- ", 1, " °  ", 2, " '  ", 2, " ''  "};
    return SexagesimalText(lambdaDegrees, kLayout);
}

std::string EclipticLatitudeText(double betaDegrees)
{
    static const SexagesimalLayout kLayout = {
        {3, 0, SexagesimalRounding::TowardZero, false}, "+ ", "", "- ", 1, " °  ", 2, " '  ", 2, " ''  "};
    return SexagesimalText(betaDegrees, kLayout);
}
