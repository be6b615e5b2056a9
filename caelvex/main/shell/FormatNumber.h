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

// Copies text into a fixed buffer, cut to fit and always terminated.
void CopyToBuffer(char* buffer, std::size_t bufferSize, const char* text);
