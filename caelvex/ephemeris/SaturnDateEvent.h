// Phenomena of Saturn on a date: each query answers its text when its event falls on the
// Gregorian calendar date of JD (dated in dynamical time), otherwise the empty text.
#pragma once

const char* SaturnConjunction(double JD);  // "Saturn at Conjunction"
const char* SaturnOpposition(double JD);  // "Saturn at Opposition"
const char* SaturnStation1(double JD);  // "Saturn at Station 1"
const char* SaturnStation2(double JD);  // "Saturn at Station 2"
