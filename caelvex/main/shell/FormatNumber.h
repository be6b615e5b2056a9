#pragma once
// Number to text through the shared formatter `ConvertX`: its text and error state are emptied,
// `std::fixed` is inserted when asked, then the precision and the value; the text lands in `str`
// and is copied into the caller's buffer, cut to the buffer's size (never past its end).
// Without fixed notation the precision counts significant digits, or follows whatever notation
// a previous use left in the stream, whose flags persist.
#include <cstddef>

enum NumberNotation { KeepNotation = 0, FixedNotation = 1 };

void FormatNumber(double value, NumberNotation notation, int precision, char* buffer, std::size_t bufferSize);
void FormatNumber(int value, NumberNotation notation, int precision, char* buffer, std::size_t bufferSize);

template <std::size_t N>
void FormatNumber(double value, NumberNotation notation, int precision, char (&buffer)[N])
{
    FormatNumber(value, notation, precision, buffer, N);
}
template <std::size_t N>
void FormatNumber(int value, NumberNotation notation, int precision, char (&buffer)[N])
{
    FormatNumber(value, notation, precision, buffer, N);
}

// Copies text into a fixed buffer, cut to fit and always terminated.
void CopyToBuffer(char* buffer, std::size_t bufferSize, const char* text);
