/*
 * Turns numbers into text and copies text into fixed buffers. Both FormatNumber overloads run
 * through one stream template, while FixedText prints with snprintf and then settles the sign from
 * the digits it printed.
 */
#include "FormatNumber.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <iomanip>
#include <sstream>

namespace {

template <typename Number>
std::string FormatInStream(Number value, NumberNotation notation, int precision)
{
    std::ostringstream stream;
    if (notation == FixedNotation)
        stream << std::fixed;
    stream << std::setprecision(precision) << value;
    return stream.str();
}

} // namespace

void CopyToBuffer(char* buffer, std::size_t bufferSize, const char* text)
{
    if (buffer == nullptr || bufferSize == 0)
        return;
    // The last byte is kept for the terminator: "abcdef" into a buffer of 4 becomes "abc".
    std::size_t length = std::strlen(text);
    if (length >= bufferSize)
        length = bufferSize - 1;
    std::memcpy(buffer, text, length);
    buffer[length] = '\0';
}

std::string FormatNumber(double value, NumberNotation notation, int precision)
{
    return FormatInStream(value, notation, precision);
}

std::string FormatNumber(int value, NumberNotation notation, int precision)
{
    return FormatInStream(value, notation, precision);
}

std::string FixedText(double value, int decimals, const char* plusSign)
{
    if (decimals < 0)
        decimals = 0;
    const int length = std::snprintf(nullptr, 0, "%.*f", decimals, value);
    if (length <= 0)
        return std::string();
    std::string text(static_cast<std::size_t>(length), '\0');
    std::snprintf(&text[0], text.size() + 1, "%.*f", decimals, value);
    // Must return before the sign step: "-inf" holds no digit 1 to 9, so it would pass for zero
    // and lose its minus.
    if (!std::isfinite(value))
        return text;
    // Judged on the printed digits, not on value: -0.004 with 2 decimals prints "-0.00" and
    // becomes "0.00".
    const bool roundsToZero = text.find_first_of("123456789") == std::string::npos;
    if (roundsToZero && text[0] == '-')
        text.erase(0, 1);
    if (!roundsToZero && value > 0.0 && plusSign != nullptr)
        text.insert(0, plusSign);
    return text;
}
