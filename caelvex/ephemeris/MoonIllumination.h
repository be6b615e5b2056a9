#pragma once
// The Moon's illuminated fraction and whether it waxes or wanes, at a universal-time Julian day:
// what the phase names of the Moon's tables, the Earth-Moon-Sun panel, the Sky View, the Ecliptic
// View and the Lunar Calendar are chosen from. The day becomes TT with the program's Delta T.
// Source: Meeus, Astronomical Algorithms, 2nd ed., ch. 25 (the Sun's apparent place), ch. 47
// (the Moon's), ch. 48 (elongation, phase angle, illuminated fraction).
// Failure: nothing is reported; a NaN or infinite Julian day gives NaN values (and "waning").

// The Moon's illuminated fraction k (0 to 1) and phase angle i (degrees, 0 full to 180 new): the
// Sun's apparent place from its ecliptic place and the true obliquity, the Moon's from the
// ephemeris core, the distances fixed at 368410 km and 149971520 km.
struct MoonIllumination {
    double fraction;
    double phaseAngle;
};
MoonIllumination MoonIlluminationAt(double julianDay);

// The Moon's apparent geocentric ecliptic longitude less the Sun's, degrees [0, 360): 0 at new
// moon, 90 at first quarter, 180 at full moon, 270 at last quarter.
double MoonElongationInLongitude(double julianDay);

// Whether the Moon waxes at the instant: its longitude from the Sun in [0, 180) waxes, [180, 360)
// wanes. Decided by the Moon's motion at the instant itself, so a row just after a new or full
// moon is named for the Moon as it then moves (comparing the fraction with a day before names it
// for the day before the turn).
bool MoonWaxingAt(double julianDay);
