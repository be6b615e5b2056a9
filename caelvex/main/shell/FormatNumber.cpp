#include "FormatNumber.h"

#include <cstring>
#include <iomanip>

#include "MainState.h"

namespace {

void ResetFormatter(NumberNotation notation, int precision)
{
    ConvertX.clear();
    ConvertX.str("");
    if (notation == FixedNotation)
        ConvertX << std::fixed;
    ConvertX << std::setprecision(precision);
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

void FormatNumber(double value, NumberNotation notation, int precision, char* buffer, std::size_t bufferSize)
{
    ResetFormatter(notation, precision);
    ConvertX << value;
    str = ConvertX.str();
    CopyToBuffer(buffer, bufferSize, str.c_str());
}

void FormatNumber(int value, NumberNotation notation, int precision, char* buffer, std::size_t bufferSize)
{
    ResetFormatter(notation, precision);
    ConvertX << value;
    str = ConvertX.str();
    CopyToBuffer(buffer, bufferSize, str.c_str());
}
