// Phenomena of Mercury on a date: each query answers its text when its event falls on the
// Gregorian calendar date of JD (dated in dynamical time), otherwise the empty text.
#pragma once

const char* MercuryInfConj(double JD);  // "Mercury at Inferior Conjunction"
const char* MercurySupConj(double JD);  // "Mercury at Superior Conjunction"
const char* MercuryWestElong(double JD);  // "Mercury at Western Elongation"
const char* MercuryEastElong(double JD);  // "Mercury at Eastern Elongation"
