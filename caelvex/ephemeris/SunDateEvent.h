// Solar eclipse on a date: "Total Solar Eclipse", "Annular Solar Eclipse",
// "Annular-Total Solar Eclipse", "Partial Solar Eclipse" when the greatest eclipse falls on the
// Gregorian calendar date of JD (dated in dynamical time), otherwise the empty text. Never null.
// Source: the platform's eclipses (Meeus, Astronomical Algorithms, 2nd ed., ch. 54), scanned by
// lunation as in ch. 49.
#pragma once

const char* SunDateEvent(double JD);

// First of the 13 lunations scanned for JD: the lunation count from 2000 January 6 rounded down
// (so a date before 2000 starts at its own lunation), 0 replaced by 1.
long SunDateEventFirstLunation(double JD);
