// Phenomena of Neptune on a date: each query answers its text when its event falls on the
// Gregorian calendar date of JD (dated in dynamical time), otherwise the empty text.
#pragma once

const char* NeptuneConjunction(double JD);  // "Neptune at Conjunction"
const char* NeptuneOpposition(double JD);  // "Neptune at Opposition"
