/*
 * Turns numbers into short text pieces for display; a lone digit gains a zero, so 5 gives "05",
 * while 12 and -3 pass unchanged.
 */
#include "MoonText.h"

#include "FormatNumber.h"

std::string MoonFixed(double value, int decimals)
{
    return FormatNumber(value, FixedNotation, decimals).substr(0, 63); // no text is longer
}

std::string MoonInt(int value)
{
    return std::to_string(value);
}

std::string MoonTwoDigits(int value)
{
    std::string text = std::to_string(value);
    return text.size() == 1 ? "0" + text : text;
}

std::string MoonRun(int n, char c)
{
    return n > 0 ? std::string(static_cast<std::size_t>(n), c) : std::string();
}
