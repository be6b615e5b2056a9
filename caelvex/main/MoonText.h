#pragma once
// Text pieces shared by the Moon's pages and views: numbers through the shared formatter, two-digit
// fields and the illumination of the Moon at an instant.
#include <string>

// value in fixed notation with the given number of decimals (the shared formatter).
std::string MoonFixed(double value, int decimals);
// An integer as plain decimal text.
std::string MoonInt(int value);
// An integer with a leading "0" when its text has one character.
std::string MoonTwoDigits(int value);
// A run of n copies of c.
std::string MoonRun(int n, char c = ' ');

// The Moon's illuminated fraction (0 to 1) and phase angle (degrees, 0 at Full Moon) at a UT
// Julian day, with the Earth-Moon and Earth-Sun distances fixed at 368410 and 149971520 km.
struct MoonIllumination {
    double fraction;
    double phaseAngle;
};
MoonIllumination MoonIlluminationAt(double jd);
