// Phenomena of Mars on a date: each query answers its text when its event falls on the
// Gregorian calendar date of JD (dated in dynamical time), otherwise the empty text.
#pragma once

const char* MarsConjunction(double JD);  // "Mars at Conjunction"
const char* MarsOpposition(double JD);  // "Mars at Opposition"
const char* MarsStation1(double JD);  // "Mars at Station 1"
const char* MarsStation2(double JD);  // "Mars at Station 2"
