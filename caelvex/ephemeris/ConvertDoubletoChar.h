#pragma once

// Source: the default formatting of a C++ output stream. Failure: none (NaN and infinities
// are written as the stream writes them).
#include <string>

// The value as a text stream writes it by default: general notation, at most six significant
// digits (0.25 gives "0.25", 123.456789 gives "123.457").
std::string ConvertDoubletoChar(double value);
