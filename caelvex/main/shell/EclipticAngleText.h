#pragma once
// The ecliptic longitude and latitude columns of the Sun and Moon ephemerides: degrees, minutes and
// whole seconds elapsed (cut, not rounded, as these columns have always been), carried, so never
// 60' or 60". The longitude has no sign; the latitude "+ " or "- ", and none when it shows as zero
// (as an exact zero has none). Input in degrees; a value that is not finite gives an empty text.
#include <string>

std::string EclipticLongitudeText(double lambdaDegrees); // "280 °  09 '  11 ''  "
std::string EclipticLatitudeText(double betaDegrees);    // "+ 4 °  52 '  18 ''  ", "0 °  00 '  00 ''  "
