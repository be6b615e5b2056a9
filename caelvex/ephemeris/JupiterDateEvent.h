// Phenomena of Jupiter on a date: each query answers its text when its event falls on the
// Gregorian calendar date of JD (dated in dynamical time), otherwise the empty text.
#pragma once

const char* JupiterConjunction(double JD);  // "Jupiter at Conjunction"
const char* JupiterOpposition(double JD);  // "Jupiter at Opposition"
const char* JupiterStation1(double JD);  // "Jupiter at Station 1"
const char* JupiterStation2(double JD);  // "Jupiter at Station 2"
