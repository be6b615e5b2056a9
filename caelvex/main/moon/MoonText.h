#pragma once
// Text pieces shared by the Moon's pages and views: numbers through the shared formatter and
// two-digit fields.
#include <string>

// value in fixed notation with the given number of decimals (the shared formatter).
std::string MoonFixed(double value, int decimals);
// An integer as plain decimal text.
std::string MoonInt(int value);
// An integer with a leading "0" when its text has one character.
std::string MoonTwoDigits(int value);
// A run of n copies of c.
std::string MoonRun(int n, char c = ' ');

