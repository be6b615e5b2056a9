#pragma once
// Number to text through a stream of the call's own, so that no call depends on the calls before
// it: `std::fixed` when asked, then the precision and the value; the text is returned.
// KeepNotation keeps a new stream's notation, in which the precision counts significant digits.
// An int prints all its digits whatever the notation and precision.
#include <cstddef>
#include <string>

enum NumberNotation { KeepNotation = 0, FixedNotation = 1 };

std::string FormatNumber(double value, NumberNotation notation, int precision);
std::string FormatNumber(int value, NumberNotation notation, int precision);

// value with `decimals` digits after the point ("%.*f", every digit of a large value kept). A value
// that rounds to zero is written without a sign; plusSign (e.g. "+ ") goes before a value that
// rounds to more than zero. Infinity and NaN are written as the C library writes them.
std::string FixedText(double value, int decimals, const char* plusSign = "");

// Copies text into a fixed buffer, cut to fit and always terminated.
void CopyToBuffer(char* buffer, std::size_t bufferSize, const char* text);
