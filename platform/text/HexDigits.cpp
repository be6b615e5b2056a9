/*
 * Makes one byte from two hexadecimal characters: each becomes 0 to 15, or -1 when refused, so 'e'
 * and '9' give 14 * 16 + 9 = 233.
 */
#include "HexDigits.h"

namespace {

int LowercaseHexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace

bool ByteOfHexDigits(char high, char low, char& byte)
{
    const int h = LowercaseHexDigit(high), l = LowercaseHexDigit(low);
    if (h < 0 || l < 0)
        return false;
    byte = static_cast<char>(h * 16 + l);
    return true;
}
