#include "FormatNumber.h"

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
