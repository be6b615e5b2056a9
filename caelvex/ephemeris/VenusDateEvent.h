// Phenomena of Venus on a date: each query answers its text when its event falls on the
// Gregorian calendar date of JD (dated in dynamical time), otherwise the empty text.
#pragma once

const char* VenusInfConj(double JD);  // "Venus at Inferior Conjunction"
const char* VenusSupConj(double JD);  // "Venus at Superior Conjunction"
const char* VenusWestElong(double JD);  // "Venus at Western Elongation"
const char* VenusEastElong(double JD);  // "Venus at Eastern Elongation"
