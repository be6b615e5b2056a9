// Phenomena of Uranus on a date: each query answers its text when its event falls on the
// Gregorian calendar date of JD (dated in dynamical time), otherwise the empty text.
#pragma once

const char* UranusConjunction(double JD);  // "Uranus at Conjunction"
const char* UranusOpposition(double JD);  // "Uranus at Opposition"
