// Equinoxes and solstices on a date: each query answers its text when its event of the date's
// year falls on the Gregorian calendar date of JD in UTC, otherwise the empty text. Never null.
// Source: the instants of the platform's equinoxes and solstices (Meeus, Astronomical Algorithms,
// 2nd ed., ch. 27).
#pragma once

const char* EarthSpringEquin(double JD);   // "Earth at Spring Equinox"
const char* EarthSummerSolst(double JD);   // "Earth at Summer Solstice"
const char* EarthFallEquin(double JD);     // "Earth at Fall Equinox"
const char* EarthWinterSolst(double JD);   // "Earth at Winter Solstice"
