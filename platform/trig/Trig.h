// Sine and cosine of double arguments computed by the program itself. The Windows build uses them
// in place of the MinGW runtime's, which run on the x87 unit, take about twice the time and lose
// accuracy for large arguments: every call of sin, cos and sincos there reaches these (the link
// redirects them, CMake target platform_trig). Results are the correctly rounded values but in
// rare cases, never more than one unit in the last place off; NaN for infinite and NaN arguments.
#pragma once

double TrigSin(double x);
double TrigCos(double x);
void TrigSinCos(double x, double* s, double* c);
