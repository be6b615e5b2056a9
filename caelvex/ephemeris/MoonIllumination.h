#pragma once
// The Moon's illuminated fraction for the phase names of the Ecliptic View, the Moon's tables and
// the Lunar Calendar.

// The Moon's illuminated fraction k and phase angle i (degrees) at a universal-time Julian day:
// the Sun's apparent place from its ecliptic place and the true obliquity, the Moon's from the
// ephemeris core, the distances fixed at 368410 km and 149971520 km.
struct MoonIllumination {
    double fraction;
    double phaseAngle;
};
MoonIllumination MoonIlluminationAt(double julianDay);
