// Sine and cosine of double arguments, computed by the program itself so that the native and
// the Windows builds give the same bits: the MinGW runtime's functions run on the x87 unit, take
// about twice glibc's time and lose accuracy for large arguments. Every call of sin, cos and
// sincos in the programs, tests and benchmarks reaches these: the link redirects them (CMake
// target platform_trig). Results are the correctly rounded values but in rare cases, and never
// more than one unit in the last place off; NaN for infinite and NaN arguments.
#pragma once

double TrigSin(double x);
double TrigCos(double x);
void TrigSinCos(double x, double* s, double* c);
